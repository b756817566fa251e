// Scans of the picture, theme, skin and sound-set folders, and the theme applied at start.
#include "persist/content_lists.h"

#include <gtest/gtest.h>

#include "content_test_folder.h"
#include "persist/content_scan.h"
#include "persist/content_sounds.h"

namespace mizuto::persist {
namespace {

using testing::TestFolder;
using Names = std::vector<std::string>;

// Only ".jpg" and ".bmp" endings in any case are kept, each caption losing its last four
// characters.
TEST(ContentListsTest, PictureCaptionsDropTheExtensionAndSortWithoutCase) {
  TestFolder folder;
  for (const char* file : {"garden.JPG", "Bamboo.bmp", "sea.jpeg", "notes.txt", "zen.jpg.bak"}) {
    folder.Write(std::string("Backgrounds/") + file);
  }
  // A folder with a picture ending is not listed.
  folder.MakeFolder("Backgrounds/folder.jpg");
  // ".jpeg" holds no ".jpg"; "zen.jpg.bak" does, and loses its last four characters.
  EXPECT_EQ(ScanPictures(folder.folder("Backgrounds")), (Names{"Bamboo", "garden", "zen.jpg"}));
}

// "Mine" holds no picture, so the list comes from the default folder given second.
TEST(ContentListsTest, AnEmptyPictureFolderFallsBackToTheDefault) {
  TestFolder folder;
  folder.Write("Backgrounds/Sea.jpg");
  folder.Write("Mine/readme.txt");
  const PictureList list =
      ScanPictureFolder(folder.program() + "Mine", folder.folder("Backgrounds"));
  EXPECT_EQ(list.folder, folder.folder("Backgrounds"));
  EXPECT_EQ(list.captions, Names{"Sea"});
}

// "Jade" has both files and the JPEG wins; "Classic" finds "classic.BMP" ignoring case, and a
// caption with no file gives an empty path.
TEST(ContentListsTest, AnItemLoadsItsJpegBeforeItsBitmap) {
  TestFolder folder;
  folder.Write("Tilesets/classic.BMP");
  folder.Write("Tilesets/Jade.bmp");
  folder.Write("Tilesets/Jade.jpg");
  const std::filesystem::path tilesets = folder.root() / "Tilesets";
  EXPECT_EQ(PictureFileOfCaption(tilesets, "Jade"), tilesets / "Jade.jpg");
  EXPECT_EQ(PictureFileOfCaption(tilesets, "Classic"), tilesets / "classic.BMP");
  EXPECT_TRUE(PictureFileOfCaption(tilesets, "Night").empty());
}

// Skins take only ".jpg" files, named up to the first dot, so "marble.v2.jpg" becomes "marble" and
// "silk.bmp" is dropped; sound sets are the visible subfolders, not loose files; themes are ".txt"
// files in any case, sorted without case.
TEST(ContentListsTest, SkinsSoundSetsAndThemes) {
  TestFolder folder;
  for (const char* file : {"Skins/wood.jpg", "Skins/marble.v2.jpg", "Skins/silk.bmp",
                           "Sounds/Mizuto/done.wav", "Sounds/.hidden/done.wav", "Sounds/loose.wav",
                           "Themes/Seaside.txt", "Themes/default.TXT"}) {
    folder.Write(file);
  }
  const Names skins = ScanSkins(folder.folder("Skins"));
  EXPECT_EQ(skins, (Names{"marble", "wood"}));
  EXPECT_EQ(ScanSoundSets(folder.folder("Sounds")), Names{"Mizuto"});
  EXPECT_EQ(ScanThemes(folder.folder("Themes")), (Names{"default", "Seaside"}));
  // Without "bubbles.jpg" the first skin is used.
  EXPECT_EQ(DefaultSkinFile(folder.folder("Skins"), skins), folder.root() / "Skins/marble.v2.jpg");
}

// With three themes, setting 4 gives index 0 and 6 gives 2; 7 and 2 also give 2, the last; -1
// finds "Default" without case at 1, two themes without one still give 1, and an empty list gives
// -1.
TEST(ContentListsTest, TheThemeAtStart) {
  const Names themes = {"Bamboo Grove", "Default", "Moonlight"};
  struct Case {
    int setting;
    int expected;
  };
  // The list follows four fixed items; -1 is the theme named "default".
  for (const Case& c : {Case{-1, 1}, Case{4, 0}, Case{6, 2}, Case{2, 2}, Case{7, 2}}) {
    EXPECT_EQ(ThemeAtStart(c.setting, themes), c.expected) << c.setting;
  }
  EXPECT_EQ(ThemeAtStart(-1, Names{"Sea", "Wood"}), 1);
  EXPECT_EQ(ThemeAtStart(-1, Names{}), -1);
}

// kSuffix finds the caption ending in the file's name without extension; kFileName compares that
// name with a whole caption ignoring case, so "Sea.v2" loses ".v2" and misses; kWhole compares the
// full text; an empty file name finds nothing.
TEST(ContentListsTest, CaptionsOfFiles) {
  const Names music = {"(MOD) A World Against Me 2", "-", "(OGG) Ice Palace", "Ice"};
  EXPECT_EQ(FindCaption(music, "Ice Palace.ogg", CaptionMatch::kSuffix), 2);
  EXPECT_EQ(FindCaption(music, "ice.mid", CaptionMatch::kFileName), 3);
  EXPECT_EQ(FindCaption(Names{"Sea.v2"}, "Sea.v2", CaptionMatch::kWhole), 0);
  EXPECT_EQ(FindCaption(Names{"Sea.v2"}, "Sea.v2", CaptionMatch::kFileName), -1);
  EXPECT_EQ(FindCaption(Names{"-"}, "-", CaptionMatch::kFileName), 0);
  EXPECT_EQ(FindCaption(Names{"a"}, "", CaptionMatch::kFileName), -1);
}

TEST(ContentListsTest, TheStartScanUsesThePictureFoldersInUse) {
  TestFolder folder;
  for (const char* file : {"Musics/Ice Palace.ogg", "Themes/Default.txt", "Backgrounds/Sea.jpg",
                           "Mine/Stars.jpg", "Tilesets/Jade.jpg", "Languages/English.txt",
                           "Sounds/Mizuto/done.wav", "Skins/bubbles.jpg"}) {
    folder.Write(file);
  }
  // Folders start from the program's defaults, then background and tileset are pointed elsewhere
  // to see which folder each scan uses.
  CurrentContent current = InitialContent(folder.program());
  current.background.folder = folder.folder("Mine");
  current.tileset.folder = folder.folder("Nowhere");
  const ContentScan scan = ScanContentFolders(folder.program(), current);
  EXPECT_EQ(scan.lists.music, Names{"(OGG) Ice Palace"});
  EXPECT_EQ(scan.themes, Names{"Default"});
  EXPECT_EQ(scan.lists.backgrounds.captions, Names{"Stars"});
  // "Nowhere" does not exist, so the tileset scan falls back to the program's "Tilesets".
  EXPECT_EQ(scan.lists.tilesets.folder, folder.folder("Tilesets"));
  EXPECT_TRUE(scan.lists.small_sets.captions.empty());
  EXPECT_EQ(scan.languages, Names{"English"});
  EXPECT_EQ(scan.lists.sound_sets, Names{"Mizuto"});
  EXPECT_EQ(scan.lists.skins, Names{"bubbles"});
  // The scan writes the found skin back into the content it was given.
  EXPECT_EQ(current.skin, folder.program() + "Skins/bubbles.jpg");
}

TEST(ContentSoundsTest, ASoundNameIsAFileOfTheCurrentSet) {
  TestFolder folder;
  folder.Write("Sounds/Mizuto/Select.WAV");
  folder.Write("secret.wav");
  const std::filesystem::path program = folder.root();
  // Set, name and extension are all matched without case.
  EXPECT_EQ(SoundEffectFile(program, "mizuto", "select"), program / "Sounds/Mizuto/Select.WAV");
  // A set without the file is silent, and a set or name from a theme file cannot leave the
  // sounds folder.
  EXPECT_TRUE(SoundEffectFile(program, "Mizuto", "noway").empty());
  EXPECT_TRUE(SoundEffectFile(program, "..", "secret").empty());
  EXPECT_TRUE(SoundEffectFile(program, "Mizuto", "../../secret").empty());
}

}  // namespace
}  // namespace mizuto::persist
