// Properties by name and by path, as language files set them, and translating a whole form.
#include <gtest/gtest.h>

#include "ui/control_button.h"
#include "ui/control_edit.h"
#include "ui/control_list_box.h"
#include "ui/form_translate.h"

namespace mizuto::ui {
namespace {

// Paths have the form "form.control.property", or "form.property" for the form itself. Three
// controls of different kinds let each property type be checked.
class FormPathTest : public ::testing::Test {
 protected:
  FormPathTest() : form("RandomWindow", 200, 100) {
    form.Add<TMizutoButton>("OKBtn", Rect{0, 0, 50, 20}, "OK");
    form.Add<TumEdit>("Edit1", Rect{0, 30, 50, 20}, "", 9);
    form.Add<TListBox>("List", Rect{0, 60, 50, 40});
  }
  Form form;
};

// Names are matched regardless of case. MaxLength takes the hexadecimal "0x10" as 16. List items
// are split on commas with blanks trimmed and read back one per line. An unknown form, control or
// property, or an extra segment, gives kNotFound and reads nothing.
TEST_F(FormPathTest, SetsByPathWithTheTypeOfTheProperty) {
  struct Case {
    const char* path;
    const char* value;
    PropertyResult result;
    const char* read_back;  // null: the path reads nothing
  };
  const Case cases[] = {
      {"RandomWindow.OKBtn.Caption", "D'accord", PropertyResult::kSet, "D'accord"},
      {"randomwindow.okbtn.CAPTION", "Gut", PropertyResult::kSet, "Gut"},
      {"RandomWindow.Caption", "Numero", PropertyResult::kSet, "Numero"},
      {"RandomWindow.Edit1.MaxLength", "0x10", PropertyResult::kSet, "16"},
      {"RandomWindow.Edit1.MaxLength", "many", PropertyResult::kBadValue, "16"},
      {"RandomWindow.List.Items", "one, two ,three,", PropertyResult::kSet, "one\ntwo\nthree\n"},
      {"RandomWindow.OKBtn.Visible", "False", PropertyResult::kSet, "False"},
      {"RandomWindow.Missing.Caption", "x", PropertyResult::kNotFound, nullptr},
      {"OtherForm.OKBtn.Caption", "x", PropertyResult::kNotFound, nullptr},
      {"RandomWindow.OKBtn.Nothing", "x", PropertyResult::kNotFound, nullptr},
      {"RandomWindow.OKBtn.Caption.Extra", "x", PropertyResult::kNotFound, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Cases run in order on the same form, so the rejected "many" leaves MaxLength at the 16 set
    // by the row before.
    EXPECT_EQ(SetPropertyPath(form, c.path, c.value), c.result);
    const auto value = GetPropertyPath(form, c.path);
    ASSERT_EQ(value.has_value(), c.read_back != nullptr);
    if (value) {
      EXPECT_EQ(*value, c.read_back);
    }
  }
}

// An empty string from the lookup means "no translation" and that path is skipped. The path naming
// a control the form lacks sets nothing, so only the OK caption counts. The revision must rise so
// that the form is redrawn.
TEST_F(FormPathTest, TranslationSkipsPathsWithoutValueAndRepaints) {
  form.translatable = {"RandomWindow.OKBtn.Caption", "RandomWindow.Caption",
                       "RandomWindow.Gone.Caption"};
  const auto before = form.revision();
  const int set = TranslateComponents(form, [](const std::string& path) {
    return path == "RandomWindow.Caption" ? std::string() : std::string("Ja");
  });
  EXPECT_EQ(set, 1);
  EXPECT_EQ(static_cast<TMizutoButton*>(form.Find("okbtn"))->caption(), "Ja");
  EXPECT_GT(form.revision(), before);
}

TEST(ListValueTest, BlankSeparatorActsAsComma) {
  TListBox list("List", {});
  // The separator argument is a blank here, yet the text still splits on its comma.
  list.SetProperty("Items", "a,b", ' ');
  EXPECT_EQ(list.items(), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace mizuto::ui
