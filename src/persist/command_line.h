// What the first command-line argument asks for: a reset, or a layout to play.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mizuto::persist {

// "/reset", as the whole argument in any case: a file under a folder named "reset..." is not
// a request to wipe the settings.
bool IsResetSwitch(std::string_view argument);
// A file whose name ends in ".lay" (any case); a folder named "x.layouts" does not count.
bool NamesLayoutFile(std::string_view argument);
// A file whose name ends in ".miz" (any case).
bool NamesSavedGame(std::string_view argument);

// "--host", or "--join ADDRESS": a two-player network game at once.
struct NetworkSwitch {
  bool host = false;
  std::string address;  // joining
};
std::optional<NetworkSwitch> NetworkSwitchOf(const std::vector<std::string>& arguments);

}  // namespace mizuto::persist
