// The font chooser: opens on the current family in the middle of the list, applies the family
// released on at once, and Cancel puts back the family it opened with.
#include "ui/dialog_font.h"

#include <gtest/gtest.h>

#include "shipped_languages.h"
#include "ui/control_button.h"
#include "ui/form_translate.h"
#include "ui/window_manager.h"

namespace mizuto::ui {
namespace {

// The whole name must match, ignoring case. A prefix such as "DejaVu", an unknown family or an
// empty name all give -1.
TEST(FontChooserTest, FamilyIndexIgnoresCase) {
  const std::vector<std::string> families = {"Arial", "DejaVu Sans", "Liberation Serif"};
  const std::pair<const char*, int> cases[] = {
      {"Arial", 0}, {"dejavu sans", 1}, {"LIBERATION SERIF", 2}, {"Tahoma", -1}, {"", -1},
      {"DejaVu", -1},
  };
  for (const auto& [name, index] : cases) EXPECT_EQ(FamilyIndex(families, name), index) << name;
}

// The top row is the index minus half the rows, clamped to the range 0 to count - rows. For
// example, 50 - 10/2 = 45 and 51 - 11/2 = 46. For 98 the value 98 - 5 = 93 is clamped to 100 - 10
// = 90. With 6 entries in 10 rows the result is 0.
TEST(FontChooserTest, TopRowCentresTheEntryWithinTheList) {
  struct Case {
    int index, rows, count, top;
  };
  const Case cases[] = {
      {-1, 10, 100, 0},  // nothing chosen: the first rows
      {50, 10, 100, 45}, {51, 11, 100, 46},
      {2, 10, 100, 0},   // near the start the list cannot scroll back further
      {98, 10, 100, 90}, // near the end it shows a full last page
      {3, 10, 6, 0},     // everything fits
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CentredTopIndex(c.index, c.rows, c.count), c.top) << c.index << "/" << c.count;
  }
}

// Every host call is a no-op, so the WindowManager can run a modal window with no platform behind
// it.
struct FakeHost : WindowHost {
  void PauseForWindow() override {}
  void ResumeAfterWindow() override {}
  void PlaySound(std::string_view) override {}
  std::string ClipboardText() override { return {}; }
  void ReturnToStartScreen() override {}
};

// Sixty names, "Family 100" to "Family 159", so "Family 130" sits at index 30, far enough from
// either end for the list to centre it.
std::vector<std::string> ManyFamilies() {
  std::vector<std::string> families;
  for (int i = 0; i < 60; ++i) families.push_back("Family " + std::to_string(100 + i));
  return families;
}

class FontChooserWindowTest : public ::testing::Test {
 protected:
  // The screen geometry is fixed and the generator seeded, so the window opens at the same place
  // on every run and click positions can be computed.
  FontChooserWindowTest() : windows(host, random) {
    windows.SetGeometry({800, 600, {0, 60, 800, 500}, 60});
  }
  // The callback records each family the chooser applies, in order, so the tests can check both
  // what was applied and when.
  void Make(const std::string& current) {
    form = std::make_shared<TChooseFont>(ManyFamilies(), current,
                                         [this](const std::string& f) { applied.push_back(f); });
  }
  // Coordinates are taken relative to the window's inside: its origin plus one pixel. The same
  // event passes through both interaction checks of the window manager.
  void ClickAt(int x, int y, int clicks = 1) {
    const Rect w = windows.rect();
    platform::PointerEvent event;
    event.x = w.x + 1 + x;
    event.y = w.y + 1 + y;
    event.button = platform::MouseButton::kLeft;
    event.clicks = clicks;
    windows.CheckInterfaceInteraction(event);
    windows.CheckInterfaceInteraction2(event);
  }
  // Aims at the vertical middle of a visible row, counted from the list's top row and 2 pixels
  // below its edge. With a row height of 16, row 1 lands at list.y + 2 + 16 + 8.
  void ClickRow(int row, int clicks = 1) {
    const Rect list = form->list().bounds();
    const int height = form->list().row_height();
    ClickAt(list.x + 20, list.y + 2 + row * height + height / 2, clicks);
  }
  void Press(const char* name) {
    const Rect b = form->Find(name)->bounds();
    ClickAt(b.x + b.width / 2, b.y + b.height / 2);
  }
  // SetModal calls the lambda once per turn of its loop. Each turn plays the next step, and
  // returning false after the last one ends the loop. The steps are captured by reference, which
  // holds because SetModal returns before Run does.
  ModalResult Run(const std::vector<std::function<void()>>& steps) {
    std::size_t next = 0;
    return windows.SetModal(form, [&] {
      if (next == steps.size()) return false;
      steps[next++]();
      return true;
    });
  }

  FakeHost host;
  core::RandomGenerator random{5};
  WindowManager windows;
  std::shared_ptr<TChooseFont> form;
  std::vector<std::string> applied;
};

// The lowercase "family 130" is found regardless of case, so the list opens on index 30 with the
// top row at 30 - rows/2. Opening and pressing OK apply nothing.
TEST_F(FontChooserWindowTest, OpensWithTheCurrentFamilyInTheMiddle) {
  Make("family 130");
  int index = -2;
  int top = -1;
  int rows = 0;
  Run({[&] {
    index = form->list().item_index();
    top = form->list().top_index();
    rows = form->list().VisibleRows();
    Press("OKBtn");
  }});
  EXPECT_EQ(index, 30);
  ASSERT_GT(rows, 2);
  EXPECT_LT(rows, 60);
  EXPECT_EQ(top, 30 - rows / 2);
  EXPECT_TRUE(applied.empty());
}

// An unknown family leaves nothing chosen (-1) and shows the list from its first row.
TEST_F(FontChooserWindowTest, UnknownFamilyOpensOnTheFirstRowsWithNothingChosen) {
  Make("Tahoma");
  Run({[&] { Press("CancelBtn"); }});
  EXPECT_EQ(form->list().item_index(), -1);
  EXPECT_EQ(form->list().top_index(), 0);
}

// The entry in row 1 is read before the click, because ClickRow counts from the current top row
// rather than from the start of the list.
TEST_F(FontChooserWindowTest, ReleasingOnAnEntryAppliesItAndOkKeepsIt) {
  Make("Family 130");
  std::string shown_row;
  const ModalResult result = Run({
      [&] {
        shown_row = form->list().items()[static_cast<std::size_t>(form->list().top_index() + 1)];
        ClickRow(1);
      },
      [&] { Press("OKBtn"); },
  });
  EXPECT_EQ(result, ModalResult::kOk);
  EXPECT_EQ(applied, std::vector<std::string>{shown_row});
  EXPECT_EQ(form->chosen(), shown_row);
}

// The two clicks apply two families away from 130. Cancel then applies "Family 130" again as the
// third call and leaves it chosen.
TEST_F(FontChooserWindowTest, CancelPutsBackTheFamilyItOpenedWith) {
  Make("Family 130");
  const ModalResult result = Run({
      [&] { ClickRow(0); },
      [&] { ClickRow(3); },
      [&] { Press("CancelBtn"); },
  });
  EXPECT_EQ(result, ModalResult::kCancel);
  ASSERT_EQ(applied.size(), 3u);
  EXPECT_NE(applied[0], "Family 130");
  EXPECT_EQ(applied.back(), "Family 130");
  EXPECT_EQ(form->chosen(), "Family 130");
}

// A double click is sent as a press followed by one with clicks = 2 on the same row. It closes
// with OK and keeps the last family applied, which differs from the one the chooser opened with.
TEST_F(FontChooserWindowTest, DoubleClickKeepsTheEntryAndCloses) {
  Make("Family 110");
  const ModalResult result = Run({[&] {
    ClickRow(2);
    ClickRow(2, 2);
  }});
  EXPECT_EQ(result, ModalResult::kOk);
  ASSERT_FALSE(applied.empty());
  EXPECT_EQ(form->chosen(), applied.back());
  EXPECT_NE(form->chosen(), "Family 110");
}

// Every property path the chooser marks as translatable needs a non-empty entry in each shipped
// language. The English entry must equal the form's own current value, where "?" stands for a path
// the form lacks.
TEST(FontChooserTextsTest, ShippedLanguagesTranslateTheChooser) {
  const TChooseFont english({"Arial"}, "Arial", nullptr);
  for (const char* language : testing::kShippedLanguages) {
    const auto entries = testing::ShippedTranslations(language);
    for (const std::string& path : english.translatable) {
      ASSERT_TRUE(entries.contains(path)) << language << ": " << path;
      EXPECT_FALSE(entries.at(path).empty()) << language << ": " << path;
      if (std::string(language) == "English") {
        EXPECT_EQ(entries.at(path), GetPropertyPath(english, path).value_or("?")) << path;
      }
    }
  }
}

}  // namespace
}  // namespace mizuto::ui
