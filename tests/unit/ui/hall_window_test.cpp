// The Hall of Fame window's table choice, pages, highlight, name field and buttons.
#include "ui/hall_window.h"

#include <gtest/gtest.h>

#include <map>

namespace mizuto::ui {
namespace {

class HallWindowTest : public ::testing::Test {
 protected:
  // Only table key 2 is filled: kHallRanks entries named P1, P2 and so on, timed at 60 seconds per
  // rank, so rank 20 reads 20:00. Any other key gets an empty table that operator[] inserts on
  // first lookup.
  HallWindowTest() {
    for (int n = 1; n <= persist::kHallRanks; ++n) {
      tables_[2][n - 1] = {std::string(1, 'P').append(std::to_string(n)), "01/02/03", 60 * n, 0};
    }
  }

  THallWindow Window(HallWindowSetup setup) {
    HallWindowLinks links;
    // Returns a reference into the map. std::map keeps references to its elements valid when later
    // lookups insert new keys.
    links.table = [this](int key) -> const persist::HallTable& { return tables_[key]; };
    links.player_name_changed = [this](const std::string& name) { player_ = name; };
    links.rename_last_entry = [this](const std::string& name) { renamed_.push_back(name); };
    // Translation wraps text in angle brackets, so the tests can see which strings passed through
    // it.
    links.translate = [](const std::string& english) {
      return std::string(1, '<').append(english).append(">");
    };
    return THallWindow(std::move(setup), std::move(links));
  }

  std::map<int, persist::HallTable> tables_;
  std::string player_;
  std::vector<std::string> renamed_;
};

// Two layout names and current key 1022 give 16 choices. Layout captions come first, choice 1 has
// key 2, and choices 8 and 15 have keys 1021 and 1051. The window opens on 1022 with the Score
// heading.
TEST_F(HallWindowTest, ComboListsLayoutsThenTheOtherGamesAndOpensOnTheCurrentTable) {
  THallWindow window = Window({{"Dragon", "Fortress Two"}, 1022, false, 0, "Player1"});
  const std::vector<HallChoice>& choices = window.Choices();
  ASSERT_EQ(choices.size(), 16u);
  EXPECT_EQ(choices[0].caption, "Dragon <Layout>");
  EXPECT_EQ(choices[1].key, 2);
  EXPECT_EQ(choices[2].caption, "<Rivers (Easy)>");
  EXPECT_EQ(choices[7].caption, "<Clicks (Normal)>");
  EXPECT_EQ(choices[8].key, 1021);
  EXPECT_EQ(choices[15].key, 1051);
  EXPECT_EQ(window.SelectedTable(), 1022);
  EXPECT_EQ(window.TimeHeading(), "<Score>");
}

// The switch caption names the page the button leads to, not the page on screen. The window starts
// on ranks 1 to 10.
TEST_F(HallWindowTest, SwitchButtonPagesThroughTheRanksAndBack) {
  THallWindow window = Window({{"A", "B"}, 2, false, 0, "Player1"});
  EXPECT_EQ(window.SwitchCaption(), "11-20");
  EXPECT_EQ(window.Rows().front().name, "P1");
  window.SwitchClick();
  EXPECT_EQ(window.SwitchCaption(), "1-10");
  const std::vector<HallRow> second = window.Rows();
  ASSERT_EQ(second.size(), 10u);
  EXPECT_EQ(second.front().rank_text, "11");
  EXPECT_EQ(second.back().rank_text, "20");
  EXPECT_EQ(second.back().time, "20:00");
  window.SwitchClick();
  EXPECT_EQ(window.SwitchCaption(), "11-20");
  EXPECT_EQ(window.Rows().front().rank_text, "1");
}

// New rank 12 lies on the second page, so the first page highlights nothing. Selecting choice 0
// moves to another table and clears the highlight. With the new-entry flag off, no row is
// highlighted.
TEST_F(HallWindowTest, HighlightsTheNewRankOnlyOnItsTableAndPage) {
  THallWindow window = Window({{"A", "B"}, 2, true, 12, "Player1"});
  auto highlighted = [&window] {
    int rank = 0;
    for (const HallRow& row : window.Rows()) {
      if (row.highlighted) rank = row.rank;
    }
    return rank;
  };
  EXPECT_EQ(highlighted(), 0);
  window.SwitchClick();
  EXPECT_EQ(highlighted(), 12);
  window.Select(0);  // another table
  EXPECT_EQ(highlighted(), 0);
  THallWindow plain = Window({{"A", "B"}, 2, false, 12, "Player1"});
  plain.SwitchClick();
  for (const HallRow& row : plain.Rows()) EXPECT_FALSE(row.highlighted);
}

// Underscores in the stored name show as spaces in the field. Typed text is stored with spaces
// turned into underscores, empty text becomes a single underscore, and text is cut to 8
// characters, so "Much too long" becomes "Much too". Each change renames the new entry only when
// one exists.
TEST_F(HallWindowTest, TypedNameBecomesThePlayerAndTheNewEntry) {
  THallWindow window = Window({{"A"}, 1, true, 3, "Ann_Lee"});
  EXPECT_EQ(window.name_text(), "Ann Lee");
  window.NameChanged("Bo Chen");
  EXPECT_EQ(player_, "Bo_Chen");
  window.NameChanged("");
  EXPECT_EQ(player_, "_");
  window.NameChanged("Much too long");
  EXPECT_EQ(window.name_text(), "Much too");
  EXPECT_EQ(renamed_, (std::vector<std::string>{"Bo_Chen", "_", "Much_too"}));

  renamed_.clear();
  THallWindow browsing = Window({{"A"}, 1, false, 3, "Ann"});
  browsing.NameChanged("Cy");
  EXPECT_EQ(player_, "Cy");
  EXPECT_TRUE(renamed_.empty());
}

TEST_F(HallWindowTest, LaunchNamesTheTableAndItsDifficulty) {
  struct Case {
    int index;
    HallLaunch launch;
  };
  // Combo index to launch key and difficulty: 1 gives {2, 0}, 2 gives {1000, 1}, 7 gives {1022, 2}
  // and 13 gives {1042, 3}.
  const Case cases[] = {{1, {2, 0}}, {2, {1000, 1}}, {7, {1022, 2}}, {13, {1042, 3}}};
  for (const Case& c : cases) {
    THallWindow window = Window({{"A", "B"}, 1, false, 0, "P"});
    window.Select(c.index);
    EXPECT_EQ(window.LaunchClick(), kHallResultLaunch);
    EXPECT_EQ(window.launch().key, c.launch.key);
    EXPECT_EQ(window.launch().difficulty, c.launch.difficulty);
  }
  THallWindow window = Window({{"A"}, 1, false, 0, "P"});
  EXPECT_EQ(window.ResetQuestion(),
            "<Do you really want to remove the Hall of Fame entries for this layout ?>");
}

}  // namespace
}  // namespace mizuto::ui
