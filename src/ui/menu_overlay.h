// The open drop-downs, submenus or popup painted into one picture laid over the game surface.
#pragma once

#include <vector>

#include "ui/bar_cache.h"
#include "ui/bar_text.h"
#include "ui/menu_list_layout.h"
#include "ui/menu_model.h"

namespace mizuto::ui {

class MenuController;

inline constexpr int kMenuShadowWidth = 10;
inline constexpr int kMenuShadowGap = 2;
inline constexpr int kMenuShadowInset = 10;
// The shadow subtracts this much from each colour channel of what lies under it.
inline constexpr int kMenuShadowAmount = 85;

// Client rectangles of the "Cool Menu Shadow" bands of a list: under it and to its right.
std::vector<Rect> MenuShadowBands(const Rect& list);

// kSubtract darkens what target already holds (painting straight onto the surface);
// kTranslucent lays black at the alpha that darkens mid-tones about as much (an overlay
// cannot subtract from the surface under it).
enum class MenuShadow { kNone, kSubtract, kTranslucent };

// Paints the lists onto target, whose top-left corner is client point (origin_x, origin_y).
// hovered holds each list's hovered entry (-1 none).
void PaintMenuLists(Picture& target, int origin_x, int origin_y,
                    const std::vector<MenuListLayout>& lists, const std::vector<int>& hovered,
                    const MenuModel& model, const TextStyle& style, const Picture* skin,
                    MenuShadow shadow);

class MenuOverlay {
 public:
  // DrawMenu's painting part: repaints when the open lists or their entries changed; the
  // shadow is translucent. Returns true on repaint.
  bool DrawMenu(const MenuController& menus, const Picture* skin, bool cool_shadow);
  void Invalidate() { cache_.Invalidate(); }
  // Pixels to the unit of its picture, as the interface is shown.
  void set_scale(double scale) { cache_.set_scale(scale); }

  // False while no list is open; then nothing is to be drawn.
  bool visible() const { return visible_; }
  // Client position of the picture's top-left corner.
  int x() const { return x_; }
  int y() const { return y_; }
  const Picture& picture() const { return cache_.picture(); }
  std::uint64_t revision() const { return cache_.revision(); }

 private:
  BarCache cache_;
  bool visible_ = false;
  int x_ = 0;
  int y_ = 0;
};

}  // namespace mizuto::ui
