// The MOD module player: the library renders into a two-second ring that the mixer plays in a
// loop; when the play position reaches either of two offsets, the player's service thread
// renders the next audio into the part of the ring that has just been played.
//
// Threads: the audio thread plays the ring (MixInto, mixer lock held), the service thread
// renders, the main thread calls every public operation. The ring, the play position and the
// pending notifications share one short lock; the library is never called under it.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "audio/mixer.h"
#include "audio/mod_library.h"

namespace mizuto::audio {

// A thread whose body calls one callback over and over until told to stop. It starts suspended;
// a suspended thread idles between two calls. Without a callback the body ends at once.
class TSXEventThread {
 public:
  explicit TSXEventThread(std::function<void()> callback);
  ~TSXEventThread();
  TSXEventThread(const TSXEventThread&) = delete;
  TSXEventThread& operator=(const TSXEventThread&) = delete;

  void Resume();
  // Takes effect after the call under way; callable from the callback itself.
  void Suspend();
  // Ends the body after the call under way and waits for it; not from the callback.
  void Terminate();
  bool suspended() const;
  // How many times the callback has returned.
  std::uint64_t calls() const { return calls_.load(); }

 private:
  void Body();

  std::function<void()> callback_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool suspended_ = true;
  bool terminated_ = false;
  std::atomic<std::uint64_t> calls_{0};
  std::thread thread_;
};

class TSXMod : private StreamSource {
 public:
  static constexpr int kBlockAlign = 4;                             // 16-bit stereo
  static constexpr int kBytesPerSecond = kDeviceRate * kBlockAlign;  // 176,400
  static constexpr int kBufferBytes = 2 * kBytesPerSecond;           // 352,800
  static constexpr int kNotifyOffsets[2] = {0, kBytesPerSecond / 2};  // 0 and 88,200
  static constexpr std::uint32_t kLibraryOptionFlags = 0x3DA;
  static constexpr std::uint32_t kLibraryLoopFlag = MPP_FLAG_LOOP;

  TSXMod(Mixer& mixer, ModLibrary& library);
  ~TSXMod() override;
  TSXMod(const TSXMod&) = delete;
  TSXMod& operator=(const TSXMod&) = delete;

  // Reads the whole file and hands it to the library in place of the previous module. False
  // when the file cannot be read or the library refuses it (the caller may say so); the
  // previous module is gone all the same, and a player that was playing goes on with silence
  // until it stops by itself.
  bool LoadFromFile(const std::string& path);
  // Plays the loaded module from a silent ring; does nothing before the first load.
  void Play(bool looping);
  void Stop();
  // Stops and frees the ring and the service thread; the next load prepares them again.
  void Close();
  void SetLooping(bool looping);
  void SetOptions(int options);

  bool looping() const { return looping_; }
  int options() const { return options_; }
  // Safe from any thread.
  bool playing() const { return playing_.load(); }
  // True once after the module ended and the player stopped by itself; Play and Stop forget it.
  bool TakeFinished() { return finished_.exchange(false); }
  // Whether the service thread is running (not suspended).
  bool refilling() const;
  // Waits until the service thread has handled every notification signalled so far; false when
  // `bound` passed first. For tests and benchmarks that drive the mixer by hand.
  bool WaitUntilRefilled(std::chrono::milliseconds bound);

 private:
  static constexpr int kBufferFrames = kBufferBytes / kBlockAlign;

  void MixInto(float* out, int frames) override;
  void Prepare();
  void ServiceStep();
  // Ring lock held.
  void StopLocked();
  void ApplyLooping();

  Mixer& mixer_;
  ModLibrary& library_;
  bool prepared_ = false;
  bool looping_ = false;
  int options_ = 0;
  std::unique_ptr<TSXEventThread> thread_;
  std::vector<std::uint8_t> scratch_;  // the service thread renders here, outside the lock

  std::mutex ring_mutex_;  // guards everything below
  std::condition_variable notified_;
  std::condition_variable refilled_;
  std::vector<std::int16_t> ring_;
  int position_ = 0;         // frame the audio thread plays next
  unsigned pending_ = 0;     // bit k: offset k was reached and not handled yet
  bool refilling_now_ = false;
  bool interrupt_ = false;   // wakes the service step so Close need not wait for its timeout
  bool ending_ = false;      // the module ended; stop when the audio already rendered has played
  std::uint64_t generation_ = 0;  // bumped by Play and Stop so a late refill is dropped
  std::atomic<bool> playing_{false};
  std::atomic<bool> finished_{false};
};

}  // namespace mizuto::audio
