// Geometry of one open menu list: 17-pixel rows that flow into further columns.
#pragma once

#include <vector>

#include "ui/bar_text.h"
#include "ui/menu_item.h"

namespace mizuto::ui {

inline constexpr int kMenuRowHeight = 17;
// Room beside the widest text: the tick column on the left and the margin on the right.
inline constexpr int kMenuListExtraWidth = 19;
// Where the caption starts in its row.
inline constexpr int kMenuTextLeft = 16;

struct MenuListEntry {
  int index = -1;  // the item's index in its parent
  Rect rect;       // client pixels
};

struct MenuListLayout {
  MenuItem* menu = nullptr;
  std::vector<MenuListEntry> entries;  // shown items, in order
  Rect bounds;                         // all columns
  int column_width = 0;
  int rows_per_column = 0;

  // Index (in the menu) of the entry under a client point, or -1.
  int ItemAt(int x, int y) const;
  const MenuListEntry* Entry(int index) const;
};

// The text whose width sizes a list row: a space, the caption, two spaces, and ">" when the
// entry opens a list.
std::string MenuRowText(const MenuItem& item);

// Width of the list: its widest row text plus the tick and margin room.
int MenuListWidth(const MenuItem& menu, const TextStyle& style, const TextWidth& width);

// Lays out the shown items of menu from (x, y) down; a row that would pass client_height - 17
// starts a further column at the top. At least one row fits in every column.
MenuListLayout LayoutMenuList(MenuItem& menu, int x, int y, int list_width, int client_height);

}  // namespace mizuto::ui
