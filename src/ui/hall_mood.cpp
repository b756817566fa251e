// Mood picture list and the per-game choice table.
#include "ui/hall_mood.h"

#include <array>

namespace mizuto::ui {

namespace {

struct MoodBase {
  int number;
  int x, y;  // where the overlays go on the base
};

constexpr std::array<MoodBase, 5> kBases = {{
    {14, 36, 56},
    {17, 30, 52},
    {20, 32, 48},
    {23, 41, 48},
    {37, 52, 50},
}};

// Pictures with a going-well variant (first) and a going-badly one (second) around a neutral.
int ByRatio(const MoodValues& v, double well, double badly, int neutral) {
  if (v.tiles_left <= 0 || v.tile_count <= 0) return neutral;
  const double r = static_cast<double>(v.moves_left) / v.tiles_left;
  if (r > well / v.tile_count) return neutral + 1;
  if (r < badly / v.tile_count) return neutral + 2;
  return neutral;
}

int ByTime(const MoodValues& v, std::uint64_t good, std::uint64_t fair) {
  if (v.seconds <= good) return 7;
  if (v.seconds <= fair) return 6;
  return 8;
}

}  // namespace

void DrawMoodPicture(Picture& target, const Picture& mood, int x, int y) {
  if (mood.empty()) return;
  target.CopyTransparent(mood, mood.Bounds(), x, y, mood.GetPixel(0, 0));
}

std::vector<Picture> BuildMoodPictures(const NumberedBitmap& bitmap) {
  std::vector<Picture> pictures(kMoodPictureCount);
  for (std::size_t k = 0; k < kBases.size(); ++k) {
    const MoodBase& base = kBases[k];
    Picture picture = bitmap(base.number);
    if (picture.empty()) continue;
    pictures[3 * k] = picture;
    for (int step = 1; step <= 2; ++step) {
      DrawMoodPicture(picture, bitmap(base.number + step), base.x, base.y);
      pictures[3 * k + step] = picture;
    }
  }
  return pictures;
}

int ChooseMoodPicture(const MoodValues& v, core::RandomGenerator& random) {
  switch (v.game) {
    case core::GameMode::kSolitaire:
      // "Well" needs r > 7 / TileCount, "badly" r < 3 / TileCount.
      return ByRatio(v, 7, 3, 9);
    case core::GameMode::kRivers:
      return ByTime(v, 120, 240);
    case core::GameMode::kMemory:
      return ByTime(v, 60, 120);
    case core::GameMode::kClicks: {
      if (v.tiles_left <= 0 || v.tile_count <= 0) return 3;
      const double r = static_cast<double>(v.moves_left) / v.tiles_left;
      if (r >= 25.0 / v.tile_count) return 4;
      if (r < 7.0 / v.tile_count) return 5;
      return 3;
    }
    case core::GameMode::kSlider:
      if (v.tiles_left < 30) return 10;
      if (v.tiles_left > 60) return 11;
      return 9;
    case core::GameMode::kHashira:
      return 12 + static_cast<int>(random.Random(3));
    case core::GameMode::kKumika:
      if (v.moves_left < 4) return 2;
      if (v.moves_left > 6) return 1;
      return 0;
    default:
      return 1;
  }
}

}  // namespace mizuto::ui
