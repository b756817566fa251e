/*
 * A service thread calls ServiceStep over and over. Each step sleeps until MixInto on the audio
 * thread reports that the play position crossed a ring offset. It then renders into scratch
 * outside the lock and copies that into the part of the ring just played. Play and Stop bump a
 * generation so a render in flight is thrown away, and an empty render makes the player stop
 * itself one notification later.
 */
#include "audio/sx_mod.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace mizuto::audio {
namespace {

// Bounds each wait for a notification, so the thread loop gets back to its suspend and terminate
// checks.
constexpr auto kServiceWait = std::chrono::milliseconds(100);
constexpr float kScale = 1.0f / 32768.0f;

// False for anything but a regular file, on a size error, or when fewer bytes arrive than the size
// reported.
bool ReadWholeFile(const std::string& path, std::vector<char>& data) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return false;
  data.resize(size);
  std::ifstream in(path, std::ios::binary);
  in.read(data.data(), static_cast<std::streamsize>(size));
  return in && static_cast<std::uintmax_t>(in.gcount()) == size;
}

}  // namespace

// thread_ is declared last, so the body starts only after the callback, lock and flags are built.
TSXEventThread::TSXEventThread(std::function<void()> callback)
    : callback_(std::move(callback)), thread_([this] { Body(); }) {}

TSXEventThread::~TSXEventThread() { Terminate(); }

void TSXEventThread::Resume() {
  {
    std::lock_guard lock(mutex_);
    suspended_ = false;
  }
  wake_.notify_all();
}

void TSXEventThread::Suspend() {
  std::lock_guard lock(mutex_);
  suspended_ = true;
}

void TSXEventThread::Terminate() {
  {
    std::lock_guard lock(mutex_);
    terminated_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

bool TSXEventThread::suspended() const {
  std::lock_guard lock(mutex_);
  return suspended_;
}

void TSXEventThread::Body() {
  if (!callback_) return;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return terminated_ || !suspended_; });
      if (terminated_) return;
    }
    // Called without the lock held, so the callback can call Suspend without deadlocking on the
    // same mutex.
    callback_();
    calls_.fetch_add(1);
  }
}

TSXMod::TSXMod(Mixer& mixer, ModLibrary& library) : mixer_(mixer), library_(library) {}

TSXMod::~TSXMod() { Close(); }

void TSXMod::Prepare() {
  // The library renders at the device rate and layout, so MixInto adds ring samples without
  // conversion.
  library_.SetOutputFormat(kDeviceRate, kDeviceChannels, 16);
  ring_.assign(kBufferBytes / sizeof(std::int16_t), 0);
  scratch_.assign(kBufferBytes - kNotifyOffsets[1], 0);  // the longer of the two regions
  mixer_.AddSource(this);
  if (!thread_) thread_ = std::make_unique<TSXEventThread>([this] { ServiceStep(); });
  prepared_ = true;
}

bool TSXMod::LoadFromFile(const std::string& path) {
  if (!library_.loaded()) return false;
  if (!prepared_) Prepare();
  // The previous module goes whatever happens, so a failed load leaves nothing to play.
  library_.Unload();
  std::vector<char> data;
  return ReadWholeFile(path, data) && library_.Load(data.data(), data.size());
}

void TSXMod::Play(bool looping) {
  if (!library_.loaded() || !prepared_) return;
  SetLooping(looping);
  {
    std::lock_guard lock(ring_mutex_);
    // Playing from frame 0 reaches offset 0 on the first mix, so refilling starts at once while
    // the silent ring plays.
    std::fill(ring_.begin(), ring_.end(), std::int16_t{0});
    pending_ = 0;
    ending_ = false;
    // A render that began before this point is dropped when it finishes.
    ++generation_;
    thread_->Resume();
    playing_ = true;
    finished_ = false;
    position_ = 0;
  }
  refilled_.notify_all();
}

void TSXMod::StopLocked() {
  playing_ = false;
  pending_ = 0;
  ending_ = false;
  ++generation_;
  if (thread_) thread_->Suspend();
}

void TSXMod::Stop() {
  if (!library_.loaded()) return;
  {
    std::lock_guard lock(ring_mutex_);
    StopLocked();
    finished_ = false;
  }
  refilled_.notify_all();
}

void TSXMod::Close() {
  if (!library_.loaded()) return;
  Stop();
  if (thread_) {
    {
      std::lock_guard lock(ring_mutex_);
      interrupt_ = true;
    }
    // Wakes a service step waiting for a notification, so Terminate need not wait out the timeout.
    notified_.notify_all();
    thread_->Terminate();
    thread_.reset();
    std::lock_guard lock(ring_mutex_);
    interrupt_ = false;
  }
  if (prepared_) {
    // The source leaves the mixer before the ring is freed.
    mixer_.RemoveSource(this);
    std::lock_guard lock(ring_mutex_);
    ring_ = {};
    position_ = 0;
  }
  scratch_ = {};
  prepared_ = false;
}

void TSXMod::SetLooping(bool looping) {
  if (!library_.loaded() || looping == looping_) return;
  looping_ = looping;
  ApplyLooping();
}

void TSXMod::SetOptions(int options) {
  if (!library_.loaded() || options == options_) return;
  options_ = options;
  // The fixed flags replace the library's; ApplyLooping then sets the loop bit to match looping_.
  library_.SetFlags(kLibraryOptionFlags);
  ApplyLooping();
}

void TSXMod::ApplyLooping() {
  const std::uint32_t flags = library_.GetFlags();
  library_.SetFlags(looping_ ? flags | kLibraryLoopFlag : flags & ~kLibraryLoopFlag);
}

bool TSXMod::refilling() const { return thread_ && !thread_->suspended(); }

bool TSXMod::WaitUntilRefilled(std::chrono::milliseconds bound) {
  std::unique_lock lock(ring_mutex_);
  return refilled_.wait_for(lock, bound, [this] { return pending_ == 0 && !refilling_now_; });
}

void TSXMod::MixInto(float* out, int frames) {
  bool reached = false;
  {
    std::lock_guard lock(ring_mutex_);
    if (!playing_) return;
    int done = 0;
    while (done < frames) {
      const int piece = std::min(frames - done, kBufferFrames - position_);
      for (int k = 0; k < 2; ++k) {
        const int offset = kNotifyOffsets[k] / kBlockAlign;
        // An offset counts as reached when it falls inside the frames mixed in this piece; offset
        // 1 is frame 22,050.
        if (offset >= position_ && offset < position_ + piece) {
          pending_ |= 1u << k;
          reached = true;
        }
      }
      const std::int16_t* source = ring_.data() + 2 * position_;
      float* target = out + 2 * done;
      for (int i = 0; i < 2 * piece; ++i) target[i] += source[i] * kScale;
      done += piece;
      // Wraps to frame 0 after frame 88,199, so a longer mix continues from the start of the ring.
      position_ = (position_ + piece) % kBufferFrames;
    }
  }
  if (reached) notified_.notify_one();
}

void TSXMod::ServiceStep() {
  int start = 0;
  int length = 0;
  std::uint64_t generation = 0;
  {
    std::unique_lock lock(ring_mutex_);
    // With nothing pending after the timeout the step returns, letting the thread loop check for
    // suspend or terminate.
    notified_.wait_for(lock, kServiceWait, [this] { return pending_ != 0 || interrupt_; });
    if (pending_ == 0) return;
    // Both reached at once (the thread fell behind): the one at 0 first, then the other.
    const int k = (pending_ & 1u) ? 0 : 1;
    pending_ &= ~(1u << k);
    if (ending_) {
      // What was rendered before the end has now played.
      StopLocked();
      finished_ = true;
      lock.unlock();
      refilled_.notify_all();
      return;
    }
    // The part just played runs from the previous offset up to this one.
    start = kNotifyOffsets[1 - k];
    // Example: k = 0 gives start 88,200 and length 264,600 bytes, the rest of the ring; k = 1
    // gives start 0 and length 88,200.
    length = (kNotifyOffsets[k] - start + kBufferBytes) % kBufferBytes;
    generation = generation_;
    refilling_now_ = true;
  }
  // Rendered outside the ring lock so the audio thread keeps mixing meanwhile.
  const std::size_t rendered = library_.Render(scratch_.data(), static_cast<std::size_t>(length));
  {
    std::lock_guard lock(ring_mutex_);
    if (generation == generation_) {
      auto* region = reinterpret_cast<std::uint8_t*>(ring_.data()) + start;
      std::memcpy(region, scratch_.data(), rendered);
      // A short render is padded with silence; an empty one marks the end, and the next
      // notification stops the player.
      std::memset(region + rendered, 0, static_cast<std::size_t>(length) - rendered);
      if (rendered == 0) ending_ = true;
    }
    refilling_now_ = false;
  }
  refilled_.notify_all();
}

}  // namespace mizuto::audio
