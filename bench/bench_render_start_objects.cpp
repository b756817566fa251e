// Benchmarks of the start-screen objects: one frame of the four objects at 1024 x 768 (phase
// step, the four meshes drawn, finished on the GPU), and the phase step with the four matrices
// alone.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cmath>
#include <memory>
#include <string>

#include "bench_window.h"
#include "platform/window.h"
#include "render/screen_painter.h"
#include "render/start_screen_objects.h"

namespace {

using namespace mizuto;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// A closed surface of rows x columns quads: the shipped meshes have these grid sizes.
render::Mesh Sweep(int rows, int columns) {
  render::Mesh mesh;
  for (int i = 0; i <= rows; ++i) {
    for (int j = 0; j <= columns; ++j) {
      const double lat = (double(i) / rows - 0.5) * M_PI, lon = double(j) / columns * 2 * M_PI;
      const float nx = float(std::cos(lat) * std::cos(lon)), ny = float(std::sin(lat)),
                  nz = float(std::cos(lat) * std::sin(lon));
      mesh.vertices.push_back({0.9f * nx, 1.2f * ny, 0.6f * nz, nx, ny, nz, 0xFFF4EAD0, 0xFFFFFFFF,
                               float(j) / columns, float(i) / rows});
    }
  }
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) {
      const auto a = static_cast<std::uint16_t>(i * (columns + 1) + j);
      const auto b = static_cast<std::uint16_t>(a + 1);
      const auto c = static_cast<std::uint16_t>(a + columns + 1);
      const auto d = static_cast<std::uint16_t>(c + 1);
      mesh.indices.insert(mesh.indices.end(), {a, c, b, b, c, d});
    }
  }
  return mesh;
}

struct Device {
  std::unique_ptr<platform::Window> window;
  render::ScreenPainter painter;
  render::StartScreenObjects objects;
  std::string error;

  Device() {
    window = bench::HiddenWindow(kWidth, kHeight, &error);
    if (!window) return;
    if (!painter.Init(&error) || !objects.Init(&error)) return;
    // Tile, pearl, ring and star as the content generator makes them.
    objects.SetMeshes({Sweep(24, 32), Sweep(20, 28), Sweep(16, 40), Sweep(5, 6)});
    ui::Picture ivory(256, 256);
    ivory.FillRect(ivory.Bounds(), 0xFFF0E8D8);
    objects.SetTexture(ivory, true);
  }
};

// One frame behind the start screen: the frame is cleared, the objects move and are drawn.
void BM_StartObjectsFrame(benchmark::State& state) {
  static Device device;
  if (!device.error.empty()) {
    state.SkipWithError(device.error.c_str());
    return;
  }
  render::StartObjectsMotion motion;
  for (auto _ : state) {
    device.painter.BeginFrame(kWidth, kHeight, ui::Rgb(16, 40, 32));
    motion.Advance(1.0f);
    device.objects.Draw(motion, {0, 50, kWidth, kHeight - 75}, kWidth, kHeight);
    glFinish();
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StartObjectsFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The CPU's share of each frame: the phase step and the four world matrices.
void BM_StartObjectsMove(benchmark::State& state) {
  render::StartObjectsMotion motion;
  for (auto _ : state) {
    motion.Advance(1.0f);
    for (int object = 1; object <= render::kStartObjects; ++object) {
      benchmark::DoNotOptimize(motion.World(object));
    }
  }
}
BENCHMARK(BM_StartObjectsMove)->Unit(benchmark::kNanosecond);

}  // namespace
