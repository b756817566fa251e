// The Layout menu rules: folder fallback, the layout key, the argument, favourites.
#include "persist/content_layouts.h"

#include <gtest/gtest.h>

#include "content_test_folder.h"

namespace mizuto::persist {
namespace {

using testing::TestFolder;
using Names = std::vector<std::string>;

// Every test starts from four layouts in "Layouts", used as both the chosen and the default
// folder, with favourites "arena" in lower case and "Yin and Yang"; sorted without case the list
// is Arena, castle, Traditional, Yin and Yang.
class LayoutMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Arena", "castle", "Traditional", "Yin and Yang"}) {
      folder.Write(std::string("Layouts/") + name + ".lay");
    }
    input.folder = folder.folder("Layouts");
    input.default_folder = folder.folder("Layouts");
    input.favourites = {"arena", "Yin and Yang"};
  }
  TestFolder folder;
  LayoutMenuInput input;
};

// "Mine" holds no ".lay" file, so the menu takes the default folder, and since that is the
// favourites' folder too, Favorites stays offered.
TEST_F(LayoutMenuTest, AnEmptyLayoutFolderFallsBackToTheDefault) {
  folder.Write("Mine/readme.txt");
  input.folder = folder.folder("Mine");
  const LayoutMenu menu = BuildLayoutMenu(input);
  EXPECT_EQ(menu.folder, folder.folder("Layouts"));
  EXPECT_EQ(menu.names, (Names{"Arena", "castle", "Traditional", "Yin and Yang"}));
  EXPECT_TRUE(menu.favourites_visible);
}

// Neither folder has a layout, so the menu comes out empty.
TEST_F(LayoutMenuTest, NoLayoutAnywhereLeavesTheListEmpty) {
  input.folder = folder.folder("Mine");
  input.default_folder = folder.folder("Empty");
  EXPECT_TRUE(BuildLayoutMenu(input).empty());
}

TEST_F(LayoutMenuTest, TheLayoutKeySettles) {
  struct Case {
    int key;
    int last_board;
    int expected_key;
    int expected_current;
  };
  // Keys are 1-based positions in the four-name list, so "Traditional" is 3: -1, 0 and 9 all
  // settle there, while 1003 is kept and current comes from last_board, so 9 is cut to 4.
  const Case cases[] = {
      {-1, 1, 3, 3},       // never set: "traditional"
      {0, 1, 3, 3},        // likewise
      {2, 1, 2, 2},        // a layout of the list
      {9, 1, 3, 3},        // beyond the list
      {1003, 2, 1003, 2},  // another game: the last Solitaire layout is current
      {1003, 9, 1003, 4},  // limited to the list
  };
  for (const Case& c : cases) {
    input.layout_key = c.key;
    input.last_board = c.last_board;
    const LayoutMenu menu = BuildLayoutMenu(input);
    EXPECT_EQ(menu.layout_key, c.expected_key) << c.key;
    EXPECT_EQ(menu.current, c.expected_current) << c.key;
  }
}

// Without "Traditional" the list is Arena, castle, Yin and Yang, so -1 becomes 1, and 7 is kept
// with the third and last layout current.
TEST_F(LayoutMenuTest, WithoutTraditionalAKeyBelowOneBecomesOne) {
  std::filesystem::remove(folder.root() / "Layouts/Traditional.lay");
  input.layout_key = -1;
  EXPECT_EQ(BuildLayoutMenu(input).layout_key, 1);
  input.layout_key = 7;  // beyond the list stays, and the last layout is current
  const LayoutMenu menu = BuildLayoutMenu(input);
  EXPECT_EQ(menu.layout_key, 7);
  EXPECT_EQ(menu.current, 3);
}

// The argument's file name is matched without case, so "CASTLE.LAY" picks "castle" at position 2
// and its file in the layout folder; an unknown name leaves key 1.
TEST_F(LayoutMenuTest, TheArgumentNamesTheLayout) {
  input.layout_key = 1;
  input.argument = "/home/player/Downloads/CASTLE.LAY";
  LayoutMenu menu = BuildLayoutMenu(input);
  EXPECT_EQ(menu.layout_key, 2);
  EXPECT_EQ(menu.current_file, folder.root() / "Layouts/castle.lay");
  input.argument = "/tmp/unknown.lay";
  EXPECT_EQ(BuildLayoutMenu(input).layout_key, 1);
}

TEST_F(LayoutMenuTest, FavouritesShowOnlyTheirLayoutsAndTheCurrentOne) {
  input.layout_key = 3;
  LayoutMenu menu = BuildLayoutMenu(input);
  // Arena shows because the build matches "arena" without case, castle is no favourite,
  // Traditional is current and Yin and Yang is a favourite.
  EXPECT_EQ(menu.visible, (std::vector<bool>{true, false, true, true}));
  input.favourites_checked = false;
  EXPECT_EQ(BuildLayoutMenu(input).visible, (std::vector<bool>{true, true, true, true}));
  // Toggling Favorites compares exactly, so "arena" no longer shows "Arena".
  EXPECT_EQ(LayoutVisibility(menu.names, 3, input.favourites, true, true),
            (std::vector<bool>{false, false, true, true}));
}

// "Mine" has only Tower, so favourites are not offered, every layout shows and the key falls to 1.
TEST_F(LayoutMenuTest, FavouritesAreNotOfferedForAnotherFolder) {
  folder.Write("Mine/Tower.lay");
  input.folder = folder.folder("Mine");
  const LayoutMenu menu = BuildLayoutMenu(input);
  EXPECT_FALSE(menu.favourites_visible);
  EXPECT_EQ(menu.visible, std::vector<bool>{true});
  EXPECT_EQ(menu.layout_key, 1);
}

TEST_F(LayoutMenuTest, AListedNameWithoutItsFileFallsBackToTheFirstLayout) {
  // "Odd.lay.bak" is listed as "Odd.lay", whose file "Odd.lay.lay" does not exist.
  folder.Write("Layouts/Odd.lay.bak");
  input.layout_key = 3;
  const LayoutMenu menu = BuildLayoutMenu(input);
  EXPECT_EQ(menu.names[2], "Odd.lay");
  // Sorted without case "Odd.lay" is third, so key 3 points at it, and with no file behind it the
  // menu uses layout 1 and its file.
  EXPECT_EQ(menu.current, 1);
  EXPECT_EQ(menu.current_file, folder.root() / "Layouts/Arena.lay");
}

}  // namespace
}  // namespace mizuto::persist
