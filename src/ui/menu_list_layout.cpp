// Row and column placement of open menu lists.
#include "ui/menu_list_layout.h"

#include <algorithm>

namespace mizuto::ui {

// Returns the first entry whose rectangle holds the point; bounds are half-open, so a point on a
// shared edge belongs to the lower row or the right-hand column.
int MenuListLayout::ItemAt(int x, int y) const {
  for (const MenuListEntry& e : entries) {
    if (x >= e.rect.x && x < e.rect.x + e.rect.width && y >= e.rect.y &&
        y < e.rect.y + e.rect.height) {
      return e.index;
    }
  }
  return -1;
}

// Linear lookup by the item's index in the menu; a hidden item, -1, or any index with no entry
// gives null.
const MenuListEntry* MenuListLayout::Entry(int index) const {
  for (const MenuListEntry& e : entries) {
    if (e.index == index) return &e;
  }
  return nullptr;
}

// The caption keeps its "&" here. For example, "&Open" with children gives " &Open  >", and
// without children " &Open  ".
std::string MenuRowText(const MenuItem& item) {
  std::string text(1, ' ');
  text += item.caption;
  text += item.HasItems() ? "  >" : "  ";
  return text;
}

// Separators do not count toward the widest row. A menu with nothing shown, or only separators, is
// still kMenuListExtraWidth (19) wide.
int MenuListWidth(const MenuItem& menu, const TextStyle& style, const TextWidth& width) {
  int widest = 0;
  for (int i : menu.ShownItems()) {
    if (!menu[i].IsSeparator()) widest = std::max(widest, width(MenuRowText(menu[i]), style));
  }
  return widest + kMenuListExtraWidth;
}

MenuListLayout LayoutMenuList(MenuItem& menu, int x, int y, int list_width, int client_height) {
  MenuListLayout layout;
  layout.menu = &menu;
  layout.column_width = list_width;
  // Example: with client_height 600 and y 20, limit is 583 and (583 - 20) / 17 gives 33 rows per
  // column; a list opened below the limit still gets 1 row.
  const int limit = client_height - kMenuRowHeight;
  layout.rows_per_column = std::max(1, (limit - y) / kMenuRowHeight);
  const std::vector<int> shown = menu.ShownItems();
  const int count = static_cast<int>(shown.size());
  // Items flow down a column, then on to the next column to the right. With 33 rows, shown item 35
  // lands in column 1, row 2, at x + list_width and y + 34.
  for (int n = 0; n < count; ++n) {
    const int column = n / layout.rows_per_column;
    const int row = n % layout.rows_per_column;
    layout.entries.push_back(
        {shown[static_cast<std::size_t>(n)],
         {x + column * list_width, y + row * kMenuRowHeight, list_width, kMenuRowHeight}});
  }
  // The number of columns is count divided by rows, rounded up. Example: 40 items at 33 rows give
  // 2 columns, and rows = min(40, 33) = 33, so bounds are 2 * list_width by 561. An empty menu
  // gives zero-sized bounds.
  const int columns = count == 0 ? 0 : (count - 1) / layout.rows_per_column + 1;
  const int rows = std::min(count, layout.rows_per_column);
  layout.bounds = {x, y, columns * list_width, rows * kMenuRowHeight};
  return layout;
}

}  // namespace mizuto::ui
