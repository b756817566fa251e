// A frame that moves only a grid game's pieces redraws only its grid: the screen it leaves must be
// the one a whole frame draws. Needs the renderer, so this runs with a GL context under Xvfb.
#include <gtest/gtest.h>

#include <cstdint>

#include "games/hashira/hashira_game.h"
#include "support/headless_app.h"
#include "support/offscreen_renderer.h"
#include "support/picture_compare.h"

namespace mizuto::testing {
namespace {

TEST(PieceFrameTest, AFrameOfTheFallAloneLeavesTheScreenAWholeFrameWouldDraw) {
  OffscreenRenderer window(1024, 768);
  ASSERT_TRUE(window.Ok()) << window.Error();
  ASSERT_TRUE(window.painter().UseCanvas());
  HeadlessApp app;
  app.host().set_painter(&window.painter());
  app.Start();
  app::TMz& form = app.form();
  ASSERT_TRUE(form.RunCommand("DevOziduColumnsClick"));
  app.AdvanceMs(300);
  const auto& well = static_cast<const games::Hashira&>(form.game()).well();
  ASSERT_EQ(well.tiles().size(), 3u) << "a column has entered";
  platform::FakeClock& clock = app.host().fake_clock();

  // Whole frames, each followed by one of the fall alone a while later, as the column falls
  // down the well: each must leave the screen the whole frame of the same moment draws.
  const ui::Rect screen{0, 0, 1024, 768};
  int compared = 0;
  for (int round = 0; round < 16; ++round) {
    form.Redraw();
    clock.AdvanceUs(1);
    form.OnFrame();
    window.painter().FinishFrame();
    const std::uint64_t piece_frames = form.piece_frames();
    clock.AdvanceMs(800);
    form.OnFrame();
    window.painter().FinishFrame();
    // A landing may change the texts beside the well: that frame is whole.
    if (form.piece_frames() != piece_frames + 1) continue;
    const ui::Picture pieces_only = window.Capture();
    form.Redraw();
    clock.AdvanceUs(1);
    form.OnFrame();
    window.painter().FinishFrame();
    const ui::Picture whole = window.Capture();
    ++compared;
    // The whole frame comes a microsecond later: the column has moved by a hair.
    EXPECT_EQ(PixelsBeyond(pieces_only, whole, screen, 2), 0)
        << "round " << round << ": the column where it was or where it is differs";
  }
  EXPECT_GE(compared, 10) << "the fall ran alone in most rounds";
}

}  // namespace
}  // namespace mizuto::testing
