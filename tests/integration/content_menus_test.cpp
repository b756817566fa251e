// Content menus headless: themes and their "Current" choices across restarts, picture items,
// favourites, the layout folder fallback, sound effect files and the music the program needs.
#include <gtest/gtest.h>

#include <fstream>

#include "support/headless_app.h"
#include "support/test_files.h"
#include "ui/bmp.h"
#include "ui/jpeg.h"

namespace mizuto::testing {
namespace {

namespace fs = std::filesystem;

// Solid colours that let the tests tell which background is shown by reading one pixel.
const ui::Colour kBlue = ui::Rgb(0, 0, 255);
const ui::Colour kRed = ui::Rgb(255, 0, 0);

// Two backgrounds, a modern and an old-style tile set, two small sets and two themes.
void WriteContent(const fs::path& folder) {
  WritePicture(folder / "Backgrounds" / "Blue.bmp", 64, 48, kBlue);
  WritePicture(folder / "Backgrounds" / "Red.bmp", 64, 48, kRed);
  // A 540 x 375 modern tile sheet and a 370 x 568 old-style one, told apart by the width the
  // program then reports.
  WritePicture(folder / "Tilesets" / "Plain.bmp", 540, 375, kBlue);
  WritePicture(folder / "Tilesets" / "Old.bmp", 370, 568, kRed);
  // Eight at 256 wide counts as a complete small set, and Seven at 224 does not.
  WritePicture(folder / "Small" / "Eight.bmp", 256, 32, kBlue);
  WritePicture(folder / "Small" / "Seven.bmp", 224, 32, kRed);
  // The skin's file stem is what the settings record as WindowBackground.
  WritePicture(folder / "Skins" / "bubbles.jpg", 32, 32, kBlue);
  // Only the sound file's presence and name matter here, so four bytes of content are enough.
  WriteText(folder / "Sounds" / "Scratches" / "Click.wav", "RIFF");
  WriteText(folder / "Themes" / "Default.txt",
            "[Theme]\r\nName=Default\r\nBackground=Blue.bmp\r\nTileset=Plain.bmp\r\n"
            "Small=Eight.bmp\r\nSounds=Scratches\r\n");
  // Keep's "Background=-" leaves the current background in place while changing the tile and small
  // sets.
  WriteText(folder / "Themes" / "Keep.txt",
            "[Theme]\r\nName=Keep\r\nBackground=-\r\nTileset=Old.bmp\r\nSmall=Seven.bmp\r\n");
}

// Returns nullptr when no item of the menu has that caption.
ui::MenuItem* ContentItem(app::TMz& form, ui::ContentMenu menu, const std::string& caption) {
  for (ui::MenuItem* item : form.bars().menus().ContentItems(menu)) {
    if (item->caption == caption) return item;
  }
  return nullptr;
}

std::vector<std::string> CheckedCaptions(app::TMz& form, ui::ContentMenu menu) {
  std::vector<std::string> checked;
  for (ui::MenuItem* item : form.bars().menus().ContentItems(menu)) {
    if (form.bars().menus().Checked(*item)) checked.push_back(item->caption);
  }
  return checked;
}

// A failed assertion here ends only this helper; the calling test carries on and fails on its next
// check.
void Choose(app::TMz& form, ui::ContentMenu menu, const std::string& caption) {
  ui::MenuItem* item = ContentItem(form, menu, caption);
  ASSERT_NE(item, nullptr) << caption;
  ASSERT_TRUE(form.RunCommand(item->command, item));
}

class ContentMenusTest : public ::testing::Test {
 protected:
  // The content is written before the program starts, so the first Start already finds it.
  ContentMenusTest() { WriteContent(app_->program_folder()); }

  app::TMz& form() { return app_->form(); }
  // Closes the program and starts it again in the same folder.
  void Restart() {
    // Both calls are needed: testing::Restart closes the program, and Start opens it again over
    // the same folder with the settings the closed program saved.
    testing::Restart(app_);
    app_->Start();
  }

  std::unique_ptr<HeadlessApp> app_ = std::make_unique<HeadlessApp>();
};

TEST_F(ContentMenusTest, TheDefaultThemeIsLoadedAtStartAndTheMenusListTheFolders) {
  app_->Start();
  EXPECT_EQ(CheckedCaptions(form(), ui::ContentMenu::kTheme), std::vector<std::string>{"Default"});
  EXPECT_EQ(CheckedCaptions(form(), ui::ContentMenu::kBackground),
            std::vector<std::string>{"Blue"});
  EXPECT_EQ(CheckedCaptions(form(), ui::ContentMenu::kTileset), std::vector<std::string>{"Plain"});
  EXPECT_EQ(CheckedCaptions(form(), ui::ContentMenu::kSmallTileset),
            std::vector<std::string>{"Eight"});
  EXPECT_EQ(form().pictures().background().GetPixel(1, 1), kBlue);
  EXPECT_EQ(form().pictures().tile_set().width(), 540);
  EXPECT_TRUE(form().pictures().small_set_complete());
  ASSERT_NE(form().pictures().skin(), nullptr);
  // Closing writes the settings file that is then read back.
  form().FormClose();
  std::ifstream settings(app_->program_folder() / "Miz20.00.ini");
  const std::string text((std::istreambuf_iterator<char>(settings)), {});
  EXPECT_NE(text.find("WindowBackground=bubbles"), std::string::npos);
}

TEST_F(ContentMenusTest, AThemeThatKeepsTheBackgroundChangesOnlyWhatItNames) {
  app_->Start();
  Choose(form(), ui::ContentMenu::kBackground, "Red");
  Choose(form(), ui::ContentMenu::kTheme, "Keep");
  EXPECT_EQ(form().pictures().background().GetPixel(1, 1), kRed);
  EXPECT_EQ(CheckedCaptions(form(), ui::ContentMenu::kBackground), std::vector<std::string>{"Red"});
  // The old 370 x 568 sheet is shown as the 9 x 5 sheet of 40 x 50 tiles.
  EXPECT_EQ(form().pictures().tile_set().width(), 360);
  // The old-style sheet is shown at 360 x 250.
  EXPECT_EQ(form().pictures().tile_set().height(), 250);
  // Keep names Seven, which is not a complete small set.
  EXPECT_FALSE(form().pictures().small_set_complete());
}

TEST_F(ContentMenusTest, AChosenTilesetComesBackAfterARestartUntilResetTheme) {
  app_->Start();
  Choose(form(), ui::ContentMenu::kTileset, "Old");
  Restart();
  EXPECT_EQ(CheckedCaptions(form(), ui::ContentMenu::kTheme), std::vector<std::string>{"Default"});
  EXPECT_EQ(CheckedCaptions(form(), ui::ContentMenu::kTileset), std::vector<std::string>{"Old"});
  EXPECT_EQ(form().pictures().tile_set().width(), 360);

  // Resetting brings back the theme's own tile set, and the reset also survives the next restart.
  ASSERT_TRUE(form().RunCommand("ResetTheme1Click"));
  EXPECT_EQ(form().pictures().tile_set().width(), 540);
  Restart();
  EXPECT_EQ(CheckedCaptions(form(), ui::ContentMenu::kTileset), std::vector<std::string>{"Plain"});
}

TEST_F(ContentMenusTest, ThemeChosenLastIsAppliedAtTheNextStart) {
  app_->Start();
  Choose(form(), ui::ContentMenu::kTheme, "Keep");
  Restart();
  EXPECT_EQ(CheckedCaptions(form(), ui::ContentMenu::kTheme), std::vector<std::string>{"Keep"});
  EXPECT_EQ(form().pictures().tile_set().width(), 360);
}

TEST_F(ContentMenusTest, FavouritesAreWrittenWhenMissingAndFilterTheLayoutMenu) {
  const fs::path favourites = app_->program_folder() / "Favelay.ini";
  app_->Start();
  ASSERT_TRUE(fs::exists(favourites));
  // Favelay.ini is written on first start with 18 favourites.
  EXPECT_EQ(form().favourites().size(), 18u);
  ASSERT_TRUE(form().bars().menus().Item("FavoriteLayouts").visible);

  // None of the test layouts is a favourite: only the current one is listed.
  int shown = 0;
  // Counts the visible layout items while the favourites filter is on.
  for (ui::MenuItem* item : form().bars().menus().ContentItems(ui::ContentMenu::kLayout)) {
    shown += item->visible ? 1 : 0;
  }
  EXPECT_EQ(shown, 1);
  ui::MenuItem& toggle = form().bars().menus().Item("FavoriteLayouts");
  // A click followed by the item's command turns the filter off, after which every layout is
  // listed.
  form().bars().menus().Click(toggle);
  ASSERT_TRUE(form().RunCommand(toggle.command, &toggle));
  for (ui::MenuItem* item : form().bars().menus().ContentItems(ui::ContentMenu::kLayout)) {
    EXPECT_TRUE(item->visible) << item->caption;
  }

  // Removing the file makes the next start write the 18 favourites again.
  fs::remove(favourites);
  Restart();
  EXPECT_EQ(form().favourites().size(), 18u);
}

TEST_F(ContentMenusTest, ALayoutFolderWithoutLayoutsFallsBackToTheDefaultOne) {
  const fs::path empty = app_->program_folder() / "NoLayouts";
  fs::create_directories(empty);
  app_->Start();
  // With no layouts in the chosen folder, the next start falls back to the program's own Layouts
  // folder.
  form().settings().content.layout_folder = empty.string() + "/";
  Restart();
  EXPECT_EQ(form().layouts().folder(), app_->program_folder().string() + "/Layouts/");
  EXPECT_GT(form().layouts().Count(), 0);
}

TEST_F(ContentMenusTest, SoundEffectsResolveInTheSetInUseOnlyWhenSoundsAreOn) {
  app_->Start();
  form().PlaySound("click");
  // A sound name resolves to a file in the sound set the current theme names, and an unknown name
  // leaves no file.
  EXPECT_EQ(fs::path(form().last_sound_file()).filename(), "Click.wav");
  form().PlaySound("missing");
  EXPECT_TRUE(form().last_sound_file().empty());
  // With sounds switched off, even a known sound resolves to nothing.
  form().settings().flags[persist::MenuFlag::kPlaySounds] = false;
  form().PlaySound("click");
  EXPECT_TRUE(form().last_sound_file().empty());
}

TEST_F(ContentMenusTest, WithoutAnyMusicTheProgramSaysSoAndCloses) {
  // Without the Musics folder, start-up shows exactly one message mentioning music and asks the
  // host to quit.
  fs::remove_all(app_->program_folder() / "Musics");
  app_->Start();
  EXPECT_TRUE(app_->host().quit_requested());
  ASSERT_EQ(app_->dialogs().messages.size(), 1u);
  EXPECT_NE(app_->dialogs().messages[0].find("music"), std::string::npos);
}

}  // namespace
}  // namespace mizuto::testing
