// Which game commands are available in each game mode.
#pragma once

#include "core/game_mode.h"
#include "games/game.h"

namespace mizuto::ui {

class MenuModel;
class Toolbar;
class MenuItem;

struct CommandStates {
  bool new_game = false;
  bool back = false;
  bool hint = false;
  bool shuffle = false;
  bool pause = false;
  bool restart = false;  // popup only
  bool stop = false;     // popup only
  bool save_game = false;
  bool select = false;
  bool go_3d = false;  // toolbar "2D-3D" and menu "Go 3D !!"
};

// game: what the game in play offers (nothing while paused or between games); back_available:
// a move can be taken back, for the games that offer Back only then.
CommandStates CommandsEnabled(core::GameMode mode, const games::Capabilities& game,
                              bool back_available);

// Applies the states to the popup entries, the menu entries and the toolbar buttons, and ticks
// "Go 3D !!" in the 3D view. Commands not built yet stay greyed in every mode.
void SetButtonStates(const CommandStates& states, bool view_3d, MenuModel& menus, Toolbar& toolbar);

// The menu the bar shows: the editor's in the editor, none when "Show Menu" is off.
MenuItem* CurrentMenu(core::GameMode mode, bool show_menu, MenuModel& menus);

}  // namespace mizuto::ui
