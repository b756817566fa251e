// The start screen's repaints: what a pointer move over a new game costs (the previews scaled
// again and every control painted), in both styles, with pictures the archive's sizes.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/key_codes.h"
#include "ui/dialog_welcome.h"
#include "ui/skin_fill.h"

namespace mizuto::ui {
namespace {

Picture Filled(int width, int height, Colour colour) {
  Picture picture(width, height);
  picture.Clear(colour);
  return picture;
}

std::shared_ptr<const WelcomePictures> Pictures() {
  auto pictures = std::make_shared<WelcomePictures>();
  pictures->frame = Filled(103, 408, Rgb(40, 16, 24));
  pictures->start_picture = Filled(495, 408, Rgb(60, 50, 90));
  pictures->logo = Filled(240, 96, Rgb(200, 40, 40));
  for (int i = 0; i < kWelcomeGames; ++i) {
    pictures->previews_2d[static_cast<std::size_t>(i)] = Filled(300, 200, Rgb(20 * i, 90, 60));
    pictures->previews_3d[static_cast<std::size_t>(i)] = Filled(300, 200, Rgb(90, 20 * i, 60));
  }
  return pictures;
}

void PointAtTheNextGame(benchmark::State& state, bool classic) {
  WelcomeSetup setup;
  setup.classic_style = classic;
  for (auto& game : setup.games) game.difficulties = {true, true, true};
  TWelcome welcome(setup, Pictures(), {}, nullptr);
  const Picture skin = Filled(64, 64, Rgb(30, 60, 120));
  FormLook look;
  look.skin = &skin;
  Picture background(kWelcomeWidth + 2, kWelcomeHeight + 2);
  welcome.PaintBackground(background, look);
  Picture dark = background;
  dark.Darken(dark.Bounds(), 40);
  Picture painted = background;
  const PaintContext context{painted, background, dark, 1, 1, look, true};
  int step = 1;
  for (auto _ : state) {
    // Back and forth along the first row, so that every turn changes the game.
    const platform::KeyEvent key{step > 0 ? platform::vk::kRight : platform::vk::kLeft, {}, false};
    welcome.KeyDown(key);
    if (welcome.current_game() == 3 || welcome.current_game() == 1) step = -step;
    painted.Copy(background, 0, 0);
    welcome.PaintControls(context);
    benchmark::DoNotOptimize(painted.data());
  }
}

void BM_WelcomeClassicPointAGame(benchmark::State& state) {
  PointAtTheNextGame(state, true);
}
void BM_WelcomeGridPointAGame(benchmark::State& state) {
  PointAtTheNextGame(state, false);
}
BENCHMARK(BM_WelcomeClassicPointAGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WelcomeGridPointAGame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mizuto::ui
