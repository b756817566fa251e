// Bars are repainted into pictures only when their content changes; each frame draws the
// uploaded textures.
#include "app/interface_bars.h"

#include <algorithm>

#include "ui/menu_view_options.h"

namespace mizuto::app {

void InterfaceBars::BarTexture::Refresh(const ui::Picture& picture,
                                        std::uint64_t picture_revision) {
  // An empty picture keeps the old texture and revision, so it is tried again on the next call.
  // The starting revision of all ones makes the first non-empty picture upload.
  if (picture_revision == revision || picture.empty()) return;
  texture.Upload(picture);
  revision = picture_revision;
}

InterfaceBars::InterfaceBars() {
  caption_.set_version("20.00");
}

void InterfaceBars::Layout(int width, int height, bool full_screen, ui::InterfaceScale scale) {
  scale_ = scale;
  // The units cover the whole client; the last one may reach past its edge.
  const int unit_width = scale.UnitsCovering(width);
  const int unit_height = scale.UnitsCovering(height);
  // The areas are computed in units from the view options the menu model gives.
  unit_rects_ = ui::CalcScreenRects(unit_width, unit_height, ui::ViewOptions(menus_, full_screen));
  // Cut at the client's edges; a hidden bar keeps its place and its length.
  const auto pixels = [&](const ui::Rect& units) {
    const ui::Rect r = scale.ToPixels(units);
    // This clips each side at the client edge and never goes below zero. For example, x 1000,
    // width 300 and client 1200 give min(1300, 1200) - 1000 = 200, while x 1300 gives -100, which
    // becomes 0.
    return ui::Rect{r.x, r.y, std::max(0, std::min(r.x + r.width, width) - r.x),
                    std::max(0, std::min(r.y + r.height, height) - r.y)};
  };
  rects_ = {pixels(unit_rects_.caption),      pixels(unit_rects_.menu),
            pixels(unit_rects_.toolbar),      pixels(unit_rects_.status),
            pixels(unit_rects_.hall_of_fame), pixels(unit_rects_.board)};
  // The bars and the overlay all get the one factor that DrawBar uses to convert their corners.
  const double factor = scale.factor();
  caption_.set_scale(factor);
  menu_ui_.bar().set_scale(factor);
  toolbar_.set_scale(factor);
  status_bar_.set_scale(factor);
  overlay_.set_scale(factor);
  // The bars receive their areas in units; only DrawBar turns a corner into pixels.
  caption_.set_area(unit_rects_.caption);
  menu_ui_.bar().set_area(unit_rects_.menu);
  menu_ui_.SetClientSize(unit_width, unit_height);
  toolbar_.set_area(unit_rects_.toolbar);
  // The toolbar layout is taken from the menus here, so in this file a view change reaches it only
  // through Layout.
  toolbar_.set_layout(ui::ToolbarLayoutOf(menus_));
  status_bar_.set_area(unit_rects_.status);
}

void InterfaceBars::DrawBar(render::ScreenPainter& painter, const BarTexture& bar,
                            const ui::Picture& picture, const ui::Rect& unit_area) const {
  // A hidden area is skipped, and so is a texture not yet uploaded, for example after
  // ReleaseTextures.
  if (unit_area.Empty() || bar.texture.empty()) return;
  // Only the corner is scaled. The size is the picture's own pixel size, so the texture is drawn
  // unstretched.
  painter.Draw(bar.texture, {scale_.ToPixels(unit_area.x), scale_.ToPixels(unit_area.y),
                             picture.pixel_width(), picture.pixel_height()});
}

void InterfaceBars::DrawBars(render::ScreenPainter& painter, const ui::StatusValues& status,
                             const ui::Picture* skin) {
  // A bar is painted and uploaded only when its clipped pixel area is not empty, but it is placed
  // by its unit area.
  if (!rects_.caption.Empty()) {
    caption_.FillDXCap(skin);
    caption_texture_.Refresh(caption_.picture(), caption_.revision());
    DrawBar(painter, caption_texture_, caption_.picture(), unit_rects_.caption);
  }
  if (!rects_.menu.Empty()) {
    menu_ui_.bar().FillDXMenu(menu_ui_.current_menu(), menu_ui_.hovered_bar(), menu_ui_.open(),
                              skin);
    menu_texture_.Refresh(menu_ui_.bar().picture(), menu_ui_.bar().revision());
    DrawBar(painter, menu_texture_, menu_ui_.bar().picture(), unit_rects_.menu);
  }
  if (!rects_.toolbar.Empty()) {
    toolbar_.FillDXTool(skin);
    toolbar_texture_.Refresh(toolbar_.picture(), toolbar_.revision());
    DrawBar(painter, toolbar_texture_, toolbar_.picture(), unit_rects_.toolbar);
  }
  if (!rects_.status.Empty()) {
    status_bar_.FillDXBar(status, skin);
    status_texture_.Refresh(status_bar_.picture(), status_bar_.revision());
    DrawBar(painter, status_texture_, status_bar_.picture(), unit_rects_.status);
  }
}

void InterfaceBars::DrawMenuLists(render::ScreenPainter& painter, const ui::Picture* skin,
                                  bool cool_menu_shadow) {
  // The overlay is painted before visibility is tested; with no list open nothing is drawn and the
  // texture is kept.
  overlay_.DrawMenu(menu_ui_, skin, cool_menu_shadow);
  if (overlay_.visible()) {
    overlay_texture_.Refresh(overlay_.picture(), overlay_.revision());
    const ui::Picture& picture = overlay_.picture();
    DrawBar(painter, overlay_texture_, picture,
            {overlay_.x(), overlay_.y(), picture.width(), picture.height()});
  }
}

void InterfaceBars::ReleaseTextures() {
  // Resetting to a default BarTexture also restores the all-ones revision, so the next Refresh
  // uploads even an unchanged picture.
  for (BarTexture* bar : {&caption_texture_, &menu_texture_, &toolbar_texture_, &status_texture_,
                          &overlay_texture_}) {
    *bar = BarTexture{};
  }
}

}  // namespace mizuto::app
