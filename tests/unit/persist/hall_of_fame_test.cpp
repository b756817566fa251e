// "Hallfame.ini" loaded by layout names, changed in memory and written back whole.
#include "persist/hall_of_fame.h"

#include <gtest/gtest.h>

#include "platform/atomic_file.h"
#include "unit/persist/archive_test_support.h"

namespace mizuto::persist {
namespace {

// Each test gets its own scratch directory, so the hall file is absent unless the test writes it
// first.
class HallOfFameTest : public ::testing::Test {
 protected:
  std::string Path() const { return dir_.File(kHallFileName); }
  void WriteFile(const std::string& text) const {
    // WriteFileAtomically reports failure as a non-empty message, and an empty string means the
    // file was written.
    ASSERT_EQ(platform::WriteFileAtomically(Path(), text), "");
  }
  std::string FileText() const {
    std::string text;
    EXPECT_TRUE(platform::ReadWholeFile(Path(), text));
    return text;
  }
  // Reads the saved file back through IniFile, so the checks go by section and key rather than by
  // raw text.
  IniFile Stored() const {
    IniFile ini;
    EXPECT_TRUE(ini.LoadFromFile(Path()));
    return ini;
  }

  testing::ScratchDir dir_;
};

TEST_F(HallOfFameTest, RoundTripKeepsWhatItDoesNotKnow) {
  WriteFile(
      "[Notes]\r\nfoo=bar\r\n"
      "[GoneLayout]\r\nRank1=Zed 99 0 01/01/01\r\n"
      "[MyLayout]\r\nRank1=Ann 754 30 03/04/05\r\nRank2=\r\nExtra=keep\r\n"
      "[Rivers]\r\nRank1=Bob 100 0 02/02/02\r\n");
  HallOfFame hall;
  // The layout "My Layout" finds section "MyLayout", so the blank is dropped from the section
  // name. "Other" has no section and starts empty, while key 1000 reads [Rivers].
  hall.Load(Path(), {"My Layout", "Other"});
  EXPECT_EQ(hall.Table(1)[0], (THighScore{"Ann", "03/04/05", 754, 30}));
  EXPECT_TRUE(hall.Table(1)[1].Empty());
  EXPECT_EQ(hall.Table(1000)[0].Name, "Bob");
  EXPECT_TRUE(hall.Table(2)[0].Empty());

  // Time tables rank lower first, so 500 goes above Ann's 754 and Ann moves down to rank 2.
  ASSERT_EQ(hall.AddEntry(1, {500, 0}, "Cy", "04/04/04"), 1);
  ASSERT_EQ(hall.Save(), "");

  // Sections that no table reads, such as [Notes] and [GoneLayout], and unknown keys such as Extra
  // come through the save unchanged.
  const IniFile ini = Stored();
  EXPECT_EQ(ini.ReadString("Notes", "foo", ""), "bar");
  EXPECT_EQ(ini.ReadString("GoneLayout", "Rank1", ""), "Zed 99 0 01/01/01");
  EXPECT_EQ(ini.ReadString("MyLayout", "Extra", ""), "keep");
  EXPECT_EQ(ini.ReadString("MyLayout", "Rank1", ""), "Cy 500 0 04/04/04");
  EXPECT_EQ(ini.ReadString("MyLayout", "Rank2", ""), "Ann 754 30 03/04/05");
  // Every rank of every table is written, empty ones with nothing after "=".
  for (const char* section : {"MyLayout", "Other", "Rivers", "Clicks3", "Kumika2"}) {
    // Rivers, Clicks3 and Kumika2 were never loaded from these layouts, yet they are written, so
    // the save covers every game table and not just the layouts.
    EXPECT_EQ(ini.Keys(section).front(), "Rank1") << section;
    EXPECT_TRUE(ini.ValueExists(section, "Rank20")) << section;
  }
  EXPECT_NE(FileText().find("[Other]\r\nRank1=\r\nRank2=\r\n"), std::string::npos);

  HallOfFame again;
  again.Load(Path(), {"My Layout", "Other"});
  // Loading the saved file must give back the same tables, empty ranks included.
  for (int key : {1, 2, 1000, 1051}) EXPECT_EQ(again.Table(key), hall.Table(key)) << key;
}

TEST_F(HallOfFameTest, MissingFileStartsEmptyAndIsCreatedAtSave) {
  HallOfFame hall;
  hall.Load(Path(), {"Dragon"});
  for (int key : {0, 1, 1000, 1060}) EXPECT_TRUE(hall.Table(key)[0].Empty()) << key;
  // Keys outside 0..1060 give an empty table instead of failing.
  EXPECT_TRUE(hall.Table(-1)[0].Empty());
  EXPECT_TRUE(hall.Table(1061)[0].Empty());
  ASSERT_EQ(hall.Save(), "");
  EXPECT_TRUE(Stored().SectionExists("Dragon"));
}

TEST_F(HallOfFameTest, ChangingLayoutsKeepsTablesUnderTheirNames) {
  HallOfFame hall;
  hall.Load(Path(), {"Alpha", "Beta"});
  ASSERT_EQ(hall.AddEntry(2, {42, 0}, "Ann", "01/01/01"), 1);
  // Tables follow their names, so Ann's entry under Beta moves from key 2 to key 1 and Gamma
  // starts empty. The last entry is also forgotten, so last_rank reads 0.
  hall.ChangeLayouts({"Beta", "Gamma"});
  EXPECT_EQ(hall.Table(1)[0].Name, "Ann");  // Beta is first now
  EXPECT_TRUE(hall.Table(2)[0].Empty());
  EXPECT_EQ(hall.last_rank(), 0);
  ASSERT_EQ(hall.Save(), "");
  EXPECT_EQ(Stored().ReadString("Beta", "Rank1", ""), "Ann 42 0 01/01/01");
}

TEST_F(HallOfFameTest, LayoutTablesStopBeforeTheOtherGames) {
  std::vector<std::string> names;
  // The names run from L1 to L1001. L1000 is the thousandth name and would take key 1000, which
  // already belongs to Rivers.
  for (int i = 1; i <= 1001; ++i) names.push_back(std::string(1, 'L').append(std::to_string(i)));
  WriteFile("[L1000]\r\nRank1=Zed 1 0 01/01/01\r\n[Rivers]\r\nRank1=Bob 100 0 02/02/02\r\n");
  HallOfFame hall;
  hall.Load(Path(), names);
  EXPECT_EQ(hall.Table(1000)[0].Name, "Bob");
  ASSERT_EQ(hall.Save(), "");
  // The L1000 section is not read as a layout table, so the save keeps it as it was read.
  EXPECT_EQ(Stored().ReadString("L1000", "Rank1", ""), "Zed 1 0 01/01/01");
}

TEST_F(HallOfFameTest, NewEntryTakesTheTypedNameUntilReset) {
  HallOfFame hall;
  hall.Load(Path(), {"Alpha"});
  EXPECT_FALSE(hall.RenameLastEntry("Nobody"));
  // Elapsed 125 plus penalty 80 is stored as Time 205, with Malus 80.
  const core::HallOfFameHandOver hand_over = core::MakeHallOfFameHandOver(1, "Player1", {125, 80});
  ASSERT_TRUE(hall.Qualifies(1, {125, 80}));
  ASSERT_EQ(hall.AddHall(hand_over, "03/04/05"), 1);
  EXPECT_EQ(hall.Table(1)[0], (THighScore{"Player1", "03/04/05", 205, 80}));
  EXPECT_EQ(hall.last_table(), 1);

  // Only the entry just added can be renamed. Blanks become underscores, and an empty name becomes
  // "_".
  EXPECT_TRUE(hall.RenameLastEntry("Ann Lee"));
  EXPECT_EQ(hall.Table(1)[0].Name, "Ann_Lee");
  EXPECT_TRUE(hall.RenameLastEntry(""));
  EXPECT_EQ(hall.Table(1)[0].Name, "_");

  hall.ResetTable(1);
  EXPECT_TRUE(hall.Table(1)[0].Empty());
  EXPECT_EQ(hall.last_rank(), 0);
  // ResetTable empties the table and forgets the last entry, so a rename is refused again.
  EXPECT_FALSE(hall.RenameLastEntry("Ann"));
}

}  // namespace
}  // namespace mizuto::persist
