// Whole 3D frames of the full 144-tile board at 1024 x 768 with every effect on ("Enable all
// effects (Nice)": textured sides, shadows, highlight, 128-pixel faces), a special effect, a 3D
// background and the spark pool full; and the same with the ten rockets of the fireworks.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <string>

#include "bench_boards.h"
#include "bench_window.h"
#include "core/deal.h"
#include "core/layout_file.h"
#include "render/background_renderer.h"
#include "render/board_effects.h"
#include "render/board_renderer.h"
#include "render/screen_painter.h"
#include "render/test_tile_set.h"

namespace {

using namespace mizuto;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

using bench::Pagoda;

// A picture with some detail, standing in for the theme's background and the effect pictures.
ui::Picture Pattern(int side) {
  ui::Picture p(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) p.SetPixel(x, y, ui::Rgb(x * 7, (x ^ y) * 3, y * 5));
  }
  return p;
}

struct Device {
  std::unique_ptr<platform::Window> window;
  render::ScreenPainter painter;
  render::BoardRenderer renderer;
  render::BackgroundRenderer background;
  render::BoardEffects effects;
  std::string error;

  Device() {
    window = bench::HiddenWindow(kWidth, kHeight, &error);
    if (!window) return;
    if (!painter.Init(&error) || !renderer.Init(&error) || !background.Init(&error) ||
        !effects.InitRenderer(&error)) {
      return;
    }
    render::FaceTextureOptions faces;
    faces.high_resolution = true;
    renderer.SetTileSet(render::MakeTestTileSet(), faces);
    renderer.SetBorderPictures(Pattern(64), Pattern(64));
    renderer.SetEffectPictures(Pattern(128), Pattern(128));
    renderer.SetCubeMapBackground(Pattern(256));
    background.SetPicture(Pattern(256), 512);
    background.SetSkyBox(
        {Pattern(512), Pattern(512), Pattern(512), Pattern(512), Pattern(512), Pattern(512)});
  }
};

Device& TheDevice() {
  static Device device;
  return device;
}

// Arguments: the special effect, the background type (their enum values) and the tile model
// (1 simple cubes, else the rounded model's resolution); fireworks or not.
void Frame(benchmark::State& state, bool fireworks) {
  Device& device = TheDevice();
  if (!device.error.empty()) {
    state.SkipWithError(device.error.c_str());
    return;
  }
  const auto effect = static_cast<render::SpecialEffect>(state.range(0));
  const auto background = static_cast<render::BackgroundType>(state.range(1));
  render::BoardScene scene;
  scene.SetGameArea({0, 0, kWidth, kHeight});
  const int model = static_cast<int>(state.range(2));
  scene.SetView({true, false, model, false});
  scene.RebuildTiles(Pagoda());
  render::RenderOptions options = render::EnableAllEffects({});
  options.effect = effect;
  render::BoardLook look;
  render::ApplyRenderOptions(options, look);
  render::BoardMarks marks;
  marks.highlighted = {scene.Pick({kWidth / 2.0f, kHeight / 2.0f}), 0};
  render::SceneFrame frame;
  frame.game_running = true;
  double now_ms = 0.0;
  if (fireworks) device.effects.LaunchFireworks(10, now_ms);
  for (auto _ : state) {
    // The pool is kept full: the worst a run of removals can throw.
    device.effects.Emit({0.0f, 0.0f, 0.0f}, 249);
    now_ms += 1000.0 / 60.0;
    look.time_ms = now_ms;
    scene.FrameMove(frame, Pagoda(), nullptr);
    device.painter.BeginFrame(kWidth, kHeight, ui::Rgb(0, 40, 90));
    device.background.Draw(background, scene.transforms(), scene.area(), kHeight);
    device.renderer.Render(scene, Pagoda(), marks, look, nullptr, kWidth, kHeight);
    device.effects.Frame(1000.0f / 60.0f / (1000.0f / 83.0f), now_ms,
                         scene.transforms().WorldViewProjection(), scene.area(), kWidth, kHeight);
    glFinish();
  }
  device.effects.fireworks().Stop();
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_FrameAllEffects(benchmark::State& state) {
  Frame(state, false);
}
void BM_FrameAllEffectsFireworks(benchmark::State& state) {
  Frame(state, true);
}

constexpr int kSkyBox = static_cast<int>(render::BackgroundType::kSkyBox);
constexpr int kSphere = static_cast<int>(render::BackgroundType::kSphere);
constexpr int kNormal = static_cast<int>(render::BackgroundType::kNormal);
constexpr int kCube = static_cast<int>(render::BackgroundType::kCube);

BENCHMARK(BM_FrameAllEffects)
    ->ArgNames({"effect", "background", "model"})
    ->Args({0, kNormal, 1})
    ->Args({2, kSkyBox, 1})
    ->Args({3, kSkyBox, 1})
    ->Args({4, kSphere, 1})
    ->Args({1, kCube, 5})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_FrameAllEffectsFireworks)
    ->ArgNames({"effect", "background", "model"})
    ->Args({3, kSkyBox, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
