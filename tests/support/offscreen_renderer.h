// Render-test helper: a hidden window with a GL context whose back buffer tests read back.
#pragma once

#include <memory>
#include <string>

#include "platform/window.h"
#include "render/screen_painter.h"

namespace mizuto::testing {

class OffscreenRenderer {
 public:
  OffscreenRenderer(int width, int height);
  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }
  int width() const { return width_; }
  int height() const { return height_; }
  render::ScreenPainter& painter() { return *painter_; }
  // The pixels drawn so far in this frame.
  ui::Picture Capture() const { return painter_->ReadBack(); }
  // A new GL context in place of the old one, with a new painter; null when it failed. Every
  // GL object of the old context must have been released.
  render::ScreenPainter* RecreateContext();

 private:
  int width_;
  int height_;
  std::unique_ptr<platform::Window> window_;
  std::unique_ptr<render::ScreenPainter> painter_ = std::make_unique<render::ScreenPainter>();
  std::string error_;
};

}  // namespace mizuto::testing
