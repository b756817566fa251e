// Hidden window: the X server (Xvfb in tests) still gives it a full back buffer.
#include "support/offscreen_renderer.h"

namespace mizuto::testing {

OffscreenRenderer::OffscreenRenderer(int width, int height) : width_(width), height_(height) {
  platform::WindowOptions options;
  options.title = "render test";
  options.width = width;
  options.height = height;
  options.hidden = true;
  window_ = std::make_unique<platform::Window>(options);
  if (!window_->Ok()) {
    error_ = window_->Error();
    return;
  }
  std::string gl_error;
  if (!painter_->Init(&gl_error)) error_ = gl_error;
}

render::ScreenPainter* OffscreenRenderer::RecreateContext() {
  painter_.reset();
  if (!window_->RecreateContext()) return nullptr;
  painter_ = std::make_unique<render::ScreenPainter>();
  std::string gl_error;
  if (!painter_->Init(&gl_error)) return nullptr;
  return painter_.get();
}

}  // namespace mizuto::testing
