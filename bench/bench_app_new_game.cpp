// "New" as the player sees it: from the command to the end of the frame that shows the new
// 144-tile board, the whole program (deal, status, side panel, board, bars) headless on a hidden
// 1024 x 768 GL window, finished on the GPU.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "support/headless_app.h"
#include "support/offscreen_renderer.h"

namespace {

using namespace mizuto;

void NewGameToFrame(benchmark::State& state, bool go_3d) {
  testing::OffscreenRenderer window(1024, 768);
  if (!window.Ok()) {
    state.SkipWithError(window.Error().c_str());
    return;
  }
  window.painter().UseCanvas();
  testing::HeadlessApp app;
  app.host().set_painter(&window.painter());
  app.Start();
  app::TMz& form = app.form();
  form.LoadLayoutClick(form.layouts().Find("pagoda144"));
  if (go_3d != form.settings().view3d.go_3d) form.RunCommand("Go3DClick");
  app.AdvanceMs(500);
  for (auto _ : state) {
    form.RunCommand("NewClick");
    form.OnFrame();
    window.painter().FinishFrame();
    glFinish();
    state.PauseTiming();
    // The next "New" comes a moment later, as a player's would.
    app.AdvanceMs(100);
    state.ResumeTiming();
  }
}

void BM_NewGameToFrame2D(benchmark::State& state) {
  NewGameToFrame(state, false);
}
void BM_NewGameToFrame3D(benchmark::State& state) {
  NewGameToFrame(state, true);
}
BENCHMARK(BM_NewGameToFrame2D)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NewGameToFrame3D)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
