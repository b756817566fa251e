// Column and panel texts of the table kinds.
#include "ui/hall_format.h"

#include <algorithm>
#include <cstdint>

#include "core/clock_format.h"

namespace mizuto::ui {

namespace {

using persist::HallKind;
using persist::KindOfTable;

// Negative seconds are clamped to 0 before the cast to unsigned, so they print as zero instead of
// wrapping to a huge value.
std::string MinSec(std::int32_t seconds) {
  return core::FormatMinSec(static_cast<std::uint64_t>(std::max<std::int32_t>(seconds, 0)));
}

std::int64_t Score(int key, const persist::THighScore& entry) {
  // Points-and-level tables keep their score in Time, shown multiplied by 100: a Time of 57 reads
  // 5700. Every other kind uses persist::RankedValue.
  if (KindOfTable(key) == HallKind::kPointsLevel) return std::int64_t{entry.Time} * 100;
  return persist::RankedValue(KindOfTable(key), entry);
}

}  // namespace

std::string HallTimeText(int key, const persist::THighScore& entry) {
  if (entry.Empty()) return "";
  // An empty entry gives empty text in every column and in the panel.
  if (KindOfTable(key) == HallKind::kTime) return MinSec(entry.Time);
  return std::to_string(Score(key, entry));
}

std::string HallMalusText(int key, const persist::THighScore& entry) {
  if (entry.Empty()) return "";
  switch (KindOfTable(key)) {
    case HallKind::kTime:
      return MinSec(entry.Malus);
    case HallKind::kPointsLevel:
    case HallKind::kPoints:
      // A zero malus or level leaves the cell blank rather than showing 0.
      return entry.Malus == 0 ? "" : std::to_string(entry.Malus);
    case HallKind::kCount:
    case HallKind::kPointsSplit:
      // Count and split-points tables have no second column value.
      break;
  }
  return "";
}

std::string HallPanelValue(int key, const persist::THighScore& entry) {
  if (entry.Empty()) return "";
  if (KindOfTable(key) == HallKind::kTime) return MinSec(entry.Time);
  // The padding shrinks as the score grows: a four-digit 4200 gets 2 spaces and 5 digits get 1,
  // while six or more digits get none and may sit out of line.
  const std::string digits = std::to_string(Score(key, entry));
  // A space is about half a digit wide in the panel's font.
  std::size_t spaces = 0;
  switch (digits.size()) {
    case 1:
      spaces = 8;
      break;
    case 2:
      spaces = 6;
      break;
    case 3:
      spaces = 4;
      break;
    case 4:
      spaces = 2;
      break;
    case 5:
      spaces = 1;
      break;
    default:
      break;
  }
  return std::string(spaces, ' ') + digits;
}

const char* HallTimeHeading(int key) {
  // These headings are English keys; THallWindow passes them through its translator.
  return KindOfTable(key) == HallKind::kTime ? "Time" : "Score";
}

const char* HallMalusHeading(int key) {
  return KindOfTable(key) == HallKind::kPointsLevel ? "Level" : "Malus";
}

bool HallMalusRightAligned(int key) {
  return KindOfTable(key) == HallKind::kPointsLevel;
}

}  // namespace mizuto::ui
