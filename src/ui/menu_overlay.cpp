// Painting of open menu lists: rows, ticks, radio dots, separators, arrows and the shadow.
#include "ui/menu_overlay.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "ui/bar_look.h"
#include "ui/menu_controller.h"

namespace mizuto::ui {

namespace {

// The colours are packed as 0xRRGGBB, and SetColour reads them that way.
constexpr Colour kEntryText = kWhite;
constexpr Colour kDisabledText = Rgb(192, 192, 192);  // silver
constexpr int kListDarken = 40;
constexpr int kHoverLighten = 60;
// Horizontal offset of a tick or radio dot from the row's left edge.
constexpr int kTickX = 5;

struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

void SetColour(cairo_t* cr, Colour c) {
  // Each channel is shifted out and scaled to 0..1, so Rgb(192, 192, 192) becomes about 0.753 per
  // channel. Bits above the red byte are ignored.
  cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                       (c & 0xFF) / 255.0);
}

// A tick or a radio dot at kTickX in a row whose top-left corner is (x, y), over a shadow.
void DrawMark(Picture& target, int x, int y, bool radio, Colour colour) {
  Context cr(cairo_create(target.surface()));
  const double cx = x + kTickX;
  const double cy = y + kMenuRowHeight / 2.0;
  // The first pass draws black 1 pixel down and right, and the second draws the colour in place,
  // so the shadow lies under the mark.
  for (int pass = 0; pass < 2; ++pass) {
    const double d = pass == 0 ? 1 : 0;
    SetColour(cr.get(), pass == 0 ? kBlack : colour);
    if (radio) {
      cairo_arc(cr.get(), cx + 2.5 + d, cy + d, 2.5, 0, 2 * M_PI);
      cairo_fill(cr.get());
    } else {
      cairo_set_line_width(cr.get(), 1.8);
      cairo_move_to(cr.get(), cx + d, cy + d);
      // The tick runs down 3 pixels, then up 7 pixels to a point 7 to the right of where it
      // started.
      cairo_line_to(cr.get(), cx + 2.5 + d, cy + 3 + d);
      cairo_line_to(cr.get(), cx + 7 + d, cy - 4 + d);
      cairo_stroke(cr.get());
    }
  }
}

void DrawArrow(Picture& target, int right, int y, Colour colour) {
  Context cr(cairo_create(target.surface()));
  const double cy = y + kMenuRowHeight / 2.0;
  for (int pass = 0; pass < 2; ++pass) {
    const double d = pass == 0 ? 1 : 0;
    SetColour(cr.get(), pass == 0 ? kBlack : colour);
    // The filled triangle points right, with its tip 6 pixels inside the row's right edge and 8
    // pixels tall.
    cairo_move_to(cr.get(), right - 10 + d, cy - 4 + d);
    cairo_line_to(cr.get(), right - 6 + d, cy + d);
    cairo_line_to(cr.get(), right - 10 + d, cy + 4 + d);
    cairo_close_path(cr.get());
    cairo_fill(cr.get());
  }
}

void PaintEntry(Picture& target, const Rect& row, const MenuItem& item, bool hovered, bool checked,
                const TextStyle& style) {
  if (item.IsSeparator()) {
    // The separator is a dark 1-pixel line over a light one, centred in the row and inset 2 pixels
    // on each side.
    const int mid = row.y + row.height / 2;
    target.FillRect({row.x + 2, mid - 1, row.width - 4, 1}, Rgb(60, 60, 60));
    target.FillRect({row.x + 2, mid, row.width - 4, 1}, Rgb(170, 170, 170));
    return;
  }
  // Disabled entries get no hover highlight.
  if (hovered && item.enabled) target.Lighten(row, kHoverLighten);
  if (item.picture && !item.picture->empty()) {
    const Picture& pic = *item.picture;
    // The picture is clipped to the text margin and the row height, then centred vertically.
    const int w = std::min(pic.width(), kMenuTextLeft);
    const int h = std::min(pic.height(), row.height);
    target.Blend(pic, {0, 0, w, h}, row.x, row.y + (row.height - h) / 2);
  }
  const Colour colour = item.enabled ? kEntryText : kDisabledText;
  if (checked) DrawMark(target, row.x, row.y, item.radio, colour);
  DrawShadowedText(target, row.x + kMenuTextLeft, row.y + 1, " " + item.caption, style, colour, 1);
  if (item.HasItems()) DrawArrow(target, row.x + row.width, row.y, colour);
}

// Turns client coordinates into target coordinates: with origin (100, 50), a rect at (120, 60)
// lands at (20, 10).
Rect Shifted(Rect r, int dx, int dy) {
  r.x -= dx;
  r.y -= dy;
  return r;
}

}  // namespace

// For a list {0, 0, 100, 50} the right band is {102, 10, 10, 52} and the bottom band is {10, 52,
// 92, 10}. They meet at x = 102 without overlapping, so the corner is darkened once.
std::vector<Rect> MenuShadowBands(const Rect& list) {
  const int gap = kMenuShadowGap;
  const int band = kMenuShadowWidth;
  const int inset = kMenuShadowInset;
  return {
      {list.x + list.width + gap, list.y + inset, band, list.height + gap + band - inset},
      {list.x + inset, list.y + list.height + gap, list.width + gap - inset, band},
  };
}

void PaintMenuLists(Picture& target, int origin_x, int origin_y,
                    const std::vector<MenuListLayout>& lists, const std::vector<int>& hovered,
                    const MenuModel& model, const TextStyle& style, const Picture* skin,
                    MenuShadow shadow) {
  // Levels are painted in order, so each submenu is drawn over the list that opened it.
  for (std::size_t level = 0; level < lists.size(); ++level) {
    const MenuListLayout& list = lists[level];
    if (list.bounds.Empty()) continue;
    const Rect bounds = Shifted(list.bounds, origin_x, origin_y);
    for (const Rect& band : MenuShadowBands(list.bounds)) {
      const Rect r = Shifted(band, origin_x, origin_y);
      if (shadow == MenuShadow::kSubtract) target.Darken(r, kMenuShadowAmount);
      if (shadow == MenuShadow::kTranslucent) {
        // Laid over what is there: a list drawn before (a submenu's opener) darkens too.
        Picture shade(r.width, r.height, target.scale());
        // Black with kMenuShadowAmount (85) in the top byte, blended rather than copied.
        shade.Clear(static_cast<Colour>(kMenuShadowAmount) << 24);
        target.Blend(shade, shade.Bounds(), r.x, r.y);
      }
    }
    FillBar(target, bounds, skin, list.bounds.x, list.bounds.y);
    target.Darken(bounds, kListDarken);
    // A shorter hovered vector means no hover for the deeper lists.
    const int hover = level < hovered.size() ? hovered[level] : -1;
    for (const MenuListEntry& entry : list.entries) {
      const MenuItem& item = (*list.menu)[entry.index];
      PaintEntry(target, Shifted(entry.rect, origin_x, origin_y), item, entry.index == hover,
                 model.Checked(item), style);
    }
    // The frame is drawn last, so it sits over the entries' edges.
    ButtonFrame(target, bounds, false);
  }
}

bool MenuOverlay::DrawMenu(const MenuController& menus, const Picture* skin, bool cool_shadow) {
  const std::vector<MenuListLayout> lists = menus.OpenLists();
  Rect area;
  // The painted area is the union of every list, and of its shadow bands when the shadow is on.
  for (const MenuListLayout& list : lists) {
    area = Union(area, list.bounds);
    if (cool_shadow && !list.bounds.Empty()) {
      for (const Rect& band : MenuShadowBands(list.bounds)) area = Union(area, band);
    }
  }
  visible_ = !area.Empty();
  // With nothing open, the cache is left untouched.
  if (!visible_) return false;

  std::vector<int> hovered;
  // The signature holds everything that changes the pixels: skin, font family, shadow flag, each
  // list's bounds and hover, and each entry's caption and state. An equal signature skips
  // painting.
  std::string signature =
      PictureKey(skin) + '|' + menus.bar().font().family + '|' + (cool_shadow ? "s" : "") + '|';
  for (std::size_t level = 0; level < lists.size(); ++level) {
    const MenuListLayout& list = lists[level];
    hovered.push_back(menus.hovered_entry(static_cast<int>(level)));
    signature += std::to_string(list.bounds.x) + ',' + std::to_string(list.bounds.y) + ',' +
                 std::to_string(list.bounds.width) + ',' + std::to_string(list.bounds.height) +
                 ':' + std::to_string(hovered.back()) + '|';
    for (const MenuListEntry& entry : list.entries) {
      const MenuItem& item = (*list.menu)[entry.index];
      signature += item.caption;
      signature +=
          static_cast<char>(1 + (item.enabled ? 1 : 0) + (menus.model().Checked(item) ? 2 : 0) +
                            (item.HasItems() ? 4 : 0) + (item.radio ? 8 : 0));
    }
  }
  // The position is updated before the cache check, so it stays current even when no repaint
  // follows.
  x_ = area.x;
  y_ = area.y;
  if (!cache_.NeedsPaint(signature, area.width, area.height)) return false;
  Picture& p = cache_.picture();
  // Cleared first because the lists and bands do not cover the whole area, for example the gaps
  // beside the shadows.
  p.Clear(0);
  PaintMenuLists(p, x_, y_, lists, hovered, menus.model(), menus.bar().Style(), skin,
                 cool_shadow ? MenuShadow::kTranslucent : MenuShadow::kNone);
  return true;
}

}  // namespace mizuto::ui
