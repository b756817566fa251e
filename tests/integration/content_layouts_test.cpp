// The shipped layouts: well-formed files, the names the favourites expect, winnable deals.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/deal.h"
#include "core/free_rule.h"
#include "core/layout_file.h"
#include "generator/generator_context.h"
#include "generator/layout_source.h"
#include "integration/content_generated.h"
#include "platform/atomic_file.h"

namespace mizuto::testing {
namespace {

using core::Board;
using core::DismantleOrder;
using core::LayoutCells;

// The layout's file stem and its parsed text.
struct ShippedLayout {
  std::string name;
  core::LayoutText text;
};

class ShippedLayouts : public ::testing::Test {
 protected:
  // Runs only the layouts step and parses every file in Layouts once. All tests of the fixture
  // share the resulting list.
  static void SetUpTestSuite() {
    folder_ = new ScratchFolder("layouts");
    ASSERT_EQ(RunGenerator(folder_->path(), "layouts"), 0);
    layouts_ = new std::vector<ShippedLayout>;
    for (const auto& entry : std::filesystem::directory_iterator(folder_->path() / "Layouts")) {
      std::string bytes;
      ASSERT_TRUE(platform::ReadWholeFile(entry.path(), bytes));
      layouts_->push_back({entry.path().stem().string(), core::ParseLayoutText(bytes)});
    }
  }
  static void TearDownTestSuite() {
    delete layouts_;
    delete folder_;
  }

  static ScratchFolder* folder_;
  // Held through a pointer, since the suite's static set-up creates it and the teardown deletes
  // it.
  static std::vector<ShippedLayout>* layouts_;
};

ScratchFolder* ShippedLayouts::folder_ = nullptr;
std::vector<ShippedLayout>* ShippedLayouts::layouts_ = nullptr;

TEST_F(ShippedLayouts, EveryDefaultFavouriteAndTheFallbackExist) {
  std::set<std::string> names;
  for (const auto& layout : *layouts_) names.insert(layout.name);
  for (const char* favourite :
       {"Abstract Building", "Arena", "Big Hole", "Bizarre", "Castle", "Five Pyramids 2",
        "Fortress", "Gayle", "Hourglass", "Inca", "N for Hoshin", "Orbital", "Portal", "Pyramid",
        "Scales of Justice", "Scorpion", "Traditional", "Yin and Yang"})
    EXPECT_TRUE(names.contains(favourite)) << favourite;
  // The 18 default favourites plus at least 12 other layouts.
  EXPECT_GE(names.size(), 18u + 12u);
  const auto traditional = std::find_if(layouts_->begin(), layouts_->end(),
                                        [](const auto& l) { return l.name == "Traditional"; });
  ASSERT_NE(traditional, layouts_->end());
  // Traditional is the layout that fills the full 144 places.
  EXPECT_EQ(traditional->text.cells.AnchorCount(), 144);
}

TEST_F(ShippedLayouts, HeadersCountsAndCommentsAreValid) {
  for (const auto& layout : *layouts_) {
    SCOPED_TRACE(layout.name);
    const int anchors = layout.text.cells.AnchorCount();
    // The header depends on the anchor count: 144 or more needs the full header, and fewer need
    // the partial one.
    EXPECT_EQ(layout.text.header,
              anchors >= 144 ? core::kLayoutHeaderFull : core::kLayoutHeaderPartial);
    EXPECT_GT(anchors, 0);
    EXPECT_LE(anchors, 144);
    EXPECT_EQ(anchors % 4, 0);
    EXPECT_FALSE(layout.text.comment.empty());
    Board board;
    core::ExpandLayout(layout.text.cells, board);
    // An expanded board with fewer than two free tiles offers no opening move.
    EXPECT_GE(core::FreeTiles(board.grid), 2) << "the editor would refuse to save it";
  }
}

// Removes the dismantling pairs in order; each must match and be free when it goes.
void ExpectClearedByReplay(Board b, const DismantleOrder& order) {
  // The order must list one position for every tile on the board.
  ASSERT_EQ(order.count, b.tile_count);
  // Walks the order two positions at a time, checking that each pair matches and that both tiles
  // are free at the moment it is removed.
  for (int k = 0; k + 1 < order.count; k += 2) {
    const core::Position pa = order.p[k], pb = order.p[k + 1];
    const int a = b.grid.at(pa.x, pa.y, pa.z), c = b.grid.at(pb.x, pb.y, pb.z);
    ASSERT_TRUE(core::TilesMatch(a, c)) << "pair " << k / 2;
    ASSERT_TRUE(core::Dispo(b, a, core::GameMode::kSolitaire, false)) << "pair " << k / 2;
    ASSERT_TRUE(core::Dispo(b, c, core::GameMode::kSolitaire, false)) << "pair " << k / 2;
    // Clearing both the grid cells and the positions entries lets the Dispo checks of later pairs
    // see these tiles as gone.
    b.grid.at(pa.x, pa.y, pa.z) = b.grid.at(pb.x, pb.y, pb.z) = 0;
    b.positions[a] = b.positions[c] = core::Position{};
  }
}

TEST_F(ShippedLayouts, EveryLayoutDealsWinnableBoardsThatReplayToEmpty) {
  for (const auto& layout : *layouts_) {
    // Twenty numbered games per layout, each dealt through CreateBoard, which also fills order
    // with its dismantling sequence.
    for (int game = 1; game <= 20; ++game) {
      SCOPED_TRACE(layout.name + " game " + std::to_string(game));
      Board board;
      core::RandomGenerator rng;
      DismantleOrder order;
      core::ExpandLayout(layout.text.cells, board);
      ASSERT_TRUE(core::CreateBoard(board, rng, {.game_number = game, .specific = true},
                                    core::StackRule{}, &order));
      ExpectClearedByReplay(board, order);
    }
  }
}

TEST(LayoutSource, MalformedPicturesAreRefusedWithTheLine) {
  // A picture row holds 34 cells and a layer 20 rows, as the expected messages below state.
  const std::string empty_row(34, '.');
  const auto layer = [&](const std::string& first_row, int rows = 20) {
    std::string text = "Layer 1\n" + first_row + "\n";
    for (int r = 1; r < rows; ++r) text += empty_row + "\n";
    return text;
  };
  struct Case {
    std::string text;
    std::string message;
  } const cases[] = {
      {"Comment: x\n" + layer("[]" + std::string(32, '.')), "line 3"},  // half a tile
      {"Comment: x\n" + layer(std::string(33, '.')), "34 cells"},
      {"Comment: x\n" + layer(empty_row, 12), "20 rows"},
      {"Comment: x\nLayer 6\n", "1 to 5"},
      {layer(empty_row), "Comment"},
  };
  for (const auto& c : cases) {
    try {
      generator::ParseLayoutSource(c.text);
      // Reached only when the parser accepted a malformed picture.
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const generator::GenerationError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(LayoutSource, TwoByTwoBlocksBecomeAnchorsAndUnsupportedTilesAreReported) {
  std::string text = "Comment: Pair\nLayer 1\n";
  // On layer 1, rows 0 and 1 start with "[][]", forming two 2 x 2 blocks that become anchors at
  // columns 0 and 2 of row 0.
  for (int r = 0; r < 20; ++r)
    text += (r < 2 ? std::string("[][]") : std::string("....")) + std::string(30, '.') + "\n";
  text += "Layer 2\n";
  // On layer 2, rows 18 and 19 hold "[]" at column 30, giving one anchor at (2, 30, 18) and three
  // in all.
  for (int r = 0; r < 20; ++r) text += std::string(30, '.') + (r >= 18 ? "[]" : "..") + "..\n";
  const generator::LayoutSource source = generator::ParseLayoutSource(text);
  EXPECT_EQ(source.comment, "Pair");
  EXPECT_TRUE(source.cells.Anchor(1, 0, 0));
  EXPECT_TRUE(source.cells.Anchor(1, 2, 0));
  EXPECT_TRUE(source.cells.Anchor(2, 30, 18));
  EXPECT_EQ(source.cells.AnchorCount(), 3);
  // Three anchors are not a multiple of 4.
  EXPECT_NE(generator::CheckLayout(source.cells).find("multiple of 4"), std::string::npos);
  LayoutCells four = source.cells;
  // A fourth anchor at layer 1, column 4 fixes the count. The next problem reported is then the
  // layer 2 tile at column 30, which has nothing beneath it.
  four.SetAnchor(1, 4, 0, true);
  EXPECT_NE(generator::CheckLayout(four).find("rests on nothing"), std::string::npos);
}

}  // namespace
}  // namespace mizuto::testing
