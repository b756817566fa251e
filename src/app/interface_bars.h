// The drawn window chrome of the main form: caption, menu bar and lists, toolbar, status bar,
// their screen areas and their textures. The form routes input here first.
#pragma once

#include <cstdint>

#include "render/screen_painter.h"
#include "render/screen_texture.h"
#include "ui/caption_bar.h"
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
  const ui::ScreenRects& rects() const { return rects_; }

  // CalcScreenRects for the client size and the current view options.
  void Layout(int width, int height, bool full_screen);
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
  static void DrawBar(render::ScreenPainter& painter, const BarTexture& bar, const ui::Rect& area);

  ui::MenuModel menus_;
  ui::MenuController menu_ui_{menus_};
  ui::Toolbar toolbar_;
  ui::CaptionBar caption_;
  ui::StatusBar status_bar_;
  ui::MenuOverlay overlay_;
  ui::ScreenRects rects_;
  BarTexture caption_texture_;
  BarTexture menu_texture_;
  BarTexture toolbar_texture_;
  BarTexture status_texture_;
  BarTexture overlay_texture_;
};

}  // namespace mizuto::app
