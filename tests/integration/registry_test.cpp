// The registry is the one list of games: every line of it reaches the New Game menu, the command
// table and the start screen, and a game not built yet stands greyed in each.
#include "games/registry.h"

#include <gtest/gtest.h>

#include <string>

#include "support/headless_app.h"
#include "ui/dialog_welcome.h"

namespace mizuto::testing {
namespace {

TEST(RegistryTest, EveryListedGameHasItsMenuEntryCommandAndStartScreenButton) {
  HeadlessApp app(ProgramFolderWithSettings({"FirstLaunch=2"}));
  app.Start();
  app::TMz& form = app.form();
  // A game that asks first (two players) is answered with its first kind.
  app.dialogs().on_two_play = [](ui::TTwoPlay& dialog) { dialog.ChooseKind(1); };
  for (const games::RegisteredGame& entry : games::kRegisteredGames) {
    const games::Listing& listing = entry.listing;
    SCOPED_TRACE(listing.start_command);
    const bool built = entry.make != nullptr;
    ui::TWelcome* welcome = form.welcome();
    ASSERT_NE(welcome, nullptr) << "the start screen is back after each game";
    const ui::Control* button = welcome->Find(listing.button.name);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetProperty("Caption"), listing.button.caption);
    EXPECT_EQ(button->enabled(), built);
    for (const games::MenuEntry& menu_entry : listing.menu) {
      if (menu_entry.name == nullptr) continue;
      const ui::MenuItem* item = form.bars().menus().Find(menu_entry.name);
      ASSERT_NE(item, nullptr) << menu_entry.name;
      EXPECT_EQ(item->caption, menu_entry.caption);
      EXPECT_EQ(item->enabled, built) << menu_entry.name;
    }
    EXPECT_EQ(form.RunCommand(listing.start_command), built);
    if (!built) continue;
    const games::Game* game = form.games().OfCommand(listing.start_command);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(&form.game(), game);
    EXPECT_EQ(form.game_mode(), game->mode());
    ASSERT_TRUE(form.RunCommand("StopClick"));
  }
}

}  // namespace
}  // namespace mizuto::testing
