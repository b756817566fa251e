// The running time of a game: started, set from a save, held while a window stops play.
#pragma once

#include <cstdint>

namespace mizuto::app {

class PlayClock {
 public:
  void Start(std::uint32_t now) { SetElapsed(now, 0); }
  void SetElapsed(std::uint32_t now, std::uint32_t elapsed_ms) {
    start_ = now - elapsed_ms;
    held_at_ = now;
  }
  // Milliseconds of play: the time held does not count.
  std::uint32_t Elapsed(std::uint32_t now) const { return (holds_ > 0 ? held_at_ : now) - start_; }
  // Milliseconds since the start or the last setting, held or not (what animations follow).
  std::uint32_t Since(std::uint32_t now) const { return now - start_; }
  // Holds nest: a question asked from a window releases nothing when it is answered.
  void Hold(std::uint32_t now) {
    if (holds_++ == 0) held_at_ = now;
  }
  void Release(std::uint32_t now) {
    if (holds_ == 0) return;
    if (--holds_ == 0) start_ += now - held_at_;
  }
  bool held() const { return holds_ > 0; }

 private:
  std::uint32_t start_ = 0;
  std::uint32_t held_at_ = 0;
  int holds_ = 0;
};

}  // namespace mizuto::app
