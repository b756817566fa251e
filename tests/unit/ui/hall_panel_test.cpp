// The side panel: offsets by height, when it draws, its background, mood picture and ranks.
#include "ui/hall_panel.h"

#include <gtest/gtest.h>

#include "ui/hall_mood.h"

namespace mizuto::ui {
namespace {

using core::GameMode;

// Each case fixes the height, the game mode and the two display options, and expects one offset.
// At the same height of 500 the expected offset is 90, 10, 20 or -20 depending on the mode and the
// options, so the offset depends on more than the height.
TEST(HallPanel, OffsetFollowsHeightGameAndOptions) {
  struct Case {
    int height;
    GameMode mode;
    bool girls, current_tile;
    int offset;
  };
  const Case cases[] = {
      {467, GameMode::kSolitaire, true, false, 92},
      {568, GameMode::kSolitaire, true, true, 30},
      {500, GameMode::kSolitaire, true, false, 90},
      {500, GameMode::kSolitaire, true, true, 10},  // the preview takes the girls' place
      {500, GameMode::kClicks, true, true, 90},
      {500, GameMode::kTwoPlayer, true, false, 20},
      {500, GameMode::kRivers, false, true, 10},
      {500, GameMode::kRivers, false, false, -20},
  };
  for (const Case& c : cases) {
    HallPanelState state;
    state.height = c.height;
    state.mode = c.mode;
    state.show_girls = c.girls;
    state.show_current_tile = c.current_tile;
    // game_previews_tile is set only for Solitaire, so the Clicks case keeps 90 even with
    // show_current_tile on. That matches Solitaire with the tile preview off.
    state.game_previews_tile = c.mode == GameMode::kSolitaire;
    EXPECT_EQ(HallPanelOffset(state), c.offset) << c.height << " " << static_cast<int>(c.mode);
  }
}

// Every test starts from a 600-pixel-tall Solitaire panel that points at an empty table with key
// 1. The 8 x 8 skin is cleared to a single colour, so any pixel taken from the skin can be
// recognised in the drawn panel.
class HallPanelTest : public ::testing::Test {
 protected:
  HallPanelTest() {
    skin_ = Picture(8, 8);
    skin_.Clear(Rgb(10, 60, 110));
    state_.height = 600;
    state_.mode = GameMode::kSolitaire;
    state_.table = &table_;
    state_.table_key = 1;
  }

  bool Show(Picture& panel, const std::function<int()>& mood = nullptr) {
    // The pictures are passed by address, so a test can replace skin_, old_panel_ or moods_
    // between calls and the next Show draws with the new content.
    const HallPanelPictures pictures{&skin_, &old_panel_, &moods_};
    return ShowPanelHOF(panel, state_, pictures, mood, Untranslated);
  }

  // Whether any pixel of the area differs between two pictures.
  static bool Differs(const Picture& a, const Picture& b, const Rect& area) {
    // Stops at the first differing pixel. An area with zero width or height compares as equal.
    for (int y = area.y; y < area.y + area.height; ++y) {
      for (int x = area.x; x < area.x + area.width; ++x) {
        if (a.GetPixel(x, y) != b.GetPixel(x, y)) return true;
      }
    }
    return false;
  }

  Picture skin_;
  Picture old_panel_;
  std::vector<Picture> moods_;
  persist::HallTable table_;
  HallPanelState state_;
};

// StartUp and Closing never draw, and neither does a device that is not ready. Total immersion
// draws only while settings are loading, and NoGame still draws.
TEST_F(HallPanelTest, DrawsNothingWhenClosedOrImmersed) {
  struct Case {
    GameMode mode;
    bool ready, immersion, loading, drawn;
  };
  const Case cases[] = {
      {GameMode::kStartUp, true, false, false, false},
      {GameMode::kClosing, true, false, false, false},
      {GameMode::kSolitaire, false, false, false, false},
      {GameMode::kSolitaire, true, true, false, false},
      {GameMode::kSolitaire, true, true, true, true},
      {GameMode::kNoGame, true, false, false, true},
  };
  for (const Case& c : cases) {
    state_.mode = c.mode;
    state_.device_ready = c.ready;
    state_.total_immersion = c.immersion;
    state_.loading_settings = c.loading;
    // A new, empty Picture on each pass lets panel.empty() show whether anything was drawn into
    // it.
    Picture panel;
    EXPECT_EQ(Show(panel), c.drawn) << static_cast<int>(c.mode);
    EXPECT_EQ(panel.empty(), !c.drawn);
  }
}

// With default options the panel is kHallPanelWidth wide and state_.height tall. Column 0 is a
// dark grey edge, and the skin colour shows away from that edge.
TEST_F(HallPanelTest, BackgroundIsTheSkinOrTheOldPictureWithADarkLeftEdge) {
  Picture panel;
  ASSERT_TRUE(Show(panel));
  EXPECT_EQ(panel.width(), kHallPanelWidth);
  EXPECT_EQ(panel.height(), 600);
  EXPECT_EQ(panel.GetPixel(0, 300), Rgb(51, 51, 51));
  EXPECT_EQ(panel.GetPixel(80, 5), Rgb(10, 60, 110));

  // A 100-row old picture with a mark on its last row shows the vertical tiling. Rows 99, 199, 299
  // and 399 carry the mark, while row 499 of the 600-row panel is black, so no fifth copy is
  // drawn.
  old_panel_ = Picture(kHallPanelWidth, 100);
  old_panel_.Clear(Rgb(200, 0, 0));
  old_panel_.SetPixel(80, 99, Rgb(0, 200, 0));
  state_.old_style = true;
  state_.show_girls = false;
  ASSERT_TRUE(Show(panel));
  // Four copies at most, one under the other; black below them.
  for (int copy = 0; copy < 4; ++copy)
    EXPECT_EQ(panel.GetPixel(80, 100 * copy + 99), Rgb(0, 200, 0));
  EXPECT_EQ(panel.GetPixel(80, 499), kBlack);
}

TEST_F(HallPanelTest, MoodPictureIsChosenOnlyWhenShownAndSitsAtTheBottom) {
  Picture mood(kMoodWidth, 166);
  mood.Clear(Rgb(1, 2, 3));  // the transparent colour
  mood.FillRect({10, 100, 5, 5}, Rgb(250, 0, 250));
  // Fifteen empty mood pictures with only index 9 filled in. The chooser always answers 9 and
  // counts how often it is asked.
  moods_.assign(15, Picture());
  moods_[9] = mood;
  int asked = 0;
  auto choose = [&asked] {
    ++asked;
    return 9;
  };
  Picture panel;
  ASSERT_TRUE(Show(panel, choose));  // height 600: offset 30
  EXPECT_EQ(asked, 1);
  // The 166-row mood sits on the panel's bottom edge, starting at row 600 - 166 = 434. Its square
  // at mood rows 100 to 104 and columns 10 to 14 therefore covers pixel (12, 434 + 102).
  EXPECT_EQ(panel.GetPixel(12, 600 - 166 + 102), Rgb(250, 0, 250));
  EXPECT_EQ(panel.GetPixel(30, 600 - 166 + 20), Rgb(10, 60, 110));  // transparent part

  // The chooser is not consulted in NoGame, without girls, or when the current tile preview takes
  // the girls' place, so asked stays at 1 through these three calls.
  state_.mode = GameMode::kNoGame;
  ASSERT_TRUE(Show(panel, choose));
  state_.mode = GameMode::kSolitaire;
  state_.show_girls = false;
  ASSERT_TRUE(Show(panel, choose));
  state_.show_girls = true;
  state_.height = 500;
  state_.show_current_tile = true;  // offset 10 where the game shows the current tile
  state_.game_previews_tile = true;
  ASSERT_TRUE(Show(panel, choose));
  EXPECT_EQ(asked, 1);
}

TEST_F(HallPanelTest, RanksAreDrawnForUsedEntriesOnly) {
  state_.show_girls = false;
  Picture empty_panel;
  ASSERT_TRUE(Show(empty_panel));
  // Index 2 of the table holds rank 3.
  table_[2] = {"Ann", "d", 754, 30};  // rank 3
  Picture panel;
  ASSERT_TRUE(Show(panel));
  const int v = HallPanelOffset(state_);
  // Rank rows are 27 pixels apart and move up with the panel offset. The rank 3 band of 30 rows
  // must change, while the 26 rows of the row above it and 200 rows starting 2 rows below the band
  // must not. Column 0, the dark edge, is left out of each band.
  const int rank3 = 27 * 3 - v + 81;
  EXPECT_TRUE(Differs(panel, empty_panel, {1, rank3, kHallPanelWidth - 1, 30}));
  EXPECT_FALSE(Differs(panel, empty_panel, {1, rank3 - 27, kHallPanelWidth - 1, 26}));
  EXPECT_FALSE(Differs(panel, empty_panel, {1, rank3 + 32, kHallPanelWidth - 1, 200}));
}

TEST_F(HallPanelTest, CurrentTilePreviewIsScaledIntoItsSlot) {
  Picture panel;
  ASSERT_TRUE(Show(panel));
  // The 30-column face fills columns 17 to 76, which is 60 columns, twice its width. The four
  // pixel checks pin the left and right borders of the slot.
  Picture face(30, 38);
  face.Clear(Rgb(0, 0, 250));
  DrawCurrentTilePreview(panel, face);
  EXPECT_EQ(panel.GetPixel(17, 374), Rgb(0, 0, 250));
  EXPECT_EQ(panel.GetPixel(76, 449), Rgb(0, 0, 250));
  EXPECT_NE(panel.GetPixel(77, 449), Rgb(0, 0, 250));
  EXPECT_NE(panel.GetPixel(16, 374), Rgb(0, 0, 250));
}

}  // namespace
}  // namespace mizuto::ui
