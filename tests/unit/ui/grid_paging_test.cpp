// Paging the grid of layouts: cell entries, page buttons and the page text.
#include "ui/grid_paging.h"

#include <gtest/gtest.h>

namespace mizuto::ui {
namespace {

TEST(GridPagingTest, ButtonsAndMoves) {
  struct Case {
    int index;
    int count;
    bool back;
    int after_back;
    bool forward;
    int after_forward;
  };
  const Case cases[] = {
      {0, 10, false, 0, true, 9},  {4, 10, false, 0, true, 9},   {9, 10, true, 0, false, 9},
      {13, 30, true, 4, true, 22}, {22, 30, true, 13, true, 27}, {27, 30, true, 18, false, 27},
      {8, 9, false, 0, false, 0},  {0, 1, false, 0, false, 0},   {0, 0, false, 0, false, 0},
      {17, 18, true, 8, false, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.index << " of " << c.count);
    EXPECT_EQ(GridCanGoBack(c.index), c.back);
    EXPECT_EQ(GridBack(c.index), c.after_back);
    EXPECT_EQ(GridCanGoForward(c.index, c.count), c.forward);
    EXPECT_EQ(GridForward(c.index, c.count), c.after_forward);
  }
}

TEST(GridPagingTest, CellsShowTheirPageEntries) {
  EXPECT_EQ(GridCellEntry(4, 10, 1), 0);
  EXPECT_EQ(GridCellEntry(4, 10, 9), 8);
  EXPECT_EQ(GridCellEntry(9, 10, 1), 9);
  EXPECT_EQ(GridCellEntry(12, 10, 2), -1) << "beyond the last entry";
  EXPECT_EQ(GridCellEntry(0, 10, 0), -1);
  EXPECT_EQ(GridCellEntry(0, 10, 10), -1);
  EXPECT_EQ(GridCellEntry(0, 0, 1), -1);
}

TEST(GridPagingTest, PageText) {
  EXPECT_EQ(GridPageText("Page", 0, 10), "Page 1/2");
  EXPECT_EQ(GridPageText("Seite", 9, 10), "Seite 2/2");
  EXPECT_EQ(GridPageText("Page", 3, 8), "Page 1/1");
  // Nine entries over nine plus one: the count reads one page more than there is.
  EXPECT_EQ(GridPageText("Page", 0, 9), "Page 1/2");
}

}  // namespace
}  // namespace mizuto::ui
