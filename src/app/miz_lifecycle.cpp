// TMz: creation, first paint, close request and close event.
#include "app/miz.h"

namespace mizuto::app {

TMz::TMz(Host& host) : host_(host) { CreateDX(); }

TMz::~TMz() = default;

void TMz::CreateDX() {
  started_ = false;
  game_mode_ = core::GameMode::kStartUp;
}

void TMz::FormPaint() {
  if (started_) {
    Render();
    return;
  }
  started_ = true;
  splash_.Build();
  host_.EnableClock(true);
  host_.EnableFrameTimer(true, platform::FrameTimerMode::kIdle);
  game_mode_ = core::GameMode::kNoGame;
  Render();
}

void TMz::RequestClose() {
  if (closing_) return;
  FormClose();
}

void TMz::FormClose() {
  closing_ = true;
  game_mode_ = core::GameMode::kClosing;
  host_.EnableFrameTimer(false, platform::FrameTimerMode::kIdle);
  host_.EnableClock(false);
  host_.Quit(0);
}

void TMz::OnClockTick() {
  if (!started_) return;
  ++clock_ticks_;
}

void TMz::OnResize(int /*width*/, int /*height*/) { Render(); }

}  // namespace mizuto::app
