// Tests of the layout loading procedure: reports, game start and the "Traditional" fallback.
#include "core/run_layout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace mizuto::core {
namespace {

namespace fs = std::filesystem;

// Records every host callback as a tag in `calls` so the tests can check the order of calls.
// Translate returns its input, so expected texts are plain English, and any message that is not an
// error fails the test.
class FakeLayoutHost : public LayoutHost {
 public:
  std::vector<std::string> calls;
  std::vector<std::string> messages;
  std::vector<std::string> statuses;
  std::vector<std::string> names;
  std::string folder;
  bool loading = false;
  int key = 0;

  std::string Translate(const std::string& english) override { return english; }
  void ShowMessage(MessageKind kind, const std::string& text) override {
    EXPECT_EQ(kind, MessageKind::kError);
    messages.push_back(text);
    calls.push_back("message");
  }
  void ShowStatus(const std::string& text) override {
    statuses.push_back(text);
    calls.push_back("status");
  }
  void BeginGame() override { calls.push_back("begin"); }
  void UpdateGameType() override { calls.push_back("gametype"); }
  void ClearHallOfFameRank() override { calls.push_back("rank"); }
  bool IsLoading() const override { return loading; }
  int LayoutCount() const override { return static_cast<int>(names.size()); }
  // Layout positions are 1-based. at() throws for a position outside the names list.
  std::string LayoutName(int position) const override { return names.at(position - 1); }
  void SetLayoutKey(int k) override {
    key = k;
    calls.push_back("key");
  }
  std::string LayoutsFolder() const override { return folder; }
};

// Each test gets its own temporary layouts folder and the names Bridge, Traditional and Wrong, so
// "Traditional" is at position 2.
class RunLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name combines the run's random seed with the test name, so parallel or repeated
    // runs do not share files.
    dir_ =
        fs::temp_directory_path() /
        ("mizuto_run_layout_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    // A trailing '/' is appended because Write builds paths by plain concatenation.
    host_.folder = dir_.string() + "/";
    host_.names = {"Bridge", "Traditional", "Wrong"};
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Writes header, comment and a cell line with `anchors` ones at even indices, each ending in
  // CRLF, and returns the full path. Binary mode keeps the CRLF from being translated.
  std::string Write(const std::string& name, const std::string& header, int anchors,
                    const std::string& comment) {
    std::string cells(kLayoutCells, '0');
    for (int k = 0; k < anchors; ++k) cells[k * 2] = '1';
    const std::string path = host_.folder + name + ".lay";
    std::ofstream(path, std::ios::binary) << header << "\r\n"
                                          << comment << "\r\n"
                                          << cells << "\r\n";
    return path;
  }

  fs::path dir_;
  FakeLayoutHost host_;
  CurrentLayout layout_;
};

// A normal load clears the rank, reports a status with the comment between two quote bytes, begins
// the game and updates the game type, in that order.
TEST_F(RunLayoutTest, LoadsReportsAndStartsAGame) {
  const std::string path = Write("Bridge", "Mizuto 6.0", 60, "The \xE9 Bridge");
  EXPECT_EQ(RunLayout(path, layout_, host_), RunLayoutResult::kLoaded);
  EXPECT_EQ(layout_.cells.AnchorCount(), 60);
  EXPECT_EQ(layout_.comment, "The \xE9 Bridge");
  ASSERT_EQ(host_.statuses.size(), 1u);
  EXPECT_EQ(host_.statuses[0], "Layout \x93The \xE9 Bridge\x94 selected.");
  EXPECT_EQ(host_.calls, (std::vector<std::string>{"rank", "status", "begin", "gametype"}));
}

// While the host is loading, or when the path ends in "*random", the load shows no status and
// begins no game. Only the rank and game-type calls remain, but the cells are still loaded.
TEST_F(RunLayoutTest, QuietWhileLoadingOrForARandomLayout) {
  const std::string path = Write("Bridge", "Mizuto 3.0", 144, "B");
  host_.loading = true;
  RunLayout(path, layout_, host_);
  host_.loading = false;
  RunLayout(path + "*random", layout_, host_);
  EXPECT_EQ(host_.calls, (std::vector<std::string>{"rank", "gametype", "rank", "gametype"}));
  EXPECT_EQ(layout_.cells.AnchorCount(), 144);
}

// A header with a trailing space is rejected. The error quotes that header exactly, and the layout
// key is set to 2, the position of "Traditional". Traditional then goes through the normal loaded
// sequence.
TEST_F(RunLayoutTest, WrongHeaderWarnsAndFallsBackToTraditional) {
  Write("Traditional", "Mizuto 3.0", 144, "Traditional");
  const std::string path = Write("Wrong", "Mizuto 6.0 ", 8, "Bad");
  EXPECT_EQ(RunLayout(path, layout_, host_), RunLayoutResult::kFellBack);
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0],
            "You are trying to play a layout intended for use with Mizuto 6.0 \r\n"
            "Please upgrade Mizuto at " +
                std::string(kMakerAddress));
  EXPECT_EQ(host_.key, 2);
  EXPECT_EQ(layout_.comment, "Traditional");
  EXPECT_EQ(layout_.cells.AnchorCount(), 144);
  EXPECT_EQ(host_.calls,
            (std::vector<std::string>{"message", "key", "rank", "status", "begin", "gametype"}));
}

// A random load that falls back shows no message and no status. It only sets the key, clears the
// rank and updates the game type.
TEST_F(RunLayoutTest, RandomLoadFallsBackSilently) {
  Write("Traditional", "Mizuto 3.0", 144, "Traditional");
  const std::string path = Write("Wrong", "Mizuto 9.9", 8, "Bad");
  EXPECT_EQ(RunLayout(path + "*random", layout_, host_), RunLayoutResult::kFellBack);
  EXPECT_EQ(host_.calls, (std::vector<std::string>{"key", "rank", "gametype"}));
  EXPECT_EQ(layout_.comment, "Traditional");
}

// When Traditional is also unusable there is a second error but no third attempt. The result is
// kWrongHeader, and the current layout keeps its comment and its empty cells.
TEST_F(RunLayoutTest, BrokenTraditionalFallsBackOnlyOnce) {
  Write("Traditional", "Old 1.0", 144, "Traditional");
  layout_.comment = "kept";
  const std::string path = Write("Wrong", "Old 2.0", 8, "Bad");
  EXPECT_EQ(RunLayout(path, layout_, host_), RunLayoutResult::kWrongHeader);
  EXPECT_EQ(host_.messages.size(), 2u);
  EXPECT_EQ(layout_.comment, "kept");
  EXPECT_EQ(layout_.cells.AnchorCount(), 0);
}

// The name must equal "Traditional" ignoring case, and the last such name wins. "Traditional2"
// does not count, and with no match the position is 1.
TEST_F(RunLayoutTest, FallbackPositionIsTheLastTraditionalOrTheFirstLayout) {
  struct Case {
    std::vector<std::string> names;
    int position;
  } const cases[] = {{{"A", "Traditional", "B", "traditional"}, 4},
                     {{"A", "B"}, 1},
                     {{"TRADITIONAL"}, 1},
                     {{"A", "Traditional2", "Traditional"}, 3}};
  for (const auto& c : cases) {
    host_.names = c.names;
    EXPECT_EQ(FallbackLayoutPosition(host_), c.position);
  }
}

// A missing file throws LayoutIoError before any host call, and the current layout is left
// untouched.
TEST_F(RunLayoutTest, MissingFileRaisesAndKeepsTheLayout) {
  layout_.comment = "kept";
  EXPECT_THROW(RunLayout(host_.folder + "none.lay", layout_, host_), LayoutIoError);
  EXPECT_EQ(layout_.comment, "kept");
  EXPECT_TRUE(host_.calls.empty());
}

}  // namespace
}  // namespace mizuto::core
