// Bars are repainted into pictures only when their content changes; each frame draws the
// uploaded textures.
#include "app/interface_bars.h"

#include "ui/menu_view_options.h"

namespace mizuto::app {

void InterfaceBars::BarTexture::Refresh(const ui::Picture& picture,
                                        std::uint64_t picture_revision) {
  if (picture_revision == revision || picture.empty()) return;
  texture.Upload(picture);
  revision = picture_revision;
}

InterfaceBars::InterfaceBars() {
  caption_.set_version("20.00");
}

void InterfaceBars::Layout(int width, int height, bool full_screen) {
  rects_ = ui::CalcScreenRects(width, height, ui::ViewOptions(menus_, full_screen));
  caption_.set_area(rects_.caption);
  menu_ui_.bar().set_area(rects_.menu);
  menu_ui_.SetClientSize(width, height);
  toolbar_.set_area(rects_.toolbar);
  toolbar_.set_layout(ui::ToolbarLayoutOf(menus_));
  status_bar_.set_area(rects_.status);
}

void InterfaceBars::DrawBar(render::ScreenPainter& painter, const BarTexture& bar,
                            const ui::Rect& area) {
  if (!area.Empty() && !bar.texture.empty()) painter.Draw(bar.texture, area);
}

void InterfaceBars::DrawBars(render::ScreenPainter& painter, const ui::StatusValues& status,
                             const ui::Picture* skin) {
  if (!rects_.caption.Empty()) {
    caption_.FillDXCap(skin);
    caption_texture_.Refresh(caption_.picture(), caption_.revision());
    DrawBar(painter, caption_texture_, rects_.caption);
  }
  if (!rects_.menu.Empty()) {
    menu_ui_.bar().FillDXMenu(menu_ui_.current_menu(), menu_ui_.hovered_bar(), menu_ui_.open(),
                              skin);
    menu_texture_.Refresh(menu_ui_.bar().picture(), menu_ui_.bar().revision());
    DrawBar(painter, menu_texture_, rects_.menu);
  }
  if (!rects_.toolbar.Empty()) {
    toolbar_.FillDXTool(skin);
    toolbar_texture_.Refresh(toolbar_.picture(), toolbar_.revision());
    DrawBar(painter, toolbar_texture_, rects_.toolbar);
  }
  if (!rects_.status.Empty()) {
    status_bar_.FillDXBar(status, skin);
    status_texture_.Refresh(status_bar_.picture(), status_bar_.revision());
    DrawBar(painter, status_texture_, rects_.status);
  }
}

void InterfaceBars::DrawMenuLists(render::ScreenPainter& painter, const ui::Picture* skin,
                                  bool cool_menu_shadow) {
  overlay_.DrawMenu(menu_ui_, skin, cool_menu_shadow);
  if (overlay_.visible()) {
    overlay_texture_.Refresh(overlay_.picture(), overlay_.revision());
    const ui::Picture& picture = overlay_.picture();
    DrawBar(painter, overlay_texture_,
            {overlay_.x(), overlay_.y(), picture.width(), picture.height()});
  }
}

void InterfaceBars::ReleaseTextures() {
  for (BarTexture* bar : {&caption_texture_, &menu_texture_, &toolbar_texture_, &status_texture_,
                          &overlay_texture_}) {
    *bar = BarTexture{};
  }
}

}  // namespace mizuto::app
