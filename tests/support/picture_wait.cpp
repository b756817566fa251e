#include "support/picture_wait.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>

#include "support/picture_compare.h"
#include "support/x_capture.h"
#include "support/x_windows.h"

namespace mizuto::testing {

namespace {

using Clock = std::chrono::steady_clock;

// Between two photographs: often enough to see a change soon, seldom enough to leave the
// processors to the program.
constexpr auto kPollInterval = std::chrono::milliseconds(100);

int MillisecondsLeft(Clock::time_point deadline) {
  return static_cast<int>(std::max<std::int64_t>(
      0, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count()));
}

// The waits below without the saving; `last` receives the last picture taken.
bool PictureComes(WindowId window, const PictureTest& accept, Clock::time_point deadline,
                  ui::Picture& last) {
  while (true) {
    last = CaptureWindow(window);
    if (!last.empty() && accept(last)) return true;
    // A window that is gone will show nothing more: no use waiting out the deadline.
    if (Clock::now() >= deadline || (last.empty() && !WindowExists(window))) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
}

bool AreaRests(WindowId window, const ui::Rect& area, Clock::time_point deadline,
               ui::Picture& still) {
  still = CaptureWindow(window);
  auto since = Clock::now();
  int answers = 0;
  while (Clock::now() < deadline) {
    std::this_thread::sleep_for(kPollInterval);
    if (WaitUntilResponsive(window, MillisecondsLeft(deadline))) ++answers;
    ui::Picture shot = CaptureWindow(window);
    if (shot.empty() && !WindowExists(window)) return false;
    if (shot.empty() || !SameArea(still, shot, area.Empty() ? shot.Bounds() : area)) {
      still = std::move(shot);
      since = Clock::now();
      answers = 0;
      continue;
    }
    if (answers >= 2 && Clock::now() - since >= std::chrono::milliseconds(kStillMs)) return true;
  }
  return false;
}

std::optional<ui::Picture> Outcome(bool met, const ui::Picture& last,
                                   const std::filesystem::path& save_as) {
  SavePicture(last, save_as);
  if (!met) return std::nullopt;
  return last;
}

}  // namespace

std::optional<ui::Picture> WaitForPicture(WindowId window, const PictureTest& accept,
                                          const std::filesystem::path& save_as, int timeout_ms) {
  ui::Picture last;
  const bool met =
      PictureComes(window, accept, Clock::now() + std::chrono::milliseconds(timeout_ms), last);
  return Outcome(met, last, save_as);
}

std::optional<ui::Picture> WaitUntilStill(WindowId window, const ui::Rect& area,
                                          const std::filesystem::path& save_as, int timeout_ms) {
  ui::Picture still;
  const bool met =
      AreaRests(window, area, Clock::now() + std::chrono::milliseconds(timeout_ms), still);
  return Outcome(met, still, save_as);
}

std::optional<ui::Picture> WaitForStillPicture(WindowId window, const PictureTest& accept,
                                               const ui::Rect& area,
                                               const std::filesystem::path& save_as,
                                               int timeout_ms) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  ui::Picture last;
  // What came may still change before it rests (a window opening over a fading board): the
  // resting picture is the one that must pass.
  while (PictureComes(window, accept, deadline, last) && AreaRests(window, area, deadline, last)) {
    if (accept(last)) return Outcome(true, last, save_as);
  }
  return Outcome(false, last, save_as);
}

}  // namespace mizuto::testing
