// List box: keys move the choice within the ends and keep it in view; the wheel scrolls.
#include "ui/control_list_box.h"

#include <gtest/gtest.h>

#include "platform/key_codes.h"
#include "ui/form_look.h"

namespace mizuto::ui {
namespace {

namespace vk = platform::vk;

// The list box needs none of these services, so all of them are empty.
struct FakeServices : ControlServices {
  void PlaySound(std::string_view) override {}
  std::string ClipboardText() override { return {}; }
  void CloseWith(ModalResult) override {}
  void FocusEdit(Control*) override {}
};

std::vector<std::string> Entries(int count) {
  std::vector<std::string> items;
  for (int i = 0; i < count; ++i) items.push_back("Entry " + std::to_string(i));
  return items;
}

// 20 entries, 16-pixel rows, 5 rows visible (a 2-pixel border each side).
TListBox MakeList() {
  // 84 pixels high: 80 for five rows of 16 plus the 2-pixel borders, so with 20 entries the
  // highest top index is 20 - 5 = 15.
  return TListBox("List", {10, 10, 100, 5 * 16 + 4}, Entries(20));
}

TEST(ListKeysTest, KeysMoveTheChoiceWithinTheEnds) {
  struct Case {
    int from;
    int top_before;
    uint16_t key;
    int to;
    int top;
  };
  // E.g. from 4 with rows 0 to 4 in view, Down goes to 5 and scrolls the top to 1; Next from 2
  // moves a page of 5 to 7 with top 3 so 7 is the last row shown; Next from 17 stops at 19; Prior
  // from 3 stops at 0; from -1 (nothing chosen) Down picks 0.
  const Case cases[] = {
      {-1, 0, vk::kDown, 0, 0}, {0, 0, vk::kUp, 0, 0},    {3, 0, vk::kDown, 4, 0},
      {4, 0, vk::kDown, 5, 1},  {2, 0, vk::kNext, 7, 3},  {17, 15, vk::kNext, 19, 15},
      {3, 0, vk::kPrior, 0, 0}, {5, 1, vk::kEnd, 19, 15}, {19, 15, vk::kHome, 0, 0},
  };
  FakeServices services;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from << " key " << c.key);
    TListBox list = MakeList();
    list.SetItemIndex(c.from);
    list.SetTopIndex(c.top_before);
    int released = 0;
    list.on_mouse_up = [&released] { ++released; };
    EXPECT_TRUE(list.KeyDown({c.key, {}, false}, services));
    EXPECT_EQ(list.item_index(), c.to);
    EXPECT_EQ(list.top_index(), c.top);
    // on_mouse_up fires once when the key moved the choice and not at all when it stayed, as at
    // either end.
    EXPECT_EQ(released, c.to != c.from ? 1 : 0) << "its release event runs only on a change";
  }
}

TEST(ListWheelTest, WheelScrollsWithinTheEnds) {
  TListBox list = MakeList();
  // One notch of -120 scrolls down three rows.
  list.Wheel(-120);
  EXPECT_EQ(list.top_index(), 3);
  // Ten notches would reach row 30 but stop at the highest top of 15; the +120 after that goes
  // back three rows, to 12.
  list.Wheel(-120 * 10);
  EXPECT_EQ(list.top_index(), 15);
  list.Wheel(120);
  EXPECT_EQ(list.top_index(), 12);
  EXPECT_EQ(list.item_index(), -1) << "the wheel scrolls, it does not choose";
}

TEST(ListViewTest, AChoiceMadeBeforeTheFontIsKnownStaysInViewOnceItIs) {
  TListBox list = MakeList();
  // Chosen while the rows are still 16 pixels high, before Prepare knows the font.
  list.SetItemIndex(7);  // in view with 16-pixel rows: rows 3..7
  FormLook look;
  look.font.points = 14;  // taller rows: fewer of them fit
  list.Prepare(look);
  EXPECT_LE(list.top_index(), 7);
  // (height - 4) / row_height is the number of rows in view, so top plus that count above 7 means
  // row 7 is still shown with the taller rows.
  EXPECT_GT(list.top_index() + (list.bounds().height - 4) / list.row_height(), 7);
}

TEST(ListPointerTest, PressChoosesTheRowUnderThePointer) {
  FakeServices services;
  TListBox list = MakeList();
  list.SetTopIndex(2);
  // y = list top 10 + border 2 + three rows of 16 + 5 lands in the fourth visible row; with top 2
  // that is entry 5, and a move one row lower with the button held picks 6.
  list.MouseDown({20, 10 + 2 + 16 * 3 + 5, services});
  EXPECT_EQ(list.item_index(), 5);
  list.MouseMove({20, 10 + 2 + 16 * 4 + 5, services}, true);
  EXPECT_EQ(list.item_index(), 6);
  // A point below the list's bottom edge (y 94) lies on no row, giving -1.
  EXPECT_EQ(list.ItemAt(20, 200), -1);
}

}  // namespace
}  // namespace mizuto::ui
