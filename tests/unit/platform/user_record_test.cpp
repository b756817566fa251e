// The player record file: round trip, other sections kept, bad values fall back.
#include "platform/user_record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/atomic_file.h"

namespace mizuto::platform {
namespace {

class UserRecordTest : public ::testing::Test {
 protected:
  // The folder name joins the random seed and the test's name, so tests do not share a folder.
  // remove_all clears anything left by an earlier run with the same seed and name.
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("user-record-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    // Only the path is set here and no folder is created, so the first test shows that Save
    // creates the missing parent folders.
    path_ = folder_ / "Hoshin" / "Mizuto.ini";
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
  std::filesystem::path path_;
};

TEST_F(UserRecordTest, ValuesSurviveASaveAndLoadAndTheFolderIsCreated) {
  UserRecord record(path_);
  record.WriteString("CurrentPlayer1", "Ana Lima");
  record.WriteInteger("Launches", 41);
  // Save reports success as an empty string; a failure text is what the atomic-file test checks
  // for a bad path.
  ASSERT_EQ(record.Save(), "");

  UserRecord again(path_);
  again.Load();
  EXPECT_EQ(again.ReadString("CurrentPlayer1", ""), "Ana Lima");
  EXPECT_EQ(again.ReadInteger("Launches", 0), 41);
  // The one-argument ReadString returns an optional, which is empty for a key that was never
  // written or loaded.
  EXPECT_FALSE(again.ReadString("Host").has_value());
}

TEST_F(UserRecordTest, OtherSectionsOfTheFileAreKept) {
  std::filesystem::create_directories(path_.parent_path());
  // The file has CRLF line ends and another section ahead of the record's own. So Save has to
  // rewrite its section and keep the rest of the file.
  ASSERT_EQ(WriteFileAtomically(path_, "[Other]\r\nKeep=yes\r\n[Mizuto]\r\nLaunches=3\r\n"), "");
  UserRecord record(path_);
  record.Load();
  EXPECT_EQ(record.ReadInteger("Launches", 0), 3);
  record.WriteInteger("Launches", 4);
  ASSERT_EQ(record.Save(), "");

  // The second argument picks the section to read. Without it, the record reads and writes the
  // section that held Launches in the file above.
  UserRecord other(path_, "Other");
  other.Load();
  EXPECT_EQ(other.ReadString("Keep", ""), "yes");
  UserRecord mine(path_);
  mine.Load();
  EXPECT_EQ(mine.ReadInteger("Launches", 0), 4);
}

TEST_F(UserRecordTest, MissingFileAndBadNumbersGiveTheFallback) {
  UserRecord record(path_);
  record.Load();
  EXPECT_EQ(record.ReadInteger("Launches", 7), 7);
  // The value "12abc", with trailing junk, does not give 12 but the fallback 7. An empty value
  // gives the fallback too.
  record.WriteString("Launches", "12abc");
  EXPECT_EQ(record.ReadInteger("Launches", 7), 7);
  record.WriteString("Launches", "");
  EXPECT_EQ(record.ReadInteger("Launches", 7), 7);
}

// The second write holds an embedded NUL, so the read-back checks that content of nine bytes
// survives whole. One entry left in the folder shows no temporary file stays behind. A write into
// a missing folder fails with an error that names it.
TEST(AtomicFileTest, ReplacesTheFileAndLeavesNoTemporary) {
  const auto folder = std::filesystem::temp_directory_path() / "atomic-file-test";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto path = folder / "a.ini";
  ASSERT_EQ(WriteFileAtomically(path, "old"), "");
  ASSERT_EQ(WriteFileAtomically(path, std::string("new\0bytes", 9)), "");
  std::string bytes;
  ASSERT_TRUE(ReadWholeFile(path, bytes));
  EXPECT_EQ(bytes, std::string("new\0bytes", 9));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
  EXPECT_NE(WriteFileAtomically(folder / "missing" / "b.ini", "x").find("missing"),
            std::string::npos);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace mizuto::platform
