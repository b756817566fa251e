// The list of commands not carried out yet, and greying them in the menus and on the toolbar.
#include "ui/unbuilt_commands.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "ui/menu_model.h"
#include "ui/toolbar.h"

namespace mizuto::ui {

namespace {

// Every command is carried out today; a command added before its code goes here.
constexpr std::array<std::string_view, 0> kUnbuilt{};

void DisableIn(MenuItem& item) {
  if (!item.command.empty() && IsUnbuilt(item.command)) item.enabled = false;
  for (int i = 0; i < item.Count(); ++i) DisableIn(item[i]);
}

}  // namespace

std::span<const std::string_view> UnbuiltCommands() {
  return kUnbuilt;
}

bool IsUnbuilt(std::string_view command) {
  return std::find(kUnbuilt.begin(), kUnbuilt.end(), command) != kUnbuilt.end();
}

void DisableUnbuilt(MenuModel& menus, Toolbar& toolbar) {
  for (MenuItem* menu : {&menus.main(), &menus.editor(), &menus.popup()}) DisableIn(*menu);
  for (int b = 1; b <= kToolButtonCount; ++b) {
    const auto button = static_cast<ToolButton>(b);
    if (IsUnbuilt(ToolCommand(button))) toolbar.SetEnabled(button, false);
  }
}

}  // namespace mizuto::ui
