// The board's own motion through the program: the fade-in of every new game and the removed pair
// with "Enable Animations" on and off.
#include <gtest/gtest.h>

#include "support/headless_app.h"
#include "support/test_layouts.h"

namespace mizuto::testing {
namespace {

using persist::MenuFlag;

// Each test starts with the four-tile layout written into the Layouts folder before Start, so the
// program lists it among its layouts.
class BoardMotionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFourFreeTilesLayout(app_.program_folder() / "Layouts" / "Four Corners.lay");
    app_.Start();
  }
  app::TMz& form() { return app_.form(); }
  const render::BoardFade& fade() { return form().board_view().scene().fade; }
  void StartFourCorners() {
    form().settings().animation.type = 1;  // Classic: 151 frames at the Normal speed
    // The layout is found by name among the layouts the program listed at start.
    form().LoadLayoutClick(form().layouts().Find("Four Corners"));
    ASSERT_EQ(form().game_mode(), core::GameMode::kSolitaire);
    app_.AdvanceMs(50);  // a frame builds the tile geometry
  }
  // An ASSERT failure here returns only from this helper, and the test goes on with its next step.
  void ClickTile(int tile) {
    int x = 0;
    int y = 0;
    ASSERT_TRUE(form().board_view().FaceCentre(tile, &x, &y));
    app_.Click(x, y);
  }

  HeadlessApp app_;
};

// Each case checks three points in time: still hidden, part-way, and over. In the first case that
// is 700 ms, then 700 + 900 = 1600 ms part-way, then 1600 + 1000 = 2600 ms, past 2500.
TEST_F(BoardMotionTest, EveryNewGameFadesTheBoardInAtTheSpeedOfItsEffect) {
  const struct {
    bool cube_mapping;  // the "Special Effects" item: "None" or "Cube Mapping"
    int hidden_ms;      // still invisible after this time
    int shown_ms;       // fully shown after this time
  } cases[] = {{false, 700, 2500}, {true, 1500, 4900}};
  for (const auto& c : cases) {
    // The effect is set before the new game is started, and that game's fade is then measured.
    form().settings().flags[MenuFlag::kCubeMap] = c.cube_mapping;
    form().RandomSolitaireGame1Click();
    EXPECT_TRUE(fade().Fading());
    EXPECT_EQ(fade().Alpha(), 0.0f);
    app_.AdvanceMs(static_cast<uint32_t>(c.hidden_ms));
    EXPECT_EQ(fade().Alpha(), 0.0f) << "nothing shows at first";
    // Half the span between hidden and shown lands inside the fade, e.g. (4900 - 1500) / 2 = 1700
    // ms in the cube-mapping case.
    app_.AdvanceMs(static_cast<uint32_t>((c.shown_ms - c.hidden_ms) / 2));
    EXPECT_GT(fade().Alpha(), 0.0f);
    EXPECT_LT(fade().Alpha(), 1.0f);
    // The second half plus 100 ms ends past shown_ms, e.g. 3200 + 1800 = 5000 ms against 4900.
    app_.AdvanceMs(static_cast<uint32_t>((c.shown_ms - c.hidden_ms) / 2 + 100));
    EXPECT_FALSE(fade().Fading()) << "the fade is over and blending is off again";
  }
}

TEST_F(BoardMotionTest, BumpMappingEmbossShowsTheBoardAtOnce) {
  form().settings().flags[MenuFlag::kEmboss] = true;
  form().RandomSolitaireGame1Click();
  app_.AdvanceMs(50);
  // With emboss on, a single frame after the new game already finds no fade running.
  EXPECT_FALSE(fade().Fading());
}

TEST_F(BoardMotionTest, WithAnimationsOffARemovedPairLeavesTheBoardAtOnce) {
  form().settings().flags[MenuFlag::kAnimations3D] = false;
  StartFourCorners();
  ClickTile(1);
  ClickTile(2);
  // Tiles 1 and 2 make a pair, and of the four tiles two are left, so the pair was taken.
  ASSERT_EQ(form().solitaire().board.tiles_left, 2);
  EXPECT_FALSE(form().solitaire().animation.active);
  app_.AdvanceMs(50);
  EXPECT_FALSE(form().solitaire().animation.active) << "nothing of the pair is drawn";
}

TEST_F(BoardMotionTest, AnimationsSwitchedOffWhileAPairFliesEndItAtTheNextFrame) {
  StartFourCorners();
  ClickTile(1);
  ClickTile(2);
  ASSERT_TRUE(form().solitaire().animation.active);
  // 200 ms is well inside the pair's flight, so the animation must still be running before the
  // flag is cleared.
  app_.AdvanceMs(200);
  ASSERT_TRUE(form().solitaire().animation.active) << "a pair flies for 151 frames of 1/83 s";
  form().settings().flags[MenuFlag::kAnimations3D] = false;
  app_.AdvanceMs(50);
  EXPECT_FALSE(form().solitaire().animation.active);
}

TEST_F(BoardMotionTest, WithAnimationsOnARemovedPairFliesForItsLength) {
  StartFourCorners();
  ClickTile(1);
  ClickTile(2);
  ASSERT_TRUE(form().solitaire().animation.active);
  // 1700 ms is still under the 151 / 83 ≈ 1.819 s of flight, while the next 200 ms takes the total
  // to 1900 ms, past it.
  app_.AdvanceMs(1700);
  EXPECT_TRUE(form().solitaire().animation.active);
  app_.AdvanceMs(200);  // 151 frames of 1/83 s: 1.82 s
  EXPECT_FALSE(form().solitaire().animation.active);
}

}  // namespace
}  // namespace mizuto::testing
