// Whether a finished game enters a table, and where: the ranking rules of every table kind.
#pragma once

#include <cstdint>
#include <string>

#include "persist/hall_table.h"

namespace mizuto::persist {

// What a finished game hands over. Time tables: result = ElapsedSeconds, malus = PenaltySeconds;
// Clicks: tiles left and its malus; Slider: the points; Hashira: points div 100 with no malus and
// the level reached; Kumika: the points and the penalty points.
struct HallResult {
  std::int64_t result = 0;
  std::int64_t malus = 0;
  std::int32_t level = 0;  // Hashira only
};

// The entry the result would become (without name and date).
THighScore StoredEntry(int key, const HallResult& result);

// Whether the result enters table `key`: rank 20 is free, or the result beats it (the whole
// Slider value is compared); a Slider or Hashira result of 0, or one that cannot be stored,
// never enters, nor does one the tie rule of layout tables would keep out.
bool Qualifies(int key, const HallTable& table, const HallResult& result);

// The rank 1..20 the result would take, 0 when it does not enter.
int InsertionRank(int key, const HallTable& table, const HallResult& result);

// Inserts a qualifying result under name and date, moving the ranks below it down (rank 20 is
// dropped). Returns the rank obtained, 0 (and the table unchanged) when it does not qualify.
int InsertEntry(int key, HallTable& table, const HallResult& result, const std::string& name,
                const std::string& date);

}  // namespace mizuto::persist
