// Hashira played through the form with the arrow keys: the column moves and drops, the game runs
// by itself frame after frame, and a full well ends it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/layout_keys.h"
#include "games/hashira/hashira_game.h"
#include "platform/key_codes.h"
#include "support/headless_app.h"

namespace mizuto::testing {
namespace {

using core::GameMode;
namespace vk = platform::vk;

class HashiraPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_.Start();
    form().settings().flags[persist::MenuFlag::kEnableHall] = true;
    form().settings().difficulty["DifficultyHashira"] = 2;
    ASSERT_TRUE(form().RunCommand("DevOziduColumnsClick"));
    ASSERT_EQ(form().game_mode(), GameMode::kHashira);
  }
  app::TMz& form() { return app_.form(); }
  const games::hashira::Well& well() {
    return static_cast<const games::Hashira&>(form().game()).well();
  }
  // The falling column: the last three records.
  int ColumnX() { return well().tiles().back().x; }
  // The column of the well whose stack is lowest, leaving out the falling column.
  int LowestColumnX() {
    std::array<int, 6> height{};
    const auto tiles = well().tiles();
    for (std::size_t i = 0; i + 3 < tiles.size(); ++i)
      ++height[static_cast<std::size_t>(tiles[i].x / 32)];
    return static_cast<int>(std::min_element(height.begin(), height.end()) - height.begin()) * 32;
  }

  HeadlessApp app_;
};

TEST_F(HashiraPlayTest, ArrowsMoveAndDropTheColumnWhileTheGameRunsByItself) {
  EXPECT_EQ(form().status().text(), "Devozidu Hashira started.");
  EXPECT_EQ(form().layout_key(), app::kHashiraNormal);
  EXPECT_EQ(well().level(), 6) << "Normal starts at level 6";
  EXPECT_EQ(well().removed(2), 0);
  const ui::CommandStates enabled = form().EnabledCommands();
  EXPECT_FALSE(enabled.back || enabled.hint || enabled.shuffle || enabled.restart);
  app_.AdvanceMs(200);
  ASSERT_EQ(well().tiles().size(), 3u) << "a column has entered";
  EXPECT_EQ(form().score_tiles(), "") << "the status bar counts no tiles in Hashira";
  EXPECT_TRUE(form().FrameDue()) << "a game in motion is never still";
  const float before = well().tiles().back().y;
  app_.AdvanceMs(500);
  EXPECT_GT(well().tiles().back().y, before) << "the column falls by itself";

  app_.HoldKey(vk::kLeft);
  app_.AdvanceMs(50);
  app_.ReleaseKey(vk::kLeft);
  EXPECT_EQ(ColumnX(), 32);
  app_.HoldKey(vk::kRight);
  app_.AdvanceMs(50);
  app_.ReleaseKey(vk::kRight);
  app_.HoldKey(vk::kRight);
  app_.AdvanceMs(50);
  app_.ReleaseKey(vk::kRight);
  EXPECT_EQ(ColumnX(), 96);
  const std::array<int, 3> kinds = {well().tiles()[0].kind, well().tiles()[1].kind,
                                    well().tiles()[2].kind};
  app_.HoldKey(vk::kUp);
  app_.AdvanceMs(50);
  app_.ReleaseKey(vk::kUp);
  EXPECT_EQ(well().tiles()[0].kind, kinds[2]) << "the bottom kind goes to the top";

  // Down held drops the column to the floor.
  app_.HoldKey(vk::kDown);
  app_.AdvanceMs(1000);
  app_.ReleaseKey(vk::kDown);
  bool landed = false;
  for (const auto& tile : well().tiles()) landed |= tile.x == 96 && tile.y == 352;
  EXPECT_TRUE(landed);

  // Paused, the well holds still.
  form().PauseClick();
  const float paused_y = well().tiles().back().y;
  app_.AdvanceMs(1000);
  EXPECT_EQ(well().tiles().back().y, paused_y);
  form().PauseClick();
}

// A player who looks for lines: for each new column, every rotation and column is tried on a
// copy of the well, and the keys of the best one are pressed in the game. Once lines have scored,
// the player drops every column in the middle until the well is full.
struct Plan {
  int rotations = 0;
  int shift = 0;  // columns, negative to the left
};

std::uint64_t ScoreAfter(games::hashira::Well well, Plan plan, core::RandomGenerator random) {
  using games::hashira::Key;
  const auto press = [&](Key key) {
    well.KeyDown(key);
    well.Step(1.0f, 1.0, true, random);
    well.KeyUp();
    well.Step(1.0f, 1.0, true, random);
  };
  for (int i = 0; i < plan.rotations; ++i) press(Key::kRotate);
  for (int i = 0; i < std::abs(plan.shift); ++i) press(plan.shift < 0 ? Key::kLeft : Key::kRight);
  well.KeyDown(Key::kDrop);
  bool landed = false;
  for (int i = 0; i < 2000 && !well.over(); ++i) {
    landed |= well.Step(1.0f, 1.0, true, random).landed;
    if (landed && well.phase() == games::hashira::Phase::kNewColumn) break;
  }
  return well.score();
}

TEST_F(HashiraPlayTest, APlayerScoresLinesWithTheKeysThenFillsTheWellAndEntersTheHall) {
  const auto press = [this](std::uint16_t key) {
    app_.HoldKey(key);
    app_.AdvanceMs(20);
    app_.ReleaseKey(key);
    app_.AdvanceMs(20);
  };
  // On the full rules the flashing line throws sparks.
  form().board_view().ChooseDevice(app::BoardView::DeviceChoice::kHardware);
  int columns = 0;
  for (int i = 0; i < 4000 && form().game_mode() == GameMode::kHashira && well().score() == 0;
       ++i) {
    app_.AdvanceMs(20);
    if (well().phase() != games::hashira::Phase::kFalling) continue;
    ++columns;
    Plan best;
    std::uint64_t best_score = 0;
    for (int rotations = 0; rotations < 3; ++rotations) {
      for (int x = 0; x <= games::hashira::kLastColumnX; x += games::hashira::kCell) {
        const Plan plan{rotations, (x - ColumnX()) / games::hashira::kCell};
        const std::uint64_t score = ScoreAfter(well(), plan, form().random());
        if (score > best_score) best = plan, best_score = score;
      }
    }
    // With no line in reach, the column goes where it waits for the next ones: the lowest stack.
    if (best_score == 0) best.shift = (LowestColumnX() - ColumnX()) / games::hashira::kCell;
    for (int r = 0; r < best.rotations; ++r) press(platform::vk::kUp);
    for (int s = 0; s < std::abs(best.shift); ++s) press(best.shift < 0 ? vk::kLeft : vk::kRight);
    app_.HoldKey(vk::kDown);
    const std::size_t count = well().tiles().size();
    for (int t = 0; t < 400 && well().phase() == games::hashira::Phase::kFalling &&
                    well().tiles().size() == count;
         ++t)
      app_.AdvanceMs(20);
    app_.ReleaseKey(vk::kDown);
  }
  ASSERT_GT(well().score(), 0u) << "no line after " << columns << " columns";
  int sparks = form().board_view().effects().particles().Count();
  for (int i = 0; i < 50 && sparks == 0; ++i) {
    app_.AdvanceMs(20);
    sparks = form().board_view().effects().particles().Count();
  }
  EXPECT_GT(sparks, 0) << "the flashing line throws sparks";

  app_.HoldKey(vk::kDown);
  for (int i = 0; i < 2000 && form().game_mode() == GameMode::kHashira; ++i) app_.AdvanceMs(50);
  app_.ReleaseKey(vk::kDown);
  ASSERT_NE(form().game_mode(), GameMode::kHashira);
  const std::uint64_t score = well().score();
  EXPECT_EQ(app_.dialogs().game_over_kinds.back(), ui::GameOverKind::kScore);
  EXPECT_EQ(app_.dialogs().game_over_texts.back(), "Your final score is " + std::to_string(score));
  const persist::HallTable& table = form().hall().Table(app::kHashiraNormal);
  EXPECT_EQ(table[0].Time, static_cast<int>(score / 100)) << "the Hall keeps hundreds of points";
  EXPECT_EQ(table[0].Malus, well().level());
}

TEST_F(HashiraPlayTest, AFallAloneRedrawsOnlyTheWellAndAnythingElseTheWholeScreen) {
  // The status line's fade and the camera's flight change the screen at every beat; then the
  // fall runs alone.
  const auto others_rest = [this] {
    return form().status().Resting(false) && !form().board_view().Moving();
  };
  for (int beat = 0; beat < 200 && !others_rest(); ++beat) app_.AdvanceMs(50);
  ASSERT_TRUE(others_rest());
  ASSERT_TRUE(form().game().Moving());
  const std::uint64_t before = form().piece_frames();
  app_.AdvanceMs(400);
  ASSERT_GT(form().piece_frames(), before) << "frames of the fall alone draw the well alone";
  const ui::Rect part = form().last_piece_part();
  const ui::Rect board = form().bars().rects().board;
  EXPECT_EQ(ui::Intersect(part, board), part) << "inside the board";
  EXPECT_LT(std::int64_t{part.width} * part.height, std::int64_t{board.width} * board.height / 2)
      << "the well is a small share of the board";
  // A key moves the column: that frame answers an event and draws everything.
  std::uint64_t pieces = form().piece_frames();
  std::uint64_t frames = form().frames_drawn();
  app_.PressKey(vk::kLeft);
  app_.AdvanceMs(50);
  EXPECT_GT(form().frames_drawn(), frames);
  EXPECT_EQ(form().piece_frames(), pieces) << "a frame after an event is whole";

  // In the 3D view the board leans: every frame is whole.
  ASSERT_TRUE(form().RunCommand("Go3DClick"));
  app_.AdvanceMs(100);
  pieces = form().piece_frames();
  frames = form().frames_drawn();
  app_.AdvanceMs(400);
  EXPECT_GT(form().frames_drawn(), frames + 4);
  EXPECT_EQ(form().piece_frames(), pieces);
}

}  // namespace
}  // namespace mizuto::testing
