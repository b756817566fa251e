// Check marks as live settings, radio groups, lookups, content lists and "Simplified Menu".
#include "ui/menu_model.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ui/menu_simplified.h"

namespace mizuto::ui {
namespace {

// A map stands in for the settings store. A key never written reads false, and writes counts every
// SetBool call.
class FakeSettings : public SettingsBinding {
 public:
  bool GetBool(std::string_view key) const override {
    const auto it = values.find(std::string(key));
    return it != values.end() && it->second;
  }
  void SetBool(std::string_view key, bool value) override {
    values[std::string(key)] = value;
    ++writes;
  }
  std::map<std::string, bool> values;
  int writes = 0;
};

// Every test starts with the fake store bound; tests that need no store detach it themselves.
class MenuModelTest : public ::testing::Test {
 protected:
  void SetUp() override { menus.set_settings(&settings); }
  MenuModel menus;
  FakeSettings settings;
};

// Checked reads the store at each call, so changing the map changes the mark with no click.
TEST_F(MenuModelTest, BoundMarksAreTheLiveSettingValues) {
  MenuItem& moves = menus.Item("Moves");
  settings.values["ShowMoves"] = false;
  EXPECT_FALSE(menus.Checked(moves));
  settings.values["ShowMoves"] = true;
  EXPECT_TRUE(menus.Checked(moves));
  // A click writes the flipped value to the store.
  EXPECT_TRUE(menus.Click(moves));
  EXPECT_FALSE(settings.values["ShowMoves"]);
}

// "ShowMen" and "ShowMenu" share one key. "MMDDYY" shows the inverse of FrenchDateFormat and
// "DDMMYY" the value itself, and "CPUIdle" writes false to Threaded.
TEST_F(MenuModelTest, ItemsSharingAKeyShowOneValue) {
  settings.values["ShowMenu"] = true;
  menus.Click(menus.Item("ShowMen"));  // the popup's "Menu"
  EXPECT_FALSE(menus.Checked(menus.Item("ShowMenu")));

  settings.values["FrenchDateFormat"] = true;
  EXPECT_FALSE(menus.Checked(menus.Item("MMDDYY")));
  menus.Click(menus.Item("MMDDYY"));
  EXPECT_FALSE(settings.values["FrenchDateFormat"]);
  EXPECT_TRUE(menus.Checked(menus.Item("MMDDYY")));
  EXPECT_FALSE(menus.Checked(menus.Item("DDMMYY")));

  settings.values["Threaded"] = true;
  menus.Click(menus.Item("CPUIdle"));
  EXPECT_FALSE(settings.values["Threaded"]);
  EXPECT_FALSE(menus.Checked(menus.Item("Threaded")));
}

// A radio click sets the clicked choice and clears every other choice of its group.
TEST_F(MenuModelTest, RadioClickSetsOneChoiceAndClearsTheGroup) {
  MenuItem& fast = menus.Item("Fast1");
  menus.Click(fast);
  // Clicking a checked choice leaves it checked rather than flipping it off.
  menus.Click(fast);  // a second click keeps the choice
  for (const char* name : {"Slow1", "Normal2", "UltraFast1", "Lightspeed1"}) {
    EXPECT_FALSE(menus.Checked(menus.Item(name))) << name;
  }
  EXPECT_TRUE(menus.Checked(fast));

  // Bound and unbound choices of one group: "Normal" has no key, the others write theirs.
  settings.values["Sphere"] = true;
  menus.Click(menus.Item("SkyBox"));
  EXPECT_TRUE(settings.values["SkyBox"]);
  EXPECT_FALSE(settings.values["Sphere"]);
  EXPECT_FALSE(settings.values["Cube"]);
  EXPECT_FALSE(menus.Checked(menus.Item("NormalBackground1")));
  menus.Click(menus.Item("NormalBackground1"));
  EXPECT_FALSE(settings.values["SkyBox"]);
}

// With no store, marks fall back to each item's default, and clicks change them in the model only.
// The detached fake's write count stays 0.
TEST_F(MenuModelTest, WithoutAStoreMarksAreTheDefaults) {
  menus.set_settings(nullptr);
  EXPECT_TRUE(menus.Checked(menus.Item("ShowMenu")));
  EXPECT_TRUE(menus.Checked(menus.Item("DDMMYY")));
  EXPECT_FALSE(menus.Checked(menus.Item("Total")));
  menus.Click(menus.Item("MMDDYY"));
  EXPECT_FALSE(menus.Checked(menus.Item("DDMMYY")));
  EXPECT_EQ(settings.writes, 0);
}

// Click returns false and runs nothing for list openers, separators and disabled items.
TEST_F(MenuModelTest, ClickRunsOnlyEnabledLeavesWithAHandlerOrTick) {
  EXPECT_FALSE(menus.Click(menus.Item("NewGame1")));  // opens a list
  EXPECT_FALSE(menus.Click(menus.Item("N1")));        // separator
  MenuItem& save = menus.Item("SaveGame");
  save.enabled = false;
  EXPECT_FALSE(menus.Click(save));
  // The engine switches decide themselves: a click leaves the mark to the handler.
  settings.values["EnableMOD"] = false;
  EXPECT_TRUE(menus.Click(menus.Item("EnableMOD")));
  EXPECT_FALSE(settings.values["EnableMOD"]);
}

// Find ignores case, searches the popup too, and gives null for unknown or empty names.
TEST_F(MenuModelTest, FindsByComponentNameInEveryMenuWithoutCase) {
  EXPECT_EQ(menus.Find("randomsolitairegame1")->command, "RandomSolitaireGame1Click");
  EXPECT_EQ(menus.Find("Movetotop1")->caption, "Move to top /\\");
  EXPECT_EQ(menus.Find("ShowMen")->parent(), &menus.popup());
  EXPECT_EQ(menus.Find("NoSuchItem"), nullptr);
  EXPECT_EQ(menus.Find(""), nullptr);
}

// insert's second value is false for a key seen before, which flags a duplicate. Each setting's
// item must also carry that key.
TEST_F(MenuModelTest, BoundSettingsListEveryKeyOnceWithItsDefault) {
  std::set<std::string> keys;
  for (const BoundSetting& s : menus.BoundSettings()) {
    EXPECT_TRUE(keys.insert(s.key).second) << s.key;
    EXPECT_EQ(menus.Find(s.item)->setting, s.key);
  }
  EXPECT_TRUE(keys.count("FrenchDateFormat") && keys.count("Threaded") && keys.count("ShowMenu"));
}

// The second list replaces the first, so five fixed items plus two entries remain. Tags count from
// 1: "Turtle" is second, so its tag is 2.
TEST_F(MenuModelTest, ContentListFollowsTheFixedItemsAndReplacesTheOldList) {
  menus.SetContentList(ContentMenu::kLayout, {"Arena", "Bizarre", "Castle"});
  menus.SetContentList(ContentMenu::kLayout, {"Pyramid", "Turtle"});
  MenuItem& layout = menus.Content(ContentMenu::kLayout);
  ASSERT_EQ(layout.Count(), 5 + 2);
  EXPECT_EQ(layout[3].name, "FavoriteLayouts");
  const std::vector<MenuItem*> items = menus.ContentItems(ContentMenu::kLayout);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1]->caption, "Turtle");
  EXPECT_EQ(items[1]->tag, 2);
  EXPECT_EQ(items[1]->command, "LoadLayoutClick");
  EXPECT_TRUE(items[1]->radio);

  // Music groups stay apart by separators, which run nothing; positions count them.
  menus.SetContentList(ContentMenu::kMusic, {"(MOD) a", "-", "(OGG) b"});
  const std::vector<MenuItem*> music = menus.ContentItems(ContentMenu::kMusic);
  EXPECT_TRUE(music[1]->IsSeparator());
  EXPECT_FALSE(MenuModel::Actionable(*music[1]));
  EXPECT_EQ(music[2]->tag, 3);

  // The small tile sets are a list of their own inside the Tileset menu.
  menus.SetContentList(ContentMenu::kTileset, {"Classic"});
  menus.SetContentList(ContentMenu::kSmallTileset, {"Gems", "Fruit"});
  EXPECT_EQ(menus.Content(ContentMenu::kTileset).Count(), 4 + 1);
  EXPECT_EQ(menus.Content(ContentMenu::kSmallTileset).Count(), 2);
}

// Captions are compared as multisets, so order does not matter but every caption must appear
// exactly as often as listed: 33 captions and 4 separators.
TEST_F(MenuModelTest, SimplifiedMenuHidesExactlyItsList) {
  std::vector<std::string> captions;
  int separators = 0;
  for (const MenuItem* item : SimplifiedMenuItems(menus)) {
    if (item->IsSeparator()) {
      ++separators;
    } else {
      captions.push_back(item->caption);
    }
  }
  const std::vector<std::string> expected = {"Vertical Variation",
                                             "Cool Mouse",
                                             "Cool Status",
                                             "Show Menu",
                                             "Toolbar layout",
                                             "Set Main Font",
                                             "Show Caption",
                                             "Show Toolbar",
                                             "Show Hall of Fame",
                                             "Show Status Bar",
                                             "Show Elapsed Time",
                                             "Show Moves Left",
                                             "Show Next Tiles",
                                             "Old Style Hall of Fame",
                                             "Set Volume",
                                             "Hide Impossible Moves",
                                             "Fully Textured 3D Tiles",
                                             "Anti-aliased Textures",
                                             "Enable Shadows",
                                             "Enable Animations",
                                             "Show Platform",
                                             "Colored Layers",
                                             "Animate Chain Reactions in Hashira",
                                             "Animate Falling Tiles in Clicks",
                                             "Hashira Speed",
                                             "Winnable Layouts (in at least one way)",
                                             "Winnable Shuffles (in at least one way)",
                                             "Enable time tracking for the Hall of fame",
                                             "Date format",
                                             "Pause game when losing focus",
                                             "Begin game directly at startup",
                                             "Run music automatically at startup",
                                             "Enable MOD digital music player"};
  EXPECT_EQ(std::multiset<std::string>(captions.begin(), captions.end()),
            std::multiset<std::string>(expected.begin(), expected.end()));
  // After Vertical Variation, after Toolbar layout, and two of the View menu.
  EXPECT_EQ(separators, 4);
}

// No list may show two separators in a row, or begin or end with one, once simplified.
void ExpectTidySeparators(const MenuItem& menu) {
  // Only shown items count, so hidden items between two separators do not keep them apart.
  std::vector<int> shown = menu.ShownItems();
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const bool sep = menu[shown[i]].IsSeparator();
    if (sep) {
      EXPECT_NE(i, 0u) << menu.caption;
      // The check needs a next shown item that is no separator. This catches both a trailing
      // separator and two in a row.
      EXPECT_TRUE(i + 1 < shown.size() && !menu[shown[i + 1]].IsSeparator())
          << menu.caption << " at " << menu[shown[i]].name;
    }
    // Each shown item is checked in turn, so submenus are checked too, however deep.
    ExpectTidySeparators(menu[shown[i]]);
  }
}

// Each content list gets one entry so that the trailing separator of each content menu is followed
// by something.
TEST_F(MenuModelTest, SimplifyingAndRestoringKeepsListsTidyAndFormHiddenItemsHidden) {
  // Fixed parts only: the content menus end in a separator that their lists follow.
  for (ContentMenu m : {ContentMenu::kTheme, ContentMenu::kBackground, ContentMenu::kTileset,
                        ContentMenu::kLayout, ContentMenu::kMusic}) {
    menus.SetContentList(m, {"x"});
  }
  // True hides "ShowCaption" and false brings it back. Both times every list must stay tidy.
  SetTextStyle(menus, true);
  ExpectTidySeparators(menus.main());
  EXPECT_FALSE(menus.Item("ShowCaption").Shown());
  SetTextStyle(menus, false);
  ExpectTidySeparators(menus.main());
  EXPECT_TRUE(menus.Item("ShowCaption").Shown());
  // These items stay hidden after restoring as well.
  for (const char* name : {"RandomSeed1", "Emulation2D", "Hifi", "WhatsNew1"}) {
    EXPECT_FALSE(menus.Item(name).Shown()) << name;
  }
}

}  // namespace
}  // namespace mizuto::ui
