// The command table by game mode, applied to menus and toolbar alike.
#include "ui/button_states.h"

#include "ui/menu_model.h"
#include "ui/toolbar.h"

namespace mizuto::ui {

// Editor mode turns off new game, select and 3D, and pause and stop follow InGame. The rest come
// from the game's capabilities, and Back also needs back_available when the game says Back needs a
// move.
CommandStates CommandsEnabled(core::GameMode mode, const games::Capabilities& game,
                              bool back_available) {
  const bool editor = mode == core::GameMode::kEditor;
  const bool playing = core::InGame(mode);
  CommandStates s;
  s.new_game = !editor;
  s.back = game.back && (!game.back_needs_move || back_available);
  s.hint = game.hint;
  s.shuffle = game.shuffle;
  s.pause = playing;
  s.restart = game.restart;
  s.stop = playing;
  s.save_game = game.save;
  s.select = !editor;
  s.go_3d = !editor;
  return s;
}

void SetButtonStates(const CommandStates& states, bool view_3d, MenuModel& menus,
                     Toolbar& toolbar) {
  // Commands that have both a popup entry and a toolbar button get one state for both.
  const struct {
    const char* popup;
    ToolButton button;
    bool enabled;
  } kShared[] = {
      {"Pause1", ToolButton::kPause, states.pause},
      {"Back1", ToolButton::kBack, states.back},
      {"Hint1", ToolButton::kHint, states.hint},
      {"Shuffle1", ToolButton::kShuffle, states.shuffle},
  };
  for (const auto& entry : kShared) {
    menus.Item(entry.popup).enabled = entry.enabled;
    toolbar.SetEnabled(entry.button, entry.enabled);
  }
  // Here restart, stop and save are set only on menu items, while new game, select and 2D-3D are
  // set on the toolbar, with 3D also on Go3D1.
  menus.Item("Restart1").enabled = states.restart;
  menus.Item("Stop1").enabled = states.stop;
  menus.Item("SaveGame").enabled = states.save_game;
  toolbar.SetEnabled(ToolButton::kNew, states.new_game);
  toolbar.SetEnabled(ToolButton::kSelect, states.select);
  toolbar.SetEnabled(ToolButton::k2D3D, states.go_3d);
  MenuItem& go3d = menus.Item("Go3D1");
  go3d.enabled = states.go_3d;
  go3d.checked = view_3d;
}

MenuItem* CurrentMenu(core::GameMode mode, bool show_menu, MenuModel& menus) {
  if (!show_menu) return nullptr;
  // The pointer refers into menus, so it is valid only while that MenuModel lives.
  return mode == core::GameMode::kEditor ? &menus.editor() : &menus.main();
}

}  // namespace mizuto::ui
