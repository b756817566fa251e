// The player record: legacy migration, launch counting and the values written at close.
#include "persist/player_record.h"

#include <gtest/gtest.h>

#include <limits>

#include "persist/ini_file.h"
#include "platform/atomic_file.h"
#include "unit/persist/archive_test_support.h"

namespace mizuto::persist {
namespace {

// Each test gets a fresh scratch directory, so no record and no legacy file exist until a test
// writes one.
class PlayerRecordTest : public ::testing::Test {
 protected:
  // The record lives under Hoshin/, while the legacy file is looked for in the separate windows
  // folder given as the second argument.
  PlayerRecord Record() const { return PlayerRecord(RecordPath(), dir_.File("windows")); }
  std::string RecordPath() const { return dir_.File("Hoshin/Mizuto.ini"); }
  void WriteLegacy(const std::string& text) const {
    std::filesystem::create_directories(dir_.File("windows"));
    // A failed ASSERT in this helper ends only the helper; the calling test goes on.
    ASSERT_EQ(platform::WriteFileAtomically(dir_.File("windows/Mizr.ini"), text), "");
  }
  IniFile Stored() const {
    IniFile ini;
    // EXPECT rather than ASSERT, so a missing file fails the test but still hands back an empty
    // IniFile.
    EXPECT_TRUE(ini.LoadFromFile(RecordPath()));
    return ini;
  }

  testing::ScratchDir dir_;
};

TEST_F(PlayerRecordTest, FirstStartMovesTheLegacyRecordOnceAndCountsTheStart) {
  WriteLegacy("[MIZUTO]\r\nlaunches = 41\r\nCurrentPlayer1=Ana\r\nHost=10.0.0.7\r\n");
  PlayerRecord first = Record();
  ASSERT_EQ(first.Start(), "");
  // The legacy section "[MIZUTO]" and key "launches" are found despite their case, and the 41 read
  // from them becomes 42 for this start.
  EXPECT_EQ(first.values(), (PlayerValues{true, 42, "Ana", "10.0.0.7"}));
  const IniFile stored = Stored();
  // Ignore=1 is what marks the legacy file as already moved.
  EXPECT_EQ(stored.Read("Mizuto", "Ignore"), "1");
  EXPECT_EQ(stored.Read("Mizuto", "Launches"), "42");

  // From then on the legacy file is ignored.
  WriteLegacy("[Mizuto]\r\nLaunches=500\r\nCurrentPlayer1=Someone else\r\n");
  // The record written by the first start now exists, so its 42 becomes 43, and neither the legacy
  // 500 nor the legacy name is read.
  PlayerRecord second = Record();
  ASSERT_EQ(second.Start(), "");
  EXPECT_EQ(second.values(), (PlayerValues{true, 43, "Ana", "10.0.0.7"}));
}

TEST_F(PlayerRecordTest, WithoutAnyFileTheDefaultsStartAndTheCountIsWrittenAtOnce) {
  PlayerRecord record = Record();
  ASSERT_EQ(record.Start(), "");
  EXPECT_EQ(record.values(), (PlayerValues{true, 1, "Player1", ""}));
  EXPECT_EQ(Stored().Read("Mizuto", "Launches"), "1");
}

TEST_F(PlayerRecordTest, CloseWritesNameAndHostAndTheCountNeverWraps) {
  PlayerRecord record = Record();
  ASSERT_EQ(record.Start(), "");
  // The CR LF is stored as two spaces, so "Ignore=0" stays part of the name instead of becoming a
  // key of its own.
  record.values().current_player1 = "Bo\r\nIgnore=0";
  record.values().host = "example.org";
  record.values().launches = std::numeric_limits<int>::max();
  ASSERT_EQ(record.Save(), "");

  PlayerRecord again = Record();
  ASSERT_EQ(again.Start(), "");
  // Start reads the maximum count and keeps it there instead of wrapping to a negative number.
  EXPECT_EQ(again.values(),
            (PlayerValues{true, std::numeric_limits<int>::max(), "Bo  Ignore=0", "example.org"}));
}

}  // namespace
}  // namespace mizuto::persist
