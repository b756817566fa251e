// The drawn window chrome of the main form: caption, menu bar and lists, toolbar, status bar,
// their screen areas and their textures. The form routes input here first. The bars and menus
// are laid out in interface units and drawn at the interface scale.
#pragma once

#include <cstdint>

#include "render/screen_painter.h"
#include "render/screen_texture.h"
#include "ui/caption_bar.h"
#include "ui/interface_scale.h"
#include "ui/menu_controller.h"
#include "ui/menu_model.h"
#include "ui/menu_overlay.h"
#include "ui/screen_rects.h"
#include "ui/status_bar.h"
#include "ui/toolbar.h"

namespace mizuto::app {

class InterfaceBars {
 public:
  InterfaceBars();

  ui::MenuModel& menus() { return menus_; }
  ui::MenuController& menu_ui() { return menu_ui_; }
  ui::Toolbar& toolbar() { return toolbar_; }
  ui::CaptionBar& caption() { return caption_; }
  ui::StatusBar& status_bar() { return status_bar_; }
  // The areas in client pixels, and in the units the bars are laid out and hit in.
  const ui::ScreenRects& rects() const { return rects_; }
  const ui::ScreenRects& unit_rects() const { return unit_rects_; }
  const ui::InterfaceScale& scale() const { return scale_; }
  // A client point in the units of the bars and menus.
  ui::Point ToUnits(int x, int y) const { return scale_.ToUnits(x, y); }

  // CalcScreenRects for the client size (pixels) and the current view options, at this scale.
  void Layout(int width, int height, bool full_screen, ui::InterfaceScale scale = {});
  // Paints what changed and draws every bar over the frame, then the open lists over them.
  void DrawBars(render::ScreenPainter& painter, const ui::StatusValues& status,
                const ui::Picture* skin);
  void DrawMenuLists(render::ScreenPainter& painter, const ui::Picture* skin,
                     bool cool_menu_shadow);
  // The bars' textures go before their GL context; the next frame uploads them again.
  void ReleaseTextures();

 private:
  struct BarTexture {
    render::ScreenTexture texture;
    std::uint64_t revision = ~std::uint64_t{0};
    void Refresh(const ui::Picture& picture, std::uint64_t picture_revision);
  };
  // Draws a bar's picture, all its pixels, with its top-left corner at the client pixel of
  // its area's corner.
  void DrawBar(render::ScreenPainter& painter, const BarTexture& bar, const ui::Picture& picture,
               const ui::Rect& unit_area) const;

  ui::MenuModel menus_;
  ui::MenuController menu_ui_{menus_};
  ui::Toolbar toolbar_;
  ui::CaptionBar caption_;
  ui::StatusBar status_bar_;
  ui::MenuOverlay overlay_;
  ui::InterfaceScale scale_;
  ui::ScreenRects unit_rects_;
  ui::ScreenRects rects_;
  BarTexture caption_texture_;
  BarTexture menu_texture_;
  BarTexture toolbar_texture_;
  BarTexture status_texture_;
  BarTexture overlay_texture_;
};

}  // namespace mizuto::app
