// Hover tracking, list placement and the release rules of the drawn menus.
#include "ui/menu_controller.h"

#include <algorithm>

namespace mizuto::ui {

namespace {

bool Inside(const Rect& r, int x, int y) {
  return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

// The one list that opens to the left: it sits under the rightmost items of the bar.
bool OpensLeft(const MenuItem& menu) {
  return menu.name == "SmallTileset1";
}

}  // namespace

MenuController::MenuController(MenuModel& model) : model_(model) {}

void MenuController::SetCurrentMenu(MenuItem* menu) {
  if (menu == current_) return;
  ExitMenu();
  current_ = menu;
}

void MenuController::SetClientSize(int width, int height) {
  client_width_ = width;
  client_height_ = height;
}

void MenuController::ExitMenu() {
  hovered_bar_ = -1;
  open_ = false;
  popup_.reset();
  ClearLists();
}

void MenuController::ClearLists() {
  hover_.fill(-1);
}

void MenuController::RequestPopup(int x, int y) {
  ExitMenu();
  popup_ = std::make_pair(x, y);
}

int MenuController::ListWidth(const MenuItem& menu) const {
  std::string key = bar_.font().family + '\x01';
  for (int i = 0; i < menu.Count(); ++i) {
    key += MenuRowText(menu[i]);
    key += menu[i].Shown() ? '\x02' : '\x03';
  }
  auto& cached = widths_[&menu];
  if (cached.first != key || cached.second == 0) {
    cached = {key, MenuListWidth(menu, bar_.Style(), bar_.text_width())};
  }
  return cached.second;
}

MenuListLayout MenuController::PlaceList(MenuItem& menu, int x, int y, const Rect* opener,
                                         bool left) const {
  const int width = ListWidth(menu);
  MenuListLayout layout = LayoutMenuList(menu, x, y, width, client_height_);
  const int total = layout.bounds.width;
  int wanted = x;
  if (opener != nullptr) {
    // A submenu goes beside the entry's column, and to the other side when it does not fit.
    wanted = left ? opener->x - total : opener->x + opener->width;
    if (client_width_ > 0 && !left && wanted + total > client_width_) wanted = opener->x - total;
    if (left && wanted < 0) wanted = opener->x + opener->width;
  }
  // Keep every list on the screen so that all its entries can be reached.
  if (client_width_ > 0) wanted = std::min(wanted, client_width_ - total);
  wanted = std::max(wanted, 0);
  if (wanted != x) layout = LayoutMenuList(menu, wanted, y, width, client_height_);
  return layout;
}

std::vector<MenuListLayout> MenuController::OpenLists() const {
  std::vector<MenuListLayout> lists;
  if (open_ && current_ != nullptr && hovered_bar_ >= 0 && hovered_bar_ < current_->Count()) {
    MenuItem& top = (*current_)[hovered_bar_];
    if (!top.enabled || !top.HasItems()) return lists;
    const std::vector<Rect> rects = bar_.ItemRects(current_);
    const Rect& item = rects[static_cast<std::size_t>(hovered_bar_)];
    lists.push_back(PlaceList(top, item.x, item.y + item.height, nullptr, false));
  } else if (popup_) {
    lists.push_back(PlaceList(model_.popup(), popup_->first, popup_->second, nullptr, false));
  } else {
    return lists;
  }
  // Each hovered entry that opens a list adds the next level.
  for (int level = 0; level + 1 < kListLevels; ++level) {
    const MenuListLayout& list = lists.back();
    const int hovered = hover_[static_cast<std::size_t>(level)];
    const MenuListEntry* entry = list.Entry(hovered);
    if (entry == nullptr) break;
    MenuItem& item = (*list.menu)[hovered];
    if (!item.HasItems() || !item.enabled) break;
    lists.push_back(PlaceList(item, 0, entry->rect.y, &entry->rect, OpensLeft(item)));
  }
  return lists;
}

MenuTrack MenuController::Track(int x, int y, bool over_window) {
  MenuTrack track;
  const int bar_item = over_window ? -1 : bar_.ItemAt(current_, x, y);
  if (bar_item >= 0 && bar_item != hovered_bar_) {
    if (open_) track.play_sound = true;
    hovered_bar_ = bar_item;
    ClearLists();
    track.changed = true;
  } else if (bar_item < 0 && !open_ && hovered_bar_ >= 0) {
    hovered_bar_ = -1;
    track.changed = true;
  }
  const std::vector<MenuListLayout> lists = OpenLists();
  if (lists.empty()) return track;
  for (int level = static_cast<int>(lists.size()) - 1; level >= 0; --level) {
    const MenuListLayout& list = lists[static_cast<std::size_t>(level)];
    if (!Inside(list.bounds, x, y)) continue;
    const int entry = list.ItemAt(x, y);
    int& hover = hover_[static_cast<std::size_t>(level)];
    if (entry != hover) {
      hover = entry;
      for (int deeper = level + 1; deeper < kListLevels; ++deeper) {
        hover_[static_cast<std::size_t>(deeper)] = -1;
      }
      track.changed = true;
    }
    return track;
  }
  // Outside every list: the innermost list loses its hover; the entries that opened it keep
  // theirs so that it stays open.
  int& innermost = hover_[lists.size() - 1];
  if (innermost >= 0) {
    innermost = -1;
    track.changed = true;
  }
  return track;
}

MenuRelease MenuController::CheckMenuInteraction(int x, int y) {
  MenuRelease release;
  if (hovered_bar_ < 0) {
    if (!popup_ || hover_[0] < 0) {
      ExitMenu();
      return release;
    }
    const std::vector<MenuListLayout> lists = OpenLists();
    if (lists.empty() || !Inside(lists[0].bounds, x, y)) {
      ExitMenu();
      release.result = 1;
      return release;
    }
    MenuItem& entry = model_.popup()[hover_[0]];
    release.result = 2;
    if (!MenuModel::Actionable(entry)) return release;
    ExitMenu();
    model_.Click(entry);
    release.command = &entry;
    release.reset_pointer = true;
    return release;
  }

  popup_.reset();
  MenuItem& top = (*current_)[hovered_bar_];
  if (!open_) {
    if (!top.HasItems()) {
      // A bar item without a list (the editor's menu) is a command of its own.
      if (!MenuModel::Actionable(top)) return release;
      ExitMenu();
      model_.Click(top);
      release.result = 2;
      release.command = &top;
      release.reset_pointer = true;
      return release;
    }
    open_ = true;
    ClearLists();
    release.play_sound = true;
    return release;
  }

  // A click on the open menu's own title closes it, as a title bar does; the pointer still
  // rests on that title, so the next click there opens it again without a move in between.
  if (bar_.ItemAt(current_, x, y) == hovered_bar_) {
    open_ = false;
    ClearLists();
    release.result = 2;
    return release;
  }
  const std::vector<MenuListLayout> lists = OpenLists();
  const bool inside = std::any_of(lists.begin(), lists.end(), [x, y](const MenuListLayout& l) {
    return Inside(l.bounds, x, y);
  });
  if (!inside) {
    ExitMenu();
    release.result = 1;
    return release;
  }
  release.result = 2;
  MenuItem* entry = nullptr;
  for (std::size_t level = 0; level < lists.size(); ++level) {
    if (hover_[level] >= 0) entry = &(*lists[level].menu)[hover_[level]];
  }
  if (entry == nullptr || !MenuModel::Actionable(*entry)) return release;
  ExitMenu();
  model_.Click(*entry);
  release.command = entry;
  release.reset_pointer = true;
  return release;
}

}  // namespace mizuto::ui
