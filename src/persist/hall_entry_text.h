// One Hall of Fame entry as the value text of its rank key, read and written.
#pragma once

#include <string>
#include <string_view>

#include "persist/hall_table.h"

namespace mizuto::persist {

// Reads "Name Time Malus Date". Characters other than "-" and digits are dropped from the two
// numbers; a time field of "0000", a missing or unreadable time, or a negative one gives an
// empty entry; a missing or unreadable malus reads as 0.
THighScore ReadHallEntry(std::string_view value);

// The value text of an entry: empty for an empty entry.
std::string HallEntryText(const THighScore& entry);

}  // namespace mizuto::persist
