// Who enters a table and at which rank, for every table kind; entry dates.
#include "persist/hall_rules.h"

#include <gtest/gtest.h>

#include "persist/hall_date.h"

namespace mizuto::persist {
namespace {

constexpr int kLayout = 7;
constexpr int kRivers = 1000;
constexpr int kClicks = 1020;
constexpr int kSlider = 1030;
constexpr int kHashira = 1041;
constexpr int kKumika = 1051;

// A full table whose rank n holds time base + step * n and malus 0.
HallTable FullTable(std::int32_t base, std::int32_t step) {
  HallTable table;
  for (int n = 1; n <= kHallRanks; ++n) {
    table[n - 1] = {std::string(1, 'P').append(std::to_string(n)), "01/01/01", base + step * n, 0};
  }
  return table;
}

TEST(HallRules, RanksEachKindByItsValue) {
  struct Case {
    int key;
    HallTable table;
    HallResult result;
    int rank;  // 0: not entered
  };
  const Case cases[] = {
      // Time tables: elapsed + penalty, lower is better; equal to rank 20 is not better.
      {kRivers, FullTable(100, 10), {150, 5}, 6},
      {kRivers, FullTable(100, 10), {290, 10}, 0},
      {kRivers, FullTable(100, 10), {299, 0}, 20},
      {kRivers, FullTable(100, 10), {300, 0}, 0},
      {kRivers, HallTable{}, {6000, 0}, 1},
      // Clicks counts tiles left: a cleared wall (0) is the best result.
      {kClicks, FullTable(0, 1), {0, 0}, 1},
      {kClicks, FullTable(0, 1), {3, 0}, 3},
      // Points tables: higher is better.
      {kKumika, FullTable(1000, -10), {995, 0}, 1},
      {kKumika, FullTable(1000, -10), {915, 15}, 10},  // ranked by points less malus
      {kKumika, FullTable(1000, -10), {800, 0}, 0},
      {kKumika, HallTable{}, {0, 0}, 1},
      {kHashira, FullTable(100, -1), {95, 0, 4}, 5},
      {kHashira, HallTable{}, {0, 0, 1}, 0},  // a result of 0 never enters
      {kSlider, HallTable{}, {0, 0}, 0},
      // Negative or oversized results cannot be stored.
      {kRivers, HallTable{}, {-1, 0}, 0},
      {kRivers, HallTable{}, {std::int64_t{1} << 31, 0}, 0},
  };
  for (const Case& c : cases) {
    HallTable table = c.table;
    EXPECT_EQ(Qualifies(c.key, table, c.result), c.rank != 0) << c.key << " " << c.result.result;
    EXPECT_EQ(InsertEntry(c.key, table, c.result, "New", "02/02/02"), c.rank)
        << c.key << " " << c.result.result;
    if (c.rank == 0) {
      EXPECT_EQ(table, c.table);
      continue;
    }
    EXPECT_EQ(table[c.rank - 1].Name, "New");
    EXPECT_EQ(table[c.rank - 1].Date, "02/02/02");
    // The ranks below moved down by one; the old rank 20 is gone.
    for (int n = c.rank + 1; n <= kHallRanks; ++n) EXPECT_EQ(table[n - 1], c.table[n - 2]);
    for (int n = 1; n < c.rank; ++n) EXPECT_EQ(table[n - 1], c.table[n - 1]);
  }
}

TEST(HallRules, StoresTheFiguresOfEachKind) {
  struct Case {
    int key;
    HallResult result;
    std::int32_t time, malus;
  };
  const Case cases[] = {
      {kLayout, {754, 30}, 784, 30},                                    // the total and the penalty
      {kClicks, {12, 3}, 15, 3},       {kSlider, {23456, 0}, 3456, 2},  // the points split in two
      {kHashira, {250, 0, 7}, 250, 7},  // points div 100 and the level
      {kKumika, {480, 30}, 450, 30},    // points less malus, and the malus
  };
  for (const Case& c : cases) {
    const THighScore entry = StoredEntry(c.key, c.result);
    EXPECT_EQ(entry.Time, c.time) << c.key;
    EXPECT_EQ(entry.Malus, c.malus) << c.key;
  }
}

TEST(HallRules, SliderComparesTheWholeValue) {
  // Rank 20 holds 20 000 + 20 (Time 20, Malus 2): 5 000 is worse although its Time is larger.
  HallTable table;
  for (int n = 1; n <= kHallRanks; ++n) table[n - 1] = {"S", "01/01/01", 40 - n, 2};
  const HallTable before = table;
  EXPECT_FALSE(Qualifies(kSlider, table, {5000, 0}));
  EXPECT_EQ(InsertEntry(kSlider, table, {5000, 0}, "New", "d"), 0);
  EXPECT_EQ(table, before);
  EXPECT_EQ(InsertEntry(kSlider, table, {23456, 0}, "New", "d"), 1);
  EXPECT_EQ(RankedValue(HallKind::kPointsSplit, table[0]), 23456);
}

TEST(HallRules, EqualLayoutTotalsRankBySmallerMalus) {
  // Ranks 1..20 hold totals 100, 110, ... with malus 20 each.
  HallTable table = FullTable(90, 10);
  for (THighScore& e : table) e.Malus = 20;
  struct Case {
    HallResult result;  // elapsed, penalty
    int rank;
  };
  const Case cases[] = {
      {{130, 10}, 5},   // total 140 = rank 5, smaller malus: above it
      {{120, 20}, 5},   // equal malus: the newer result ranks above
      {{110, 30}, 6},   // larger malus: below it
      {{150, 30}, 10},  // total 180 = rank 9, larger malus: rank 10
      {{160, 30}, 0},   // total 190 = rank 10 with a larger malus: not entered
      {{180, 30}, 0},   // the same at rank 12
      {{260, 30}, 0},   // equal to rank 20: does not qualify
      {{190, 20}, 12},
  };
  for (const Case& c : cases) {
    HallTable t = table;
    EXPECT_EQ(InsertEntry(kLayout, t, c.result, "New", "d"), c.rank) << c.result.result;
  }
  // The tie rule is for layout tables only.
  HallTable rivers = table;
  EXPECT_EQ(InsertEntry(kRivers, rivers, {180, 30}, "New", "d"), 12);
}

TEST(HallRules, SeveralEqualTotalsKeepMalusOrder) {
  HallTable table;
  table[0] = {"A", "d", 100, 10};
  table[1] = {"B", "d", 100, 20};
  table[2] = {"C", "d", 100, 40};
  EXPECT_EQ(InsertEntry(kLayout, table, {70, 30}, "New", "d"), 3);
  EXPECT_EQ(table[3].Name, "C");
}

TEST(HallRules, NameIsStoredWithUnderscores) {
  HallTable table;
  ASSERT_EQ(InsertEntry(kLayout, table, {60, 0}, "Ann Lee", "d"), 1);
  EXPECT_EQ(table[0].Name, "Ann_Lee");
  EXPECT_EQ(ShownName(table[0].Name), "Ann Lee");
  ASSERT_EQ(InsertEntry(kLayout, table, {50, 0}, "", "d"), 1);
  EXPECT_EQ(table[0].Name, "_");
  ASSERT_EQ(InsertEntry(kLayout, table, {40, 0}, "Very\tlong name", "d"), 1);
  EXPECT_EQ(table[0].Name, "Very_lon");
}

TEST(HallDate, FollowsTheChosenOrder) {
  EXPECT_EQ(FormatHallDate(2005, 4, 3, true), "03/04/05");
  EXPECT_EQ(FormatHallDate(2005, 4, 3, false), "04/03/05");
  EXPECT_EQ(FormatHallDate(2000, 12, 31, false), "12/31/00");
}

}  // namespace
}  // namespace mizuto::persist
