// The mood pictures of the side panel: built from the archive's numbered bitmaps, and the
// choice of one by how the game is going.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/game_mode.h"
#include "core/random.h"
#include "ui/picture.h"

namespace mizuto::ui {

inline constexpr int kMoodPictureCount = 15;
inline constexpr int kMoodWidth = 92;
inline constexpr int kMoodHeight = 166;

// The decoded numbered bitmap of the archive; an empty picture when it is missing.
using NumberedBitmap = std::function<Picture(int number)>;

// Fifteen pictures: for each base 14, 17, 20, 23 and 37 the base, the base with overlay b + 1,
// and that with overlay b + 2, each overlay drawn at its base's offset with its top-left colour
// as transparent. A missing base leaves its three pictures empty.
std::vector<Picture> BuildMoodPictures(const NumberedBitmap& bitmap);

// What the choice looks at. game is the game played (while paused, the game that was paused).
struct MoodValues {
  core::GameMode game = core::GameMode::kNoGame;
  int moves_left = 0;
  int tiles_left = 0;
  int tile_count = 0;
  std::uint64_t seconds = 0;  // ElapsedSeconds + PenaltySeconds
};

// The picture 0..14 for the game; Hashira draws from the shared generator at every call.
int ChooseMoodPicture(const MoodValues& values, core::RandomGenerator& random);

// Draws the picture at (x, y) with its top-left colour as transparent; nothing when empty.
void DrawMoodPicture(Picture& target, const Picture& mood, int x, int y);

}  // namespace mizuto::ui
