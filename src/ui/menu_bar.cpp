// Menu bar geometry and FillDXMenu.
#include "ui/menu_bar.h"

#include "ui/bar_look.h"

namespace mizuto::ui {

namespace {

constexpr Colour kBarText = Rgb(255, 218, 179);
// The system's grey-text colour.
constexpr Colour kGreyText = Rgb(128, 128, 128);
constexpr int kSkinDarken = 60;
// ItemWidths starts at this size and steps down by 0.5 until the shown items fit.
constexpr double kItemPoints = 9;
constexpr double kSmallestItemPoints = 6;

}  // namespace

// Used both for measuring and for drawing, so the painted text matches the measured widths.
std::string MenuBar::ItemText(const MenuItem& item) {
  // Appended piece by piece: GCC 12 warns falsely on " " + std::string + " ".
  std::string text(1, ' ');
  text += StripAccelerators(item.caption);
  text += ' ';
  return text;
}

const std::vector<int>& MenuBar::ItemWidths(const MenuItem& menu) const {
  // The key joins the font family, charset, bar width and every caption, with \x01 between
  // captions, so any change to them forces a new measure.
  std::string key = font_.family;
  key += std::to_string(font_.charset) + '|' + std::to_string(area_.width);
  for (int i = 0; i < menu.Count(); ++i) {
    key += '\x01';
    key += menu[i].caption;
  }
  if (key != widths_key_ || widths_.size() != static_cast<std::size_t>(menu.Count())) {
    widths_key_ = key;
    // For example, with a 300-pixel bar and shown items totalling 320 pixels at 9 points, 8.5 is
    // tried next, and so on down to 6. An unknown bar width (0 or less) stops after the first
    // pass. item_points_ keeps the last size tried.
    for (item_points_ = kItemPoints;; item_points_ -= 0.5) {
      widths_.clear();
      int total = 0;
      const TextStyle style = ItemStyle();
      for (int i = 0; i < menu.Count(); ++i) {
        // Hidden items are measured too, so widths_ stays indexed like the menu, but only shown
        // items count toward the total.
        widths_.push_back(text_width_(ItemText(menu[i]), style));
        if (menu[i].Shown()) total += widths_.back();
      }
      if (area_.width <= 0 || total <= area_.width || item_points_ <= kSmallestItemPoints) break;
    }
  }
  return widths_;
}

std::vector<Rect> MenuBar::ItemRects(const MenuItem* menu) const {
  std::vector<Rect> rects;
  if (menu == nullptr || area_.Empty()) return rects;
  const std::vector<int>& widths = ItemWidths(*menu);
  int x = area_.x;
  for (int i = 0; i < menu->Count(); ++i) {
    const MenuItem& item = (*menu)[i];
    if (!item.Shown()) {
      // An empty rect keeps the indices aligned with the menu; shown items run left to right from
      // area_.x at the full bar height, with no clipping at the right edge.
      rects.push_back({});
      continue;
    }
    const int width = widths[static_cast<std::size_t>(i)];
    rects.push_back({x, area_.y, width, area_.height});
    x += width;
  }
  return rects;
}

int MenuBar::ItemAt(const MenuItem* menu, int x, int y) const {
  const std::vector<Rect> rects = ItemRects(menu);
  for (int i = 0; i < static_cast<int>(rects.size()); ++i) {
    const Rect& r = rects[static_cast<std::size_t>(i)];
    // The edges are half-open, and a hidden item's empty rect never matches; -1 means no item.
    if (!r.Empty() && x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return i;
  }
  return -1;
}

bool MenuBar::FillDXMenu(const MenuItem* menu, int hovered, bool open, const Picture* skin) {
  if (area_.Empty()) return false;
  // The signature holds everything the painting depends on, including the bar position, which
  // offsets the skin. The size is passed to NeedsPaint separately. False means the cached picture
  // is still current.
  std::string signature = PictureKey(skin) + '|' + std::to_string(area_.x) + ',' +
                          std::to_string(area_.y) + '|' + font_.family + '|' +
                          std::to_string(font_.charset) + '|' + std::to_string(hovered) +
                          (open ? "o" : "") + '|';
  if (menu != nullptr) {
    for (int i = 0; i < menu->Count(); ++i) {
      const MenuItem& item = (*menu)[i];
      signature += item.caption;
      // Gives 1..4 (shown adds 1, enabled adds 2), so the byte never is 0 and separates captions;
      // a shown, enabled item gives 4.
      signature += static_cast<char>(1 + (item.Shown() ? 1 : 0) + (item.enabled ? 2 : 0));
    }
  }
  if (!cache_.NeedsPaint(signature, area_.width, area_.height)) return false;

  Picture& p = cache_.picture();
  FillBar(p, p.Bounds(), skin, area_.x, area_.y);
  p.Darken(p.Bounds(), kSkinDarken);
  p.FillRect({0, 0, p.width(), 1}, Rgb(102, 102, 102));
  // A bar with no menu still counts as repainted.
  if (menu == nullptr) return true;
  const std::vector<Rect> rects = ItemRects(menu);
  const TextStyle style = ItemStyle();
  for (int i = 0; i < menu->Count(); ++i) {
    Rect r = rects[static_cast<std::size_t>(i)];
    if (r.Empty()) continue;
    // Item rects are in window coordinates, and the cache picture starts at the bar's corner.
    r.x -= area_.x;
    r.y -= area_.y;
    const MenuItem& item = (*menu)[i];
    const bool is_open = open && i == hovered;
    // Only the hovered item is framed, pressed when its menu is open, and then its text also
    // shifts down and right by one pixel.
    if (i == hovered) ButtonFrame(p, r, is_open);
    const int shift = is_open ? 1 : 0;
    const Colour colour = item.enabled ? kBarText : kGreyText;
    DrawShadowedText(p, r.x + shift, r.y + 1 + shift, ItemText(item), style, colour, 1);
  }
  return true;
}

}  // namespace mizuto::ui
