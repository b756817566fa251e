// The date of a Hall of Fame entry in the chosen format.
#pragma once

#include <string>

namespace mizuto::persist {

// "DD/MM/YY" when day_first (the "DD/MM/YY" setting), else "MM/DD/YY"; the year modulo 100,
// each part as two digits.
std::string FormatHallDate(int year, int month, int day, bool day_first);

// Today's local date in that format.
std::string TodayHallDate(bool day_first);

}  // namespace mizuto::persist
