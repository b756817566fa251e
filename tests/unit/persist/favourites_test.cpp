// The favourite layouts file: created with the defaults, read line by line.
#include "persist/favourites.h"

#include <gtest/gtest.h>

#include "content_test_folder.h"

namespace mizuto::persist {
namespace {

using testing::TestFolder;

// A missing file is written with the 18 default names, one per CRLF line, the error is cleared,
// and a second load reads the same names back.
TEST(FavouritesTest, DeletingTheFileRestoresTheDefaults) {
  TestFolder folder;
  folder.Write("Favelay.ini", "Arena\r\n");
  EXPECT_EQ(LoadFavourites(folder.root()), std::vector<std::string>{"Arena"});
  std::filesystem::remove(folder.root() / "Favelay.ini");

  std::string error = "unset";
  const std::vector<std::string> names = LoadFavourites(folder.root(), &error);
  EXPECT_EQ(error, "");
  ASSERT_EQ(names.size(), 18u);
  EXPECT_EQ(names.front(), "Abstract Building");
  EXPECT_EQ(names.back(), "Yin and Yang");
  const std::string text = folder.Read("Favelay.ini");
  EXPECT_TRUE(text.starts_with("Abstract Building\r\nArena\r\nBig Hole\r\n"));
  EXPECT_EQ(LoadFavourites(folder.root()), names);
}

// The file name is found in any case; both line ends split lines, a trailing space and an empty
// line are kept, and a last line without an end is still read.
TEST(FavouritesTest, LinesKeepTheirSpacesAndEitherLineEnd) {
  TestFolder folder;
  folder.Write("FAVELAY.INI", "Big Hole\nN for Hoshin \r\n\r\nInca");
  EXPECT_EQ(LoadFavourites(folder.root()),
            (std::vector<std::string>{"Big Hole", "N for Hoshin ", "", "Inca"}));
}

}  // namespace
}  // namespace mizuto::persist
