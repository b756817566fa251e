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

std::optional<NetworkSwitch> NetworkSwitchOf(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return std::nullopt;
  if (arguments[0] == "--host") return NetworkSwitch{true, {}};
  // The address is the player's own words, used only as a name to look up.
  if (arguments[0] == "--join" && arguments.size() >= 2 && !arguments[1].empty()) {
    return NetworkSwitch{false, arguments[1]};
  }
  return std::nullopt;
}

}  // namespace mizuto::persist
