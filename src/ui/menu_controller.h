// Menu behaviour: hover at the bar, drop-down and submenu levels, the popup, and releases.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "ui/menu_bar.h"
#include "ui/menu_list_layout.h"
#include "ui/menu_model.h"

namespace mizuto::ui {

// What a pointer move did to the menus.
struct MenuTrack {
  bool changed = false;     // the bar or a list must be drawn again
  bool play_sound = false;  // the open drop-down switched to another item: play "menu"
};

// What a release did. result: 0 not taken (the release goes on), 1 a menu closed because the
// release was outside it (the release goes on to the board), 2 taken.
struct MenuRelease {
  int result = 0;
  // The entry whose command the caller runs now (its auto-tick already applied), or null.
  MenuItem* command = nullptr;
  bool play_sound = false;     // a drop-down opened: play "menu"
  bool reset_pointer = false;  // a command was chosen: back to the arrow shape
};

class MenuController {
 public:
  // Bar, drop-down and submenu.
  static constexpr int kLevels = 3;
  static constexpr int kListLevels = kLevels - 1;

  explicit MenuController(MenuModel& model);

  MenuModel& model() { return model_; }
  const MenuModel& model() const { return model_; }
  MenuBar& bar() { return bar_; }
  const MenuBar& bar() const { return bar_; }

  // The menu on the bar (main, editor, or none when "Show Menu" is off); closes menus.
  void SetCurrentMenu(MenuItem* menu);
  MenuItem* current_menu() const { return current_; }
  // The client size, for the bottom limit of lists and keeping them on the screen.
  void SetClientSize(int width, int height);

  // Every pointer move (and each frame): tracks the hover. over_window: the pointer is over a
  // shown window, where the bar does not take the hover.
  MenuTrack Track(int x, int y, bool over_window = false);
  // CheckMenuInteraction: a release at a client point. Not to be called while an exclusive
  // window is shown.
  MenuRelease CheckMenuInteraction(int x, int y);
  // Closes every menu and forgets the hover.
  void ExitMenu();

  // Asks for the popup menu at a client point (a right click without moving).
  void RequestPopup(int x, int y);
  bool popup_requested() const { return popup_.has_value(); }

  int hovered_bar() const { return hovered_bar_; }
  bool open() const { return open_; }
  // Hovered entry of list level 0 (drop-down or popup) or 1 (submenu), -1 for none.
  int hovered_entry(int level) const { return hover_[static_cast<std::size_t>(level)]; }
  // Something of the menus takes the pointer: a hovered or open bar item, or the popup.
  bool Active() const { return hovered_bar_ >= 0 || open_ || popup_.has_value(); }

  // The lists shown now, outermost first: the open drop-down and its submenu, or the popup.
  std::vector<MenuListLayout> OpenLists() const;

 private:
  int ListWidth(const MenuItem& menu) const;
  MenuListLayout PlaceList(MenuItem& menu, int x, int y, const Rect* opener, bool left) const;
  void ClearLists();

  MenuModel& model_;
  MenuBar bar_;
  MenuItem* current_ = nullptr;
  int client_width_ = 0;
  int client_height_ = 0;
  int hovered_bar_ = -1;
  bool open_ = false;
  std::array<int, kListLevels> hover_{-1, -1};
  std::optional<std::pair<int, int>> popup_;
  // List widths by menu, with the captions they were measured for.
  mutable std::map<const MenuItem*, std::pair<std::string, int>> widths_;
};

}  // namespace mizuto::ui
