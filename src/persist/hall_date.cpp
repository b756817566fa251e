// Formatting entry dates from the local calendar.
#include "persist/hall_date.h"

#include <ctime>

namespace mizuto::persist {

namespace {

std::string TwoDigits(int value) {
  // Adding 100 before the second modulo keeps the result in 0..99: 2024 gives 24, -3 gives 97.
  const int v = ((value % 100) + 100) % 100;
  return std::string{static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
}

}  // namespace

std::string FormatHallDate(int year, int month, int day, bool day_first) {
  const std::string d = TwoDigits(day);
  const std::string m = TwoDigits(month);
  // Year 2024, month 3, day 7 gives "07/03/24" with day_first, else "03/07/24".
  return (day_first ? d + '/' + m : m + '/' + d) + '/' + TwoDigits(year);
}

std::string TodayHallDate(bool day_first) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r (POSIX) fills `local` with a year counted from 1900 and a month counted from 0,
  // hence the corrections below.
  localtime_r(&now, &local);
  return FormatHallDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, day_first);
}

}  // namespace mizuto::persist
