// Benchmarks of the board on screen: whole frames of the full 144-tile board at 1024 x 768 in
// the 2D view, the 3D view with simple cubes and with high-resolution rounded models, the tile
// rebuild, the model build and picking.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <string>

#include "bench_boards.h"
#include "bench_window.h"
#include "core/deal.h"
#include "core/free_rule.h"
#include "core/layout_file.h"
#include "platform/window.h"
#include "render/board_renderer.h"
#include "render/screen_painter.h"
#include "render/test_tile_set.h"
#include "render/tile_model.h"

namespace {

using namespace mizuto;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

using bench::Pagoda;

// One hidden window with its context for the whole run; vsync off so frames are not paced.
struct Device {
  std::unique_ptr<platform::Window> window;
  render::ScreenPainter painter;
  render::BoardRenderer renderer;
  std::string error;

  Device() {
    window = bench::HiddenWindow(kWidth, kHeight, &error);
    if (!window) return;
    if (!painter.Init(&error) || !renderer.Init(&error)) return;
    renderer.SetTileSet(render::MakeTestTileSet(), {});
  }
};

Device& TheDevice() {
  static Device device;
  return device;
}

render::BoardScene SceneFor(bool go_3d, int resolution = render::kSimpleCubes) {
  render::BoardScene scene;
  scene.SetGameArea({0, 0, kWidth, kHeight});
  scene.SetView({go_3d, false, resolution, false});
  scene.RebuildTiles(Pagoda());
  return scene;
}

// A full frame: clear, frame move, board with shadows and a highlighted tile, finished on the
// GPU (glFinish), so the time is what the rasterizer really spends.
void Frame(benchmark::State& state, bool go_3d, int resolution = render::kSimpleCubes) {
  Device& device = TheDevice();
  if (!device.error.empty()) {
    state.SkipWithError(device.error.c_str());
    return;
  }
  render::BoardScene scene = SceneFor(go_3d, resolution);
  render::BoardLook look;
  look.highlight_current = true;
  render::BoardMarks marks;
  marks.highlighted = {scene.Pick({kWidth / 2.0f, kHeight / 2.0f}), 0};
  render::SceneFrame frame;
  frame.game_running = true;
  for (auto _ : state) {
    scene.FrameMove(frame, Pagoda(), nullptr);
    device.painter.BeginFrame(kWidth, kHeight, ui::Rgb(0, 40, 90));
    device.renderer.Render(scene, Pagoda(), marks, look, nullptr, kWidth, kHeight);
    glFinish();
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Frame2D(benchmark::State& state) {
  Frame(state, false);
}
void BM_Frame3DCubes(benchmark::State& state) {
  Frame(state, true);
}
// Rounded models of the chosen resolution; the second argument 0 draws them with every slice,
// 1 with the detail the tiles' size on screen can show (what the game does).
void BM_Frame3DModels(benchmark::State& state) {
  TheDevice().renderer.set_level_of_detail(state.range(1) != 0);
  Frame(state, true, static_cast<int>(state.range(0)));
  TheDevice().renderer.set_level_of_detail(true);
}
BENCHMARK(BM_Frame2D)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Frame3DCubes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Frame3DModels)
    ->ArgNames({"model", "detail"})
    ->Args({30, 0})
    ->Args({30, 1})
    ->Args({60, 0})
    ->Args({60, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A change of model or view: the shared model is built once, not per frame.
void BM_BuildTileModel(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(render::BuildTileModel(static_cast<int>(state.range(0)), true));
  }
}
BENCHMARK(BM_BuildTileModel)->Arg(5)->Arg(60)->Unit(benchmark::kMicrosecond);

// The CPU side of a board change: factors, faces, boxes, sides and shadows.
void BM_RebuildTiles(benchmark::State& state) {
  render::BoardScene scene = SceneFor(state.range(0) != 0);
  for (auto _ : state) {
    scene.RebuildTiles(Pagoda());
    benchmark::DoNotOptimize(scene.geometry().sides.data());
  }
}
BENCHMARK(BM_RebuildTiles)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Every pointer move: the topmost tile under the pointer, here a point with nothing under it
// (the longest search).
void BM_PickMiss(benchmark::State& state) {
  render::BoardScene scene = SceneFor(true);
  render::SceneFrame frame;
  scene.FrameMove(frame, Pagoda(), nullptr);
  for (auto _ : state) benchmark::DoNotOptimize(scene.Pick({3.0f, 3.0f}));
}
BENCHMARK(BM_PickMiss)->Unit(benchmark::kMicrosecond);

}  // namespace
