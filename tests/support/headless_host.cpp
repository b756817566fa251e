// Fake-clock host: time moves only in Advance().
#include "support/headless_host.h"

#include <algorithm>

#include "platform/main_loop.h"

namespace mizuto::testing {

void HeadlessHost::EnableClock(bool on) {
  // Turning the clock on starts its rhythm from now, so no backlog of beats fires at once.
  if (on && !clock_on_) last_beat_ms_ = clock_.TickCount();
  clock_on_ = on;
}

void HeadlessHost::Beat(platform::AppHandler& handler) {
  const uint32_t now = clock_.TickCount();
  // The signed difference survives 32-bit tick wraparound; zero or less means the next tick is
  // due, counted in ticks_fired_, otherwise in beats_rested_.
  if (static_cast<int32_t>(platform::NextTickAt(last_beat_ms_, now, handler.ClockRestMs()) - now) <=
      0) {
    ++ticks_fired_;
    handler.OnClockTick();
  } else {
    ++beats_rested_;
  }
  // The rhythm restarts from this beat whether or not a tick fired.
  last_beat_ms_ = now;
  if (frames_on_ && handler.FrameDue()) handler.OnFrame();
}

void HeadlessHost::Advance(platform::AppHandler& handler, uint32_t ms) {
  constexpr uint32_t kBeat = platform::MainLoop::kClockIntervalMs;
  // Time moved behind our back (a dialog held the loop): like the real loop, a beat now and the
  // rhythm resumed from here.
  if (clock_on_ && static_cast<int32_t>(clock_.TickCount() - last_beat_ms_) >= int32_t{kBeat}) {
    Beat(handler);
  }
  const uint32_t end = clock_.TickCount() + ms;
  while (static_cast<int32_t>(end - clock_.TickCount()) > 0) {
    uint32_t step = end - clock_.TickCount();
    const uint32_t next_beat = last_beat_ms_ + kBeat;
    // Steps end on each beat: with the last beat at t and beat interval k, Advance of 3k stops at
    // t+k, t+2k and t+3k.
    if (clock_on_) step = std::min(step, next_beat - clock_.TickCount());
    clock_.AdvanceMs(step);
    // Audio is rendered and OnWake runs after every step, before that step's beat.
    RenderAudio();
    handler.OnWake();
    if (clock_on_ && clock_.TickCount() == next_beat) Beat(handler);
  }
}

void HeadlessHost::RenderAudio() {
  // 44.1 frames per ms: at 1000 ms, 44100 frames are due.
  const std::uint64_t due = static_cast<std::uint64_t>(clock_.TickCount()) * 441 / 10;
  if (!audio_render_) {
    // Without a renderer the count catches up, so one set later renders no backlog.
    audio_frames_ = due;
    return;
  }
  while (audio_frames_ < due) {
    // Chunks of at most 4096 frames, two interleaved values per frame.
    const int frames = static_cast<int>(std::min<std::uint64_t>(due - audio_frames_, 4096));
    const std::size_t at = audio_.size();
    audio_.resize(at + 2 * static_cast<std::size_t>(frames));
    audio_render_(audio_.data() + at, frames);
    audio_frames_ += static_cast<std::uint64_t>(frames);
  }
}

}  // namespace mizuto::testing

namespace mizuto::testing {

bool HeadlessHost::SetDisplay(int adapter, bool windowed, const platform::VideoMode& mode,
                              int samples) {
  samples_ = samples;
  if (painter_) painter_->SetSamples(samples);
  const bool known = adapter >= 0 && adapter < static_cast<int>(displays_.size());
  bool offered = false;
  if (known) {
    for (const platform::VideoMode& m : displays_[static_cast<size_t>(adapter)].modes) {
      offered = offered || m == mode;
    }
  }
  // Full screen only for a known adapter offering this exact mode, unless it is the refused mode;
  // otherwise windowed, and true only if windowed was asked on a known adapter.
  if (windowed || !known || !offered || mode == refused_mode_) {
    full_screen_ = false;
    if (known) display_ = adapter;
    return windowed && known;
  }
  display_ = adapter;
  display_mode_ = mode;
  full_screen_ = true;
  return true;
}

bool HeadlessHost::RecreateGraphics() {
  ++graphics_recreated_;
  // Without a recreate callback, success means only that no painter exists.
  if (!recreate_graphics) return painter_ == nullptr;
  painter_ = recreate_graphics();
  if (painter_) painter_->SetSamples(samples_);
  return painter_ != nullptr;
}

}  // namespace mizuto::testing
