// The commands the menus, the toolbar and the keys name but the program does not carry out yet.
// Each is greyed wherever it is offered and refused wherever it is run, so nothing the player
// can choose does nothing; the change that builds a command removes it from the list.
#pragma once

#include <span>
#include <string_view>

namespace mizuto::ui {

class MenuModel;
class Toolbar;

// Handler names ("SaveGameClick"), as menu items, toolbar buttons and keys name them.
std::span<const std::string_view> UnbuiltCommands();
bool IsUnbuilt(std::string_view command);

// Greys every entry of the three menus and every toolbar button whose command is on the list.
void DisableUnbuilt(MenuModel& menus, Toolbar& toolbar);

}  // namespace mizuto::ui
