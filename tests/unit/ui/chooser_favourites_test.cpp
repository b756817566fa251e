// Favourites in the chooser: sorted, each once, added only when it changes something, the
// selection following additions and removals.
#include "ui/chooser_favourites.h"

#include <gtest/gtest.h>

namespace mizuto::ui {
namespace {

using Names = std::vector<std::string>;

// Empty names are dropped, and "arena" and "Arena" leave a single entry shown as "Arena". Nothing
// is selected at first, so selected() is -1.
TEST(ChooserFavouritesTest, ShownSortedEachOnce) {
  const ChooserFavourites favourites({"Portal", "arena", "Castle", "", "Arena", "Big Hole"});
  EXPECT_EQ(favourites.names(), (Names{"Arena", "Big Hole", "Castle", "Portal"}));
  EXPECT_EQ(favourites.selected(), -1);
}

// A new name is placed in sorted order and becomes the selection. Adding it again changes nothing,
// so both CanAdd and Add refuse it.
TEST(ChooserFavouritesTest, AddingTwiceKeepsOneEntry) {
  ChooserFavourites favourites({"Portal", "Castle"});
  ASSERT_TRUE(favourites.Add("Arena"));
  EXPECT_EQ(favourites.names(), (Names{"Arena", "Castle", "Portal"}));
  EXPECT_EQ(favourites.selected(), 0);
  EXPECT_FALSE(favourites.CanAdd("Arena")) << "already the selected favourite";
  EXPECT_TRUE(favourites.CanRemove());
  EXPECT_FALSE(favourites.Add("Arena"));

  favourites.Select(2);
  // Adding an existing favourite while another is selected only moves the selection to it, here
  // from Portal at 2 to Castle at 1, with no second entry.
  ASSERT_TRUE(favourites.Add("Castle")) << "another favourite is selected";
  EXPECT_EQ(favourites.names(), (Names{"Arena", "Castle", "Portal"}));
  EXPECT_EQ(favourites.selected(), 1);
}

// An empty layout name can never be added.
TEST(ChooserFavouritesTest, NothingToAddWithoutALayout) {
  ChooserFavourites favourites({"Castle"});
  EXPECT_FALSE(favourites.CanAdd(""));
  EXPECT_FALSE(favourites.Add(""));
  EXPECT_EQ(favourites.names(), (Names{"Castle"}));
}

// Remove needs a selection. SelectLayout finds "castle" regardless of case. After removal nothing
// is selected, so the name can be added again. An unknown name selects nothing.
TEST(ChooserFavouritesTest, RemoveDeletesTheSelectedOne) {
  ChooserFavourites favourites({"Arena", "Castle", "Portal"});
  EXPECT_FALSE(favourites.Remove()) << "none selected";
  favourites.SelectLayout("castle");
  ASSERT_EQ(favourites.selected(), 1);
  EXPECT_FALSE(favourites.CanAdd("Castle"));
  ASSERT_TRUE(favourites.Remove());
  EXPECT_EQ(favourites.names(), (Names{"Arena", "Portal"}));
  EXPECT_EQ(favourites.selected(), -1);
  EXPECT_FALSE(favourites.CanRemove());
  EXPECT_TRUE(favourites.CanAdd("Castle"));
  favourites.SelectLayout("Not a favourite");
  EXPECT_EQ(favourites.selected(), -1);
}

}  // namespace
}  // namespace mizuto::ui
