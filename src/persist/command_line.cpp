// Whole-argument and name-ending tests, case-insensitive.
#include "persist/command_line.h"

#include "persist/ini_value.h"

namespace mizuto::persist {

namespace {

bool EndsWithNoCase(std::string_view text, std::string_view ending) {
  return text.size() > ending.size() && LowerAscii(text).ends_with(ending);
}

}  // namespace

bool IsResetSwitch(std::string_view argument) {
  return LowerAscii(argument) == "/reset";
}

bool NamesLayoutFile(std::string_view argument) {
  return EndsWithNoCase(argument, ".lay");
}

bool NamesSavedGame(std::string_view argument) {
  return EndsWithNoCase(argument, ".miz");
}

}  // namespace mizuto::persist
