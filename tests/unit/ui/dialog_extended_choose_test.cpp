// The grid of layouts: ten layouts make two pages, the second with one cell to choose; the
// page buttons; a click on a cell chooses its layout; pages are drawn once.
#include "ui/dialog_extended_choose.h"

#include <gtest/gtest.h>

#include "layout_fixtures.h"
#include "recording_services.h"
#include "ui/layout_preview_icons.h"

namespace mizuto::ui {
namespace {

using testing::Cells;
using testing::LayoutFolder;
using testing::RecordingServices;

// The one colour the backdrop picture is cleared to, so a pixel of an empty cell can be compared
// with it exactly.
constexpr Colour kBackdrop = Rgb(20, 40, 160);

// Builds a two-character control name from a letter and a cell number, so ('L', 3) gives "L3"; '0'
// + cell is a single digit only for cells 0 to 9.
std::string CellName(char letter, int cell) {
  return {letter, static_cast<char>('0' + cell)};
}

class ExtendedChooseTest : public ::testing::Test {
 protected:
  // Writes ten layouts, "Layout 0" to "Layout 9", each with one cell {1, i, 2} and the comment
  // "Comment i", so every label and icon can be traced back to its list index. The cache is made
  // once and shared by every Open, so renders() counts drawing across the whole test.
  ExtendedChooseTest() {
    Picture backdrop(4, 4);
    backdrop.Clear(kBackdrop);
    cache = std::make_shared<LayoutPreviewCache>(GridPreviewLook(backdrop, {}));
    for (int i = 0; i < 10; ++i) {
      const std::string name = "Layout " + std::to_string(i);
      folder.Write(name, Cells({{1, i, 2}}), "Comment " + std::to_string(i));
      setup.layouts.push_back(name);
    }
    setup.folder = folder.path();
  }
  // The index is stored in setup before the dialog is built, because the constructor reads setup
  // to pick the page it opens on.
  std::unique_ptr<TExtendedChoose> Open(int index) {
    setup.index = index;
    return std::make_unique<TExtendedChoose>(setup, cache);
  }
  // Assumes the control with this name exists and is a TLabel; the cast does not check either.
  static TLabel& Label(const Form& form, const char* name) {
    return *static_cast<TLabel*>(form.Find(name));
  }

  LayoutFolder folder;
  ExtendedChooseSetup setup;
  std::shared_ptr<LayoutPreviewCache> cache;
};

// The checks imply nine cells a page: index 3 opens page 1, which shows indexes 0 to 8 in cells 1
// to 9 with comments 0 to 8. Index 9 is left alone on page 2.
TEST_F(ExtendedChooseTest, TenLayoutsMakeTwoPages) {
  const auto form = Open(3);
  EXPECT_EQ(Label(*form, "PageLabel").caption(), "Page 1/2");
  for (int cell = 1; cell <= kGridCells; ++cell) {
    EXPECT_TRUE(form->Selectable(cell)) << cell;
    EXPECT_EQ(Label(*form, CellName('L', cell).c_str()).caption(),
              "Comment " + std::to_string(cell - 1));
  }
  EXPECT_FALSE(form->Find("PrevPage")->enabled());
  EXPECT_TRUE(form->Find("NextPage")->enabled());

  // Paging forward moves the index to the first layout of the next page, which is 9.
  form->PageForward();
  EXPECT_EQ(form->index(), 9);
  EXPECT_EQ(Label(*form, "PageLabel").caption(), "Page 2/2");
  EXPECT_TRUE(form->Selectable(1));
  EXPECT_EQ(Label(*form, "L1").caption(), "Comment 9");
  for (int cell = 2; cell <= kGridCells; ++cell) {
    EXPECT_FALSE(form->Selectable(cell)) << cell;
    EXPECT_EQ(Label(*form, CellName('L', cell).c_str()).caption(), "") << cell;
  }
  EXPECT_TRUE(form->Find("PrevPage")->enabled());
  EXPECT_FALSE(form->Find("NextPage")->enabled());

  // Nine renders for page 1 and one for page 2 make 10. Coming back to page 1 adds none, because
  // its previews are already in the cache.
  form->PageBack();
  EXPECT_EQ(form->index(), 0);
  EXPECT_EQ(cache->renders(), 10) << "the first page again was drawn once";
}

TEST_F(ExtendedChooseTest, OpensOnThePageOfTheSelectedLayout) {
  const auto form = Open(9);
  EXPECT_EQ(Label(*form, "PageLabel").caption(), "Page 2/2");
  // Opening on index 9 draws only page 2, which holds a single layout; page 1 is never drawn.
  EXPECT_EQ(cache->renders(), 1) << "only the page shown is drawn";
}

TEST_F(ExtendedChooseTest, AnEmptyCellShowsTheBackdropAndCannotBeChosen) {
  const auto form = Open(9);
  RecordingServices services(*form);
  // On page 2, cell 2 has no layout, so its image shows the backdrop and a click on it neither
  // closes the dialog nor sets chosen().
  auto& empty = *static_cast<TImage*>(form->Find("S2"));
  EXPECT_EQ(empty.picture().GetPixel(75, 50), kBackdrop);
  services.Click(empty);
  EXPECT_EQ(services.closes, 0);
  EXPECT_EQ(form->chosen(), -1);

  auto& first = *static_cast<TImage*>(form->Find("S1"));
  // Position of the icon for the fixture's cell {1, i, 2} with i = 9, matching layout 9 in cell 1;
  // the pixel 5 in from that corner must have the icon face colour.
  const IconPoint at = PreviewIconPosition(PreviewScale::kSmall, 1, 9, 2);
  EXPECT_EQ(first.picture().GetPixel(at.x + 5, at.y + 5), kPreviewIconFace);
  services.Click(first);
  EXPECT_EQ(form->modal_result(), ModalResult::kOk);
  EXPECT_EQ(form->chosen(), 9);
}

TEST_F(ExtendedChooseTest, AMissingFileLeavesItsCellEmpty) {
  // Removing file 4 empties cell 5, because cells count from 1 and index i lands in cell i + 1.
  // Cells 4 and 6 on either side stay selectable, so the other layouts keep their places.
  std::filesystem::remove(folder.path() / "Layout 4.lay");
  const auto form = Open(0);
  EXPECT_TRUE(form->Selectable(4));
  EXPECT_FALSE(form->Selectable(5));
  EXPECT_TRUE(form->Selectable(6));
}

}  // namespace
}  // namespace mizuto::ui
