// The layout and picture chooser through the program: it opens on the page asked for with the
// choice in use selected, and what it chooses — a layout, a background, the grid's layout, the
// editor, favourites — reaches the game.
#include <gtest/gtest.h>

#include <filesystem>

#include "persist/favourites.h"
#include "support/headless_app.h"
#include "support/test_files.h"
#include "unit/ui/recording_services.h"

namespace mizuto::testing {
namespace {

using core::GameMode;
using ui::testing::RecordingServices;

// The app is held by pointer so Restart can replace it with a new one on the same program folder.
class ChooserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = std::make_unique<HeadlessApp>();
    // Two backgrounds to choose between.
    WritePicture(app_->program_folder() / "Backgrounds" / "Dawn.jpg", 64, 48, 0xFF336699);
    WritePicture(app_->program_folder() / "Backgrounds" / "Dusk.bmp", 64, 48, 0xFF993366);
    app_->Start();
  }
  app::TMz& form() { return app_->form(); }
  // Opens the chooser with a command and plays it with `play`, whose services press buttons.
  void Choose(const char* command,
              const std::function<void(ui::TChooseLayout&, RecordingServices&)>& play) {
    // The script is run by this dialog hook when the chooser is shown, with recording services
    // that press the chooser's buttons.
    app_->dialogs().on_chooser = [&play](ui::TChooseLayout& chooser) {
      RecordingServices services(chooser);
      play(chooser, services);
    };
    ASSERT_TRUE(form().RunCommand(command));
    // The chooser stays reachable after the command returns, so its page and entries can be
    // checked afterwards.
    ASSERT_NE(app_->dialogs().chooser, nullptr);
  }
  // Returns the index of the first checked item of a content menu, or -1 when none is checked.
  int CheckedIndex(ui::ContentMenu menu) {
    const auto items = form().bars().menus().ContentItems(menu);
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (form().bars().menus().Checked(*items[i])) return static_cast<int>(i);
    }
    return -1;
  }

  std::unique_ptr<HeadlessApp> app_;
};

TEST_F(ChooserTest, EachSelectCommandOpensItsPageOnTheChoiceInUse) {
  const struct {
    const char* command;
    int page;
  } cases[] = {{"SelectLayout1Click", ui::kLayoutPage},
               {"SelectBackground1Click", ui::kBackgroundPage},
               {"SelectTileset1Click", ui::kTilesetPage}};
  for (const auto& c : cases) {
    Choose(c.command, [](ui::TChooseLayout&, RecordingServices&) {});
    const ui::TChooseLayout& chooser = *app_->dialogs().chooser;
    EXPECT_EQ(chooser.page(), c.page) << c.command;
    // The page is remembered as page + 1, which is what the toolbar's Select uses below.
    EXPECT_EQ(form().settings().game.selector, c.page + 1) << "remembered for \"Select\"";
  }
  // The tileset page opens with the tileset in use selected, which is the checked item of the
  // tileset menu.
  EXPECT_EQ(app_->dialogs().chooser->page_content(ui::kTilesetPage).selected,
            CheckedIndex(ui::ContentMenu::kTileset));
  EXPECT_EQ(app_->dialogs().chooser->page_content(ui::kLayoutPage).entries,
            form().layouts().Names());
  // The toolbar's "Select" opens the page shown last.
  Choose("SelectClick", [](ui::TChooseLayout&, RecordingServices&) {});
  EXPECT_EQ(app_->dialogs().chooser->page(), ui::kTilesetPage);
}

TEST_F(ChooserTest, ALayoutAndABackgroundChosenAreInPlay) {
  Choose("SelectLayout1Click", [](ui::TChooseLayout& chooser, RecordingServices& services) {
    chooser.SelectEntry(1);
    services.Click(*chooser.Find("BitBtn1"));
  });
  EXPECT_EQ(form().game_mode(), GameMode::kSolitaire);
  // Entry 1 in the list plays the layout whose key is 2.
  EXPECT_EQ(form().layout_key(), 2);

  const int before = CheckedIndex(ui::ContentMenu::kBackground);
  // Whichever of the two backgrounds is not in use is picked, so the check below can only pass if
  // the choice reached the menu.
  const int other = before == 0 ? 1 : 0;
  Choose("SelectBackground1Click", [other](ui::TChooseLayout& chooser, RecordingServices& services) {
    chooser.SelectEntry(other);
    services.Click(*chooser.Find("BitBtn1"));
  });
  EXPECT_EQ(CheckedIndex(ui::ContentMenu::kBackground), other);
}

TEST_F(ChooserTest, FavouritesAddedInTheChooserAreKeptAcrossRuns) {
  // Layout number 3 is the name found at entry 2 of the chooser's list, the one selected below.
  const std::string layout = form().layouts().Name(3);
  Choose("SelectLayout1Click", [](ui::TChooseLayout& chooser, RecordingServices& services) {
    chooser.SelectEntry(2);
    services.Click(*chooser.Find("AddFavorites"));
    services.Click(*chooser.Find("AddFavorites"));  // once is enough
    services.Click(*chooser.Find("BitBtn2"));
  });
  const auto& kept = form().favourites();
  // The layout was added twice but is held once.
  EXPECT_EQ(std::count(kept.begin(), kept.end(), layout), 1);
  Restart(app_);
  app_->Start();
  // Favourites are read straight from the folder and also from the restarted form, and the two
  // must agree.
  const auto again = persist::LoadFavourites(app_->program_folder());
  EXPECT_EQ(std::count(again.begin(), again.end(), layout), 1);
  EXPECT_EQ(form().favourites(), again);
}

TEST_F(ChooserTest, TheGridPlaysTheLayoutClickedAndNewLayoutOpensTheEditor) {
  // The grid hook is set before the chooser opens the grid with BitBtn5, and it clicks the grid's
  // button for layout 3 once that layout is checked as selectable.
  app_->dialogs().on_grid = [](ui::TExtendedChoose& grid) {
    RecordingServices services(grid);
    ASSERT_TRUE(grid.Selectable(3));
    services.Click(*grid.Find("S3"));
  };
  Choose("SelectLayout1Click", [](ui::TChooseLayout& chooser, RecordingServices& services) {
    chooser.SelectEntry(0);
    services.Click(*chooser.Find("BitBtn5"));
  });
  ASSERT_NE(app_->dialogs().grid, nullptr);
  EXPECT_EQ(form().layout_key(), 3);
  EXPECT_EQ(form().game_mode(), GameMode::kSolitaire);

  Choose("SelectLayout1Click", [](ui::TChooseLayout& chooser, RecordingServices& services) {
    // BitBtn4 leaves the chooser for the layout editor.
    services.Click(*chooser.Find("BitBtn4"));
  });
  EXPECT_EQ(form().game_mode(), GameMode::kEditor);
}

TEST_F(ChooserTest, AnotherLayoutFolderIsListedAndAFolderWithoutLayoutsIsRefused) {
  const std::filesystem::path mine = app_->program_folder() / "Mine";
  WriteText(mine / "Solo.lay", "Mizuto 6.0\r\nSolo\r\n" + std::string(3400, '0') + "\r\n");
  const std::filesystem::path empty = app_->program_folder() / "Empty";
  std::filesystem::create_directories(empty);
  // The folder prompts are answered in order: the empty folder first, then the folder of Solo.lay.
  app_->dialogs().files = {empty.string(), (mine / "Solo.lay").string()};
  const std::vector<std::string> listed_before = form().layouts().Names();
  std::vector<std::string> listed_after_empty;
  Choose("SelectLayout1Click", [&](ui::TChooseLayout& chooser, RecordingServices& services) {
    // The first ChangeDir gets the empty folder, and the listing read next must be unchanged; the
    // second gets the folder holding Solo.
    services.Click(*chooser.Find("ChangeDir"));  // refused: no layout there
    listed_after_empty = chooser.page_content(ui::kLayoutPage).entries;
    services.Click(*chooser.Find("ChangeDir"));
    services.Click(*chooser.Find("BitBtn2"));
  });
  EXPECT_EQ(listed_after_empty, listed_before);
  EXPECT_EQ(form().layouts().Names(), std::vector<std::string>{"Solo"});
  EXPECT_EQ(app_->dialogs().chooser->page_content(ui::kLayoutPage).entries,
            std::vector<std::string>{"Solo"});
  // The new layout folder is stored with a trailing slash.
  EXPECT_EQ(form().settings().content.layout_folder, (mine.string() + "/"));
}

TEST_F(ChooserTest, APictureWhoseFileIsGoneOpensTheChooserOnItsPage) {
  const auto items = form().bars().menus().ContentItems(ui::ContentMenu::kBackground);
  ASSERT_GE(items.size(), 2u);
  // The last background item is the one whose file is deleted, matched by file stem against the
  // item's caption.
  ui::MenuItem* gone = items[items.size() - 1];
  const std::filesystem::path folder = app_->program_folder() / "Backgrounds";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().stem() == gone->caption) std::filesystem::remove(entry.path());
  }
  // Choosing the item whose file is gone opens the chooser on the background page instead.
  form().ContentItemClick(ui::ContentMenu::kBackground, gone);
  ASSERT_NE(app_->dialogs().chooser, nullptr);
  EXPECT_EQ(app_->dialogs().chooser->page(), ui::kBackgroundPage);
}

}  // namespace
}  // namespace mizuto::testing
