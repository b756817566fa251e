// Waiting for what the program shows instead of sleeping: each wait photographs the window until
// the picture satisfies the test, so a slow or loaded machine only makes it take longer.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "support/x_display.h"
#include "ui/picture.h"

namespace mizuto::testing {

// How long anything the program must do may take before the test calls it broken: generous,
// since a wait ends as soon as its condition holds.
inline constexpr int kProgramDeadlineMs = 60000;
// How long an area must stay the same, while the program keeps answering, to count as still.
inline constexpr int kStillMs = 500;

using PictureTest = std::function<bool(const ui::Picture&)>;

// An area that stands for the whole window.
inline constexpr ui::Rect kWholeWindow{};

// Photographs the window until `accept` takes the picture; that picture, or nullopt at the
// deadline. The last picture taken is saved to save_as either way, for people to look at.
std::optional<ui::Picture> WaitForPicture(WindowId window, const PictureTest& accept,
                                          const std::filesystem::path& save_as,
                                          int timeout_ms = kProgramDeadlineMs);
// Photographs the window until `area` stays the same for kStillMs across at least two answered
// pings (so the program did run meanwhile): animations are over. The still picture, or nullopt
// (also when the window does not take pings). The area must leave out what never rests: the
// status bar's clock, a blinking caret.
std::optional<ui::Picture> WaitUntilStill(WindowId window, const ui::Rect& area,
                                          const std::filesystem::path& save_as,
                                          int timeout_ms = kProgramDeadlineMs);
// WaitForPicture, then WaitUntilStill on `area`: the change has come and finished moving.
std::optional<ui::Picture> WaitForStillPicture(WindowId window, const PictureTest& accept,
                                               const ui::Rect& area,
                                               const std::filesystem::path& save_as,
                                               int timeout_ms = kProgramDeadlineMs);

}  // namespace mizuto::testing
