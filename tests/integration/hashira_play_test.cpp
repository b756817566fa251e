// Hashira played through the form with the arrow keys: the column moves and drops, the game runs
// by itself frame after frame, and a full well ends it.
#include <gtest/gtest.h>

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
    form().settings().difficulty.hashira = 2;
    ASSERT_TRUE(form().RunCommand("DevOziduColumnsClick"));
    ASSERT_EQ(form().game_mode(), GameMode::kHashira);
  }
  app::TMz& form() { return app_.form(); }
  const games::hashira::Well& well() {
    return static_cast<const games::Hashira&>(form().game()).well();
  }
  // The falling column: the last three records.
  int ColumnX() { return well().tiles().back().x; }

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

TEST_F(HashiraPlayTest, ColumnsDroppedInTheMiddleFillItAndTheGameEnds) {
  app_.HoldKey(vk::kDown);
  for (int i = 0; i < 600 && form().game_mode() == GameMode::kHashira; ++i) app_.AdvanceMs(50);
  app_.ReleaseKey(vk::kDown);
  ASSERT_NE(form().game_mode(), GameMode::kHashira);
  const std::uint64_t score = well().score();
  EXPECT_EQ(app_.dialogs().game_over_kinds.back(), ui::GameOverKind::kScore);
  EXPECT_EQ(app_.dialogs().game_over_texts.back(), "Your final score is " + std::to_string(score));
  const persist::HallTable& table = form().hall().Table(app::kHashiraNormal);
  if (score >= 100) {
    EXPECT_EQ(table[0].Time, static_cast<int>(score / 100));
    EXPECT_EQ(table[0].Malus, well().level());
  }
}

}  // namespace
}  // namespace mizuto::testing
