// The menu bar: the top items of the current menu side by side, and its picture.
#pragma once

#include <vector>

#include "ui/bar_cache.h"
#include "ui/bar_text.h"
#include "ui/menu_item.h"

namespace mizuto::ui {

class MenuBar {
 public:
  void set_area(const Rect& area) { area_ = area; }
  const Rect& area() const { return area_; }
  void set_font(const BarFont& font) { font_ = font; }
  const BarFont& font() const { return font_; }
  void set_text_width(TextWidth width) {
    text_width_ = std::move(width);
    widths_key_.clear();
  }
  const TextWidth& text_width() const { return text_width_; }
  // The style of the lists.
  TextStyle Style() const { return BarStyle(font_, 9); }
  // The style of the bar's items: the lists' size, smaller when the bar is too narrow for the
  // items of the menu measured last (see ItemRects).
  TextStyle ItemStyle() const { return BarStyle(font_, item_points_); }

  // The bar text of an item: a space, the caption without "&", a space.
  static std::string ItemText(const MenuItem& item);

  // Client rectangles of the shown top items of menu, by their index in menu (empty for
  // hidden ones); the bar is empty without a menu.
  std::vector<Rect> ItemRects(const MenuItem* menu) const;
  // Index in menu of the top item under a client point, or -1.
  int ItemAt(const MenuItem* menu, int x, int y) const;

  // FillDXMenu: repaints when the items, their states, the hover or the open item changed.
  bool FillDXMenu(const MenuItem* menu, int hovered, bool open, const Picture* skin);
  void Invalidate() { cache_.Invalidate(); }
  // Pixels to the unit of its picture, as the interface is shown.
  void set_scale(double scale) { cache_.set_scale(scale); }
  const Picture& picture() const { return cache_.picture(); }
  std::uint64_t revision() const { return cache_.revision(); }

 private:
  // Text widths of the top items, measured again only when their texts, the font or the bar's
  // width change: hit tests run on every pointer move. Items too wide for the bar together are
  // measured again in a smaller size, down to 6 points.
  const std::vector<int>& ItemWidths(const MenuItem& menu) const;

  Rect area_;
  BarFont font_;
  TextWidth text_width_ = MeasuredWidth;
  BarCache cache_;
  mutable std::string widths_key_;
  mutable std::vector<int> widths_;
  mutable double item_points_ = 9;
};

}  // namespace mizuto::ui
