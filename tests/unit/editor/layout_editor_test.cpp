// The layout editor's rules: where a tile may go, what may be removed, moving the board, the
// save checks and the file it writes.
#include "editor/layout_editor.h"

#include <gtest/gtest.h>

namespace mizuto::editor {
namespace {

// MoveGhost sets where the next tile would go, and Place reports whether a tile was put down
// there. A position the ghost may not take leaves Place returning false.
bool PlaceAt(LayoutEditor& editor, int x, int y, int z) {
  editor.MoveGhost(core::MakePosition(x, y, z));
  return editor.Place();
}

// Tiles two cells apart on layer 1, row after row: each stands alone and is free.
void PlaceSpread(LayoutEditor& editor, int count) {
  for (int i = 0; i < count; ++i) {
    // Tile i goes to column 1 + 2·(i mod 17), row 1 + 2·(i / 17). Tile 17 starts row 3 at column
    // 1, and tile 143 lands on column 15, row 17, so all 144 positions lie inside the board.
    ASSERT_TRUE(PlaceAt(editor, 1 + 2 * (i % 17), 1 + 2 * (i / 17), 1)) << i;
  }
}

// The cases show that a tile covers a two-cell span each way. On layer 1, (11, 6) collides with
// the tile at (10, 5) but (12, 5) does not. On layer 2 the same offsets decide whether that tile
// supports it. Column 0, column 35 and row 21 lie off the board.
TEST(LayoutEditorTest, ATileRestsOnATileBelowAndOverlapsNothingOnItsLayer) {
  LayoutEditor editor;
  editor.StartNew("New Layout");
  ASSERT_TRUE(PlaceAt(editor, 10, 5, 1));
  const struct {
    int x, y, z;
    bool valid;
  } cases[] = {
      {20, 5, 1, true},    // anywhere on layer 1
      {11, 6, 1, false},   // overlaps the tile within one cell
      {12, 5, 1, true},    // beside it
      {11, 6, 2, true},    // rests on it, half a tile off
      {12, 5, 2, false},   // nothing below within one cell
      {10, 5, 3, false},   // layer 3 over an empty layer 2
      {0, 5, 1, false},    // outside the board
      {35, 5, 1, false},
      {10, 21, 1, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(editor.ValidPlace(c.x, c.y, c.z), c.valid) << c.x << "," << c.y << "," << c.z;
  }
  EXPECT_FALSE(PlaceAt(editor, 12, 5, 2)) << "the ghost never goes where no tile may stand";
  EXPECT_EQ(editor.tiles_placed(), 1);
}

TEST(LayoutEditorTest, ATileWithAnotherRestingOnItStays) {
  LayoutEditor editor;
  editor.StartNew("Stack");
  ASSERT_TRUE(PlaceAt(editor, 10, 5, 1));
  ASSERT_TRUE(PlaceAt(editor, 11, 5, 2));
  // grid.at reads the number of the tile standing at a placed position; the two tiles get
  // different numbers.
  const int lower = editor.board().grid.at(10, 5, 1);
  const int upper = editor.board().grid.at(11, 5, 2);
  // The lower tile carries the upper one, so removing it is refused and the count stays at 2. Once
  // the upper tile is gone, the lower one can be removed.
  EXPECT_FALSE(editor.Remove(lower));
  EXPECT_EQ(editor.tiles_placed(), 2);
  EXPECT_TRUE(editor.Remove(upper));
  EXPECT_TRUE(editor.Remove(lower));
  EXPECT_EQ(editor.tiles_placed(), 0);
  EXPECT_EQ(editor.cells(), core::LayoutCells{});
  // ghost() is the number the next placed tile would take; after both removals number 1 is free
  // again.
  EXPECT_EQ(editor.ghost(), 1) << "the lowest free number comes back";
}

// Each case places a single tile, then moves the board one cell toward an edge. A tile at column 2
// moves to column 1 going left, while one already at column 1 blocks the move. The same holds for
// columns 32/33 on the right, rows 2/1 at the top and rows 18/19 at the bottom.
TEST(LayoutEditorTest, TheBoardMovesOnlyWhenTheEdgeItMovesTowardsIsEmpty) {
  const struct {
    Edge edge;
    int x, y;        // a tile on layer 1
    bool moves;
    int to_x, to_y;  // where it stands after
  } cases[] = {
      {Edge::kLeft, 2, 5, true, 1, 5},      {Edge::kLeft, 1, 5, false, 1, 5},
      {Edge::kRight, 32, 5, true, 33, 5},   {Edge::kRight, 33, 5, false, 33, 5},
      {Edge::kTop, 5, 2, true, 5, 1},       {Edge::kTop, 5, 1, false, 5, 1},
      {Edge::kBottom, 5, 18, true, 5, 19},  {Edge::kBottom, 5, 19, false, 5, 19},
  };
  for (const auto& c : cases) {
    LayoutEditor editor;
    editor.StartNew("Move");
    ASSERT_TRUE(PlaceAt(editor, c.x, c.y, 1));
    EXPECT_EQ(editor.Move(c.edge), c.moves) << c.x << "," << c.y;
    EXPECT_NE(editor.board().grid.at(c.to_x, c.to_y, 1), 0) << c.x << "," << c.y;
    // The layout cells sit one less than the board position on each axis, so the tile at board (x,
    // y) is anchor (x − 1, y − 1) on layer 1.
    EXPECT_TRUE(editor.cells().Anchor(1, c.to_x - 1, c.to_y - 1));
    EXPECT_EQ(editor.cells().AnchorCount(), 1);
  }
}

TEST(LayoutEditorTest, ALayoutIsSavedOnlyInGroupsOfFourWithMoreThanOneFreeTile) {
  LayoutEditor editor;
  editor.StartNew("Tower");
  // Four tiles stacked: only the top one is free.
  for (int z = 1; z <= 4; ++z) ASSERT_TRUE(PlaceAt(editor, 10, 5, z));
  // whole_groups only asks for a count that is a multiple of four, which four stacked tiles meet.
  // playable fails because only the top tile is free.
  EXPECT_TRUE(editor.CheckSave().whole_groups);
  EXPECT_FALSE(editor.CheckSave().playable);
  EXPECT_EQ(editor.free_tiles(), 1);

  LayoutEditor many;
  many.StartNew("Many");
  PlaceSpread(many, 142);
  // 142 tiles are 2 short of the next multiple of four, 144. The spread tiles are all free, so the
  // layout is playable but not in whole groups.
  EXPECT_EQ(many.needed(), 2);
  EXPECT_FALSE(many.CheckSave().whole_groups);
  EXPECT_TRUE(many.CheckSave().playable);
}

TEST(LayoutEditorTest, TheFileHeaderSaysWhetherTheLayoutIsFull) {
  for (const int count : {140, 144}) {
    LayoutEditor editor;
    editor.StartNew("Spread");
    PlaceSpread(editor, count);
    const std::string text = editor.FileText();
    const core::LayoutText read = core::ParseLayoutText(text);
    // A full 144-tile layout gets the first header and any other count the second. Parsing the
    // written text must give back the typed name as the comment and the same cells.
    EXPECT_EQ(read.header, count == 144 ? "Mizuto 3.0" : "Mizuto 6.0");
    EXPECT_EQ(read.comment, "Spread");
    EXPECT_EQ(read.cells, editor.cells()) << "read back as it was written";
    EXPECT_EQ(editor.tiles_remaining(), 144 - count);
  }
  LayoutEditor full;
  full.StartNew("Full");
  PlaceSpread(full, 144);
  // With all 144 numbers used, the ghost is 0 and Place refuses even a valid position.
  EXPECT_EQ(full.ghost(), 0);
  full.MoveGhost(core::MakePosition(20, 20, 1));
  EXPECT_FALSE(full.Place()) << "no 145th tile";
}

// StartEdit takes anchors in cell coordinates. The anchor (5, 4) on layer 2 therefore shows on the
// board at (6, 5, 2), and both anchors count as placed tiles.
TEST(LayoutEditorTest, EditingKeepsTheLayoutAndItsTiles) {
  core::LayoutCells cells;
  cells.SetAnchor(1, 4, 4, true);
  cells.SetAnchor(2, 5, 4, true);
  LayoutEditor editor;
  editor.StartEdit(cells, "Mine");
  EXPECT_FALSE(editor.is_new());
  EXPECT_EQ(editor.tiles_placed(), 2);
  EXPECT_NE(editor.board().grid.at(6, 5, 2), 0);
  EXPECT_EQ(editor.cells(), cells);
}

// Surrounding spaces are trimmed, and ".lay" is appended unless the name already ends with it in
// any letter case. Refused names are the empty one, ".", "..", any name with a slash, backslash or
// tab, and a bare ".lay".
TEST(LayoutFileNameTest, ANameStaysInTheLayoutFolder) {
  const struct {
    const char* typed;
    const char* file;  // nullptr: refused
  } cases[] = {
      {"Castle", "Castle.lay"},  {"Castle.lay", "Castle.lay"}, {"Castle.LAY", "Castle.LAY"},
      {"  Castle ", "Castle.lay"}, {"", nullptr},              {"..", nullptr},
      {".", nullptr},            {"../Castle", nullptr},      {"a/b", nullptr},
      {"a\\b", nullptr},         {"bad\tname", nullptr},      {".lay", nullptr},
  };
  for (const auto& c : cases) {
    const std::optional<std::string> file = LayoutFileName(c.typed);
    if (c.file == nullptr) {
      EXPECT_FALSE(file.has_value()) << c.typed;
    } else {
      // value_or gives "?" so that a wrongly refused name fails the comparison instead of
      // throwing.
      EXPECT_EQ(file.value_or("?"), c.file) << c.typed;
    }
  }
}

}  // namespace
}  // namespace mizuto::editor
