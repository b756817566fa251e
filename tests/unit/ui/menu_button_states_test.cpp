// Commands enabled by game mode, applied to the popup, the menu and the toolbar.
#include <gtest/gtest.h>

#include <vector>

#include "ui/button_states.h"
#include "ui/menu_model.h"
#include "ui/toolbar.h"

namespace mizuto::ui {
namespace {

using core::GameMode;

// Each row gives a game mode, what the game allows and whether a back move is available, and lists
// the ten states in the column order above. The two kSlider rows differ only in back_available,
// and only the row with it set enables back. kEditor turns every command off. kPaused keeps pause
// and stop on but not hint, and kFocusPaused turns both off.
TEST(CommandsEnabled, TheGameInPlayOffersItsCommands) {
  const games::Capabilities all{
      .back = true, .hint = true, .shuffle = true, .restart = true, .save = true};
  // With back_needs_move set, back depends on the third argument of CommandsEnabled and not on the
  // back capability alone.
  const games::Capabilities back_after_move{.back = true, .back_needs_move = true, .save = true};
  const games::Capabilities none{};
  // Columns: new, back, hint, shuffle, pause, restart, stop, save, select, 2D-3D.
  struct Case {
    GameMode mode;
    games::Capabilities game;
    bool back_available;
    CommandStates expected;
  } cases[] = {
      {GameMode::kSolitaire, all, false, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {GameMode::kMemory, none, false, {1, 0, 0, 0, 1, 0, 1, 0, 1, 1}},
      {GameMode::kSlider, back_after_move, false, {1, 0, 0, 0, 1, 0, 1, 1, 1, 1}},
      {GameMode::kSlider, back_after_move, true, {1, 1, 0, 0, 1, 0, 1, 1, 1, 1}},
      {GameMode::kEditor, none, false, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {GameMode::kNoGame, none, false, {1, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
      {GameMode::kPaused, none, false, {1, 0, 0, 0, 1, 0, 1, 0, 1, 1}},
      {GameMode::kFocusPaused, none, false, {1, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
      {GameMode::kGameOver, none, false, {1, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    // The trace is the mode times ten plus the back flag, so the two kSlider rows are told apart
    // by their last digit.
    SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.back_available);
    const CommandStates s = CommandsEnabled(c.mode, c.game, c.back_available);
    const CommandStates& e = c.expected;
    // Each field is compared on its own so that a failure names the command that differs.
    EXPECT_EQ(s.new_game, e.new_game);
    EXPECT_EQ(s.back, e.back);
    EXPECT_EQ(s.hint, e.hint);
    EXPECT_EQ(s.shuffle, e.shuffle);
    EXPECT_EQ(s.pause, e.pause);
    EXPECT_EQ(s.restart, e.restart);
    EXPECT_EQ(s.stop, e.stop);
    EXPECT_EQ(s.save_game, e.save_game);
    EXPECT_EQ(s.select, e.select);
    EXPECT_EQ(s.go_3d, e.go_3d);
  }
}

// SetButtonStates writes the computed states onto the menu entries and the matching toolbar
// buttons. Its second argument decides the mark on "Go3D1", as the checks after each call show.
TEST(SetButtonStates, BackAfterAMoveFollowsItOnPopupAndToolbar) {
  const games::Capabilities back_after_move{.back = true, .back_needs_move = true, .save = true};
  const games::Capabilities all{
      .back = true, .hint = true, .shuffle = true, .restart = true, .save = true};
  MenuModel menus;
  Toolbar toolbar;
  SetButtonStates(CommandsEnabled(GameMode::kKumika, back_after_move, false), false, menus,
                  toolbar);
  // Before any move, back is off in both the menu and on the toolbar, while stop stays on.
  EXPECT_FALSE(menus.Item("Back1").enabled);
  EXPECT_FALSE(toolbar.Enabled(ToolButton::kBack));
  EXPECT_FALSE(menus.Item("Restart1").enabled);
  EXPECT_TRUE(menus.Item("Stop1").enabled);
  // After a successful swap.
  SetButtonStates(CommandsEnabled(GameMode::kKumika, back_after_move, true), true, menus, toolbar);
  EXPECT_TRUE(menus.Item("Back1").enabled);
  EXPECT_TRUE(toolbar.Enabled(ToolButton::kBack));
  EXPECT_TRUE(menus.Checked(menus.Item("Go3D1")));
  // Buttons outside the table keep what the caller gave them.
  toolbar.SetEnabled(ToolButton::kMusic, false);
  SetButtonStates(CommandsEnabled(GameMode::kSolitaire, all, false), false, menus, toolbar);
  EXPECT_FALSE(toolbar.Enabled(ToolButton::kMusic));
  // The false second argument clears the "Go3D1" mark set by the call before.
  EXPECT_FALSE(menus.Checked(menus.Item("Go3D1")));
}

// CurrentMenu gives the editor menu in kEditor and the main menu in other modes, but null whenever
// its flag is false, whatever the mode.
TEST(CurrentMenu, EditorMenuInTheEditorNoneWithoutShowMenu) {
  MenuModel menus;
  EXPECT_EQ(CurrentMenu(GameMode::kEditor, true, menus), &menus.editor());
  EXPECT_EQ(CurrentMenu(GameMode::kSolitaire, true, menus), &menus.main());
  EXPECT_EQ(CurrentMenu(GameMode::kEditor, false, menus), nullptr);
}

}  // namespace
}  // namespace mizuto::ui
