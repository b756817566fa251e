// TMz: the frame, until the board scene takes over.
#include "app/miz.h"

namespace mizuto::app {

void TMz::OnFrame() { Render(); }

void TMz::Render() {
  render::ScreenPainter* painter = host_.painter();
  if (!painter || !started_) return;
  int width = 0;
  int height = 0;
  host_.ClientSize(&width, &height);
  if (splash_revision_ != splash_.revision()) {
    splash_texture_.Upload(splash_.picture());
    splash_revision_ = splash_.revision();
  }
  painter->BeginFrame(width, height, ui::kBlack);
  const ui::Rect area = splash_.Placement(width, height);
  painter->Draw(splash_texture_, area);
  host_.Present();
  ++frames_drawn_;
}

}  // namespace mizuto::app
