// Mood picture list: the side panel pictures the games choose from.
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

}  // namespace mizuto::ui
