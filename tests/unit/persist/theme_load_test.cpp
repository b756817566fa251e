// Loading a theme: which pictures load, which lists are rebuilt, what is checked.
#include "persist/theme_load.h"

#include <gtest/gtest.h>

#include "content_test_folder.h"

namespace mizuto::persist {
namespace {

using testing::TestFolder;

class ThemeLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each picture list gets two files, so "last item" and list positions have something to choose
    // between. Mine/Stars.jpg sits outside every scanned folder.
    for (const char* file :
         {"Backgrounds/Garden.jpg", "Backgrounds/Sea.jpg", "Tilesets/Classic.jpg",
          "Tilesets/Jade.jpg", "Small/Gems.bmp", "Skins/bubbles.jpg", "Skins/wood.jpg",
          "Musics/Ice Palace.ogg", "Mine/Stars.jpg"}) {
      folder.Write(file);
    }
    program = folder.program();
    lists.backgrounds = ScanPictureFolder(program + "Backgrounds", program + "Backgrounds");
    lists.tilesets = ScanPictureFolder(program + "Tilesets", program + "Tilesets");
    lists.small_sets = ScanPictureFolder(program + "Small", program + "Small");
    // These lists are set by hand, not scanned. The music caption carries an "(OGG) " prefix,
    // while themes name the file itself.
    lists.music = {"(OGG) Ice Palace"};
    lists.skins = ScanSkins(program + "Skins");
    lists.sound_sets = {"Mizuto", "Scratches"};
    before = InitialContent(program);
  }
  // Parses the text as an ini and reads it as a theme under the test's program folder.
  ThemeChoice Theme(std::string_view text) {
    IniFile file;
    file.LoadFromText(text);
    return ReadTheme(file, program);
  }
  TestFolder folder;
  std::string program;
  ContentLists lists;
  CurrentContent before;
};

TEST_F(ThemeLoadTest, ADefaultStartHasTheDefaultSkinAndSounds) {
  EXPECT_EQ(before.skin, program + "Skins/bubbles.jpg");
  EXPECT_EQ(before.sounds, "Scratches");
}

TEST_F(ThemeLoadTest, AThemeLoadsWhatItNames) {
  const ThemeLoad load = PlanThemeLoad(
      Theme("[Theme]\nName=Sea\nBackground=sea.JPG\nTileset=Jade.jpg\nSmall=Gems.bmp\n"
            "Music=Ice Palace.ogg\nSkin=wood.jpg\nSounds=Scratches\n"),
      before, lists, program);
  // The checked values match list positions. Sea is second of Garden, Sea (1), Ice Palace is the
  // only music (0), wood follows bubbles (1) and Scratches follows Mizuto (1). "sea.JPG" is
  // matched regardless of case.
  EXPECT_EQ(load.name, "Sea");
  EXPECT_EQ(load.background.file, folder.root() / "Backgrounds/Sea.jpg");
  EXPECT_EQ(load.background.checked, 1);
  EXPECT_FALSE(load.background.list_rebuilt);
  EXPECT_EQ(load.tileset.file, folder.root() / "Tilesets/Jade.jpg");
  EXPECT_EQ(load.small.file, folder.root() / "Small/Gems.bmp");
  EXPECT_EQ(load.music, folder.root() / "Musics/Ice Palace.ogg");
  EXPECT_EQ(load.music_checked, 0);
  EXPECT_EQ(load.skin, folder.root() / "Skins/wood.jpg");
  EXPECT_EQ(load.skin_checked, 1);
  EXPECT_EQ(load.sounds_checked, 1);
  // The current choice takes the spelling found on disk, with its folder ending in a slash.
  EXPECT_EQ(load.current.background, (PictureChoice{"Sea.jpg", program + "Backgrounds/"}));
}

TEST_F(ThemeLoadTest, ABackgroundOfDashKeepsTheCurrentBackground) {
  // Something must be in use for a dash to keep it; the next test has nothing in use.
  before.background = {"Garden.jpg", program + "Backgrounds/"};
  const ThemeLoad load =
      PlanThemeLoad(Theme("[Theme]\nBackground=-\nTileset=Jade.jpg\n"), before, lists, program);
  EXPECT_TRUE(load.background.file.empty());
  EXPECT_EQ(load.current.background, before.background);
  // Garden is first in the background list, hence checked 0.
  EXPECT_EQ(load.background.checked, 0);
  EXPECT_FALSE(load.tileset.file.empty());
}

TEST_F(ThemeLoadTest, WithNothingInUseADashTakesTheLastPicture) {
  // An empty theme leaves every entry at its default "-". With nothing in use, the dash picks the
  // last of each list: Sea of Garden, Sea and Jade of Classic, Jade.
  const ThemeLoad load = PlanThemeLoad(Theme(""), before, lists, program);
  EXPECT_EQ(load.background.file, folder.root() / "Backgrounds/Sea.jpg");
  EXPECT_EQ(load.tileset.file, folder.root() / "Tilesets/Jade.jpg");
  // A missing music or skin is ignored: the default skin stays.
  EXPECT_TRUE(load.music.empty());
  EXPECT_TRUE(load.skin.empty());
  EXPECT_EQ(load.current.skin, before.skin);
  // The sounds come from the theme's default, not from before, which holds Scratches.
  EXPECT_EQ(load.current.sounds, "Mizuto");
}

TEST_F(ThemeLoadTest, AMissingPictureFallsBackToTheLastItem) {
  const ThemeLoad load = PlanThemeLoad(
      Theme("[Theme]\nTileset=Gone.jpg\nBackground=../Skins/wood.jpg\n"), before, lists, program);
  EXPECT_EQ(load.tileset.file, folder.root() / "Tilesets/Jade.jpg");
  EXPECT_EQ(load.current.tileset.file, "Jade.jpg");
  // A name that would leave the folder counts as missing.
  EXPECT_EQ(load.background.file, folder.root() / "Backgrounds/Sea.jpg");
}

TEST_F(ThemeLoadTest, AnotherFolderRebuildsItsList) {
  const ThemeLoad load =
      PlanThemeLoad(Theme("[Current]\nBackground=Stars.jpg\npBackground=" + program +
                          "Mine\n"
                          "pSmall=" +
                          program + "Empty\nSmall=Gems.bmp\n"),
                    before, lists, program);
  EXPECT_TRUE(load.background.list_rebuilt);
  // The rebuilt list's folder gets a trailing slash, and its captions drop the extension.
  EXPECT_EQ(load.background.list.folder, program + "Mine/");
  EXPECT_EQ(load.background.list.captions, std::vector<std::string>{"Stars"});
  EXPECT_EQ(load.background.file, folder.root() / "Mine/Stars.jpg");
  // An empty folder falls back to the default one, which is the list already shown.
  EXPECT_FALSE(load.small.list_rebuilt);
  EXPECT_EQ(load.current.small.folder, program + "Small/");
  // Gems.bmp is then found in the default Small folder.
  EXPECT_EQ(load.small.file, folder.root() / "Small/Gems.bmp");
}

}  // namespace
}  // namespace mizuto::persist
