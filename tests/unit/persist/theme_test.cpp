// Theme files: the "Current" section over "Theme", saving at close, Reset Theme, new themes.
#include "persist/theme.h"

#include <gtest/gtest.h>

#include "content_test_folder.h"

namespace mizuto::persist {
namespace {

using testing::TestFolder;

// Builds an ini from text without touching the disk.
IniFile Parse(std::string_view text) {
  IniFile file;
  file.LoadFromText(text);
  return file;
}

TEST(ThemeTest, DefaultsWhenTheFileSaysNothing) {
  // Each default folder is the program folder "/p/" joined with that content's folder name.
  // Pictures, music and skin default to the name "-".
  const ThemeChoice theme = ReadTheme(Parse(""), "/p/");
  EXPECT_EQ(theme.name, "New Theme");
  EXPECT_EQ(theme.content.background, (PictureChoice{"-", "/p/Backgrounds/"}));
  EXPECT_EQ(theme.content.tileset, (PictureChoice{"-", "/p/Tilesets/"}));
  EXPECT_EQ(theme.content.small, (PictureChoice{"-", "/p/Small/"}));
  EXPECT_EQ(theme.content.music, "/p/Musics/-");
  EXPECT_EQ(theme.content.skin, "/p/Skins/-");
  EXPECT_EQ(theme.content.sounds, "Mizuto");
}

TEST(ThemeTest, CurrentOverridesThemeUnlessEmpty) {
  const ThemeChoice theme = ReadTheme(Parse("[Theme]\nName=Sea\nBackground=Sea.jpg\n"
                                            "Tileset=Classic.jpg\nMusic=Ice Palace.ogg\n"
                                            "Skin=silk.jpg\nSounds=Scratches\n"
                                            "[Current]\nBackground=\nTileset=Jade.jpg\n"
                                            "pTileset=/mine/tiles\nMusic=/music/x.mod\n"
                                            "Skin=wood.jpg\n"),
                                      "/p/");
  EXPECT_EQ(theme.name, "Sea");
  // Background= is empty in [Current], so the [Theme] value Sea.jpg stays. Sounds appear only in
  // [Theme] and are taken from there.
  EXPECT_EQ(theme.content.background, (PictureChoice{"Sea.jpg", "/p/Backgrounds/"}));
  // pTileset gives the folder of the current tileset, and a trailing slash is added.
  EXPECT_EQ(theme.content.tileset, (PictureChoice{"Jade.jpg", "/mine/tiles/"}));
  // A music path that carries its own folder is taken whole.
  EXPECT_EQ(theme.content.music, "/music/x.mod");
  // A current skin without a folder is a name inside "Skins/".
  EXPECT_EQ(theme.content.skin, "/p/Skins/wood.jpg");
  EXPECT_EQ(theme.content.sounds, "Scratches");
}

TEST(ThemeTest, AChosenTilesetComesBackAfterARestartUntilResetTheme) {
  TestFolder folder;
  folder.Write("Themes/Default.txt", "[Theme]\r\nName=default\r\nTileset=Classic.jpg\r\n");
  // "default" finds Default.txt, so the name is matched without regard to case and given the .txt
  // extension.
  const std::filesystem::path file = ThemeFilePath(folder.root(), "default");
  ASSERT_EQ(file, folder.root() / "Themes/Default.txt");
  const auto read = [&] {
    IniFile ini;
    ini.LoadFromFile(file);
    return ReadTheme(ini, folder.program());
  };

  CurrentContent in_use = read().content;
  in_use.tileset = {"Jade.jpg", folder.folder("Tilesets")};
  // Returns an error text, which is empty on success.
  ASSERT_EQ(SaveCurrentSection(file, in_use), "");
  EXPECT_EQ(read().content, in_use);
  // The saved section uses CRLF line ends and writes the background even though it is still "-".
  EXPECT_NE(folder.Read("Themes/Default.txt").find("[Current]\r\nBackground=-\r\n"),
            std::string::npos);

  // Removing the section restores the file byte for byte, so the next read sees the [Theme]
  // tileset again.
  ASSERT_EQ(EraseCurrentSection(file), "");
  EXPECT_EQ(read().content.tileset.file, "Classic.jpg");
  EXPECT_EQ(folder.Read("Themes/Default.txt"),
            "[Theme]\r\nName=default\r\nTileset=Classic.jpg\r\n");
}

TEST(ThemeTest, ThemeFilesStayInTheThemesFolder) {
  TestFolder folder;
  const std::filesystem::path themes = folder.root() / "Themes";
  folder.Write("Themes/Sea.TXT");
  // An existing file wins over the requested spelling, so "sea" returns Sea.TXT. A name already
  // ending in .txt is not given a second extension.
  EXPECT_EQ(NewThemeFile(themes, "sea"), themes / "Sea.TXT");
  EXPECT_EQ(NewThemeFile(themes, "Night.txt"), themes / "Night.txt");
  // Empty names, a bare extension, parent-folder steps and either kind of slash all give an empty
  // path.
  for (const char* bad : {"", ".txt", "../Miz20.00.ini", "a/b", "..\\x"}) {
    EXPECT_TRUE(NewThemeFile(themes, bad).empty()) << bad;
  }
  EXPECT_TRUE(ThemeFilePath(folder.root(), "../Themes/Sea").empty());
}

TEST(ThemeTest, AddToThemesWritesTheCheckedPicturesAndTheSkin) {
  TestFolder folder;
  folder.Write("Backgrounds/Sea.bmp");
  folder.Write("Tilesets/Jade.jpg");
  folder.Write("Tilesets/Jade.bmp");
  folder.Write("Themes/Mine.txt", "[Current]\r\nTileset=old.jpg\r\n");
  NewTheme theme;
  // A caption is turned back into a file name from the folder's contents. Sea becomes Sea.bmp,
  // Jade (present in both formats) becomes Jade.jpg, and an empty caption gives "-".
  theme.background = ThemeEntryOfCaption(folder.root() / "Backgrounds", "Sea");
  theme.tileset = ThemeEntryOfCaption(folder.root() / "Tilesets", "Jade");
  theme.small = ThemeEntryOfCaption(folder.root() / "Small", "");
  theme.skin = "wood.jpg";
  const std::filesystem::path file = NewThemeFile(folder.root() / "Themes", "Mine");
  ASSERT_EQ(WriteNewTheme(file, theme), "");
  // The new file replaces the old one entirely, dropping its [Current] section. Name is the file's
  // stem, and no music or sounds lines are written.
  EXPECT_EQ(folder.Read("Themes/Mine.txt"),
            "[Theme]\r\nName=Mine\r\nBackground=Sea.bmp\r\nTileset=Jade.jpg\r\nSmall=-\r\n"
            "Skin=wood.jpg\r\n");
}

}  // namespace
}  // namespace mizuto::persist
