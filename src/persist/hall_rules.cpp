// Qualification, insertion rank and the tie rule of layout tables.
#include "persist/hall_rules.h"

#include <limits>

namespace mizuto::persist {

namespace {

constexpr std::int64_t kMaxStored = std::numeric_limits<std::int32_t>::max();

bool InRange(std::int64_t value, std::int64_t low) {
  return value >= low && value <= kMaxStored;
}

// The figure the result is ranked by, as it will be stored; nothing when it cannot be stored
// or never enters (a Slider or Hashira result of 0).
bool RankedResult(int key, const HallResult& r, std::int64_t& value) {
  if (r.malus < 0 || r.result < 0 || r.malus > kMaxStored || r.result > kMaxStored * 10000) {
    return false;
  }
  switch (KindOfTable(key)) {
    case HallKind::kPointsSplit:
      value = r.result;
      return value >= 1;
    case HallKind::kPointsLevel:
      value = r.result + r.malus;
      return InRange(value, 1);
    case HallKind::kPoints:
      value = r.result - r.malus;
      return InRange(value, 0);
    case HallKind::kTime:
    case HallKind::kCount:
      value = r.result + r.malus;
      return InRange(value, 0);
  }
  return false;
}

// a ranks at least as well as b (ties count as candidates for the newer result).
bool AtLeastAsGood(HallKind kind, std::int64_t a, std::int64_t b) {
  return HigherIsBetter(kind) ? a >= b : a <= b;
}

bool Better(HallKind kind, std::int64_t a, std::int64_t b) {
  return HigherIsBetter(kind) ? a > b : a < b;
}

}  // namespace

THighScore StoredEntry(int key, const HallResult& r) {
  THighScore entry;
  switch (KindOfTable(key)) {
    case HallKind::kPointsSplit:
      entry.Time = static_cast<std::int32_t>(r.result % 10000);
      entry.Malus = static_cast<std::int32_t>(r.result / 10000);
      break;
    case HallKind::kPoints:
      entry.Time = static_cast<std::int32_t>(r.result - r.malus);
      entry.Malus = static_cast<std::int32_t>(r.malus);
      break;
    case HallKind::kPointsLevel:
      entry.Time = static_cast<std::int32_t>(r.result + r.malus);
      entry.Malus = r.level;
      break;
    case HallKind::kTime:
    case HallKind::kCount:
      entry.Time = static_cast<std::int32_t>(r.result + r.malus);
      entry.Malus = static_cast<std::int32_t>(r.malus);
      break;
  }
  return entry;
}

int InsertionRank(int key, const HallTable& table, const HallResult& result) {
  const HallKind kind = KindOfTable(key);
  std::int64_t value = 0;
  if (!RankedResult(key, result, value)) return 0;

  int rank = 0;
  for (int n = kHallRanks; n >= 1; --n) {
    const THighScore& entry = table[n - 1];
    if (entry.Empty() || AtLeastAsGood(kind, value, RankedValue(kind, entry))) rank = n;
  }
  if (rank == 0) return 0;

  // Among equal layout totals the smaller malus ranks higher; past rank 9 such a result is
  // not entered at all.
  if (key < kFirstFixedTable) {
    while (rank <= kHallRanks && !table[rank - 1].Empty() && table[rank - 1].Time == value &&
           result.malus > table[rank - 1].Malus) {
      if (rank >= 10) return 0;
      ++rank;
    }
  }
  return rank;
}

bool Qualifies(int key, const HallTable& table, const HallResult& result) {
  const HallKind kind = KindOfTable(key);
  std::int64_t value = 0;
  if (!RankedResult(key, result, value)) return false;
  const THighScore& last = table[kHallRanks - 1];
  if (!last.Empty() && !Better(kind, value, RankedValue(kind, last))) return false;
  return InsertionRank(key, table, result) != 0;
}

int InsertEntry(int key, HallTable& table, const HallResult& result, const std::string& name,
                const std::string& date) {
  if (!Qualifies(key, table, result)) return 0;
  const int rank = InsertionRank(key, table, result);
  for (int n = kHallRanks; n > rank; --n) table[n - 1] = table[n - 2];
  THighScore& entry = table[rank - 1];
  entry = StoredEntry(key, result);
  entry.Name = StoredName(name);
  entry.Date = date;
  return rank;
}

}  // namespace mizuto::persist
