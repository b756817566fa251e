// Help viewer: which file each tab shows (translated name, English fallback), pages read once,
// missing and damaged pages, tab clicks, scrolling and Print to PDF.
#include "ui/dialog_help.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <map>

#include "platform/key_codes.h"

namespace mizuto::ui {
namespace {

namespace fs = std::filesystem;

// Every service is a no-op, so controls can be driven directly without a window manager.
struct NoServices final : ControlServices {
  void PlaySound(std::string_view) override {}
  std::string ClipboardText() override { return {}; }
  void CloseWith(ModalResult) override {}
  void FocusEdit(Control*) override {}
};

// A minimal RTF page whose only text is the given string, so Shown() returns that string exactly
// and reveals which file was loaded.
std::string Page(const std::string& text) {
  return "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs22 " + text + "\\par}";
}

class HelpFormTest : public ::testing::Test {
 protected:
  // mkdtemp replaces the X characters in place, so the pattern must be a writable array. Each page
  // in kHelpPages is written with its own name as its text.
  HelpFormTest() {
    char pattern[] = "/tmp/mizuto-help-XXXXXX";
    folder_ = mkdtemp(pattern);
    fs::create_directories(folder_ / "Help");
    for (std::string_view name : kHelpPages)
      Write(std::string(name) + ".rtf", Page(std::string(name)));
  }
  // The whole temporary folder goes away after every test, so tests that remove or damage pages do
  // not affect each other.
  ~HelpFormTest() override { fs::remove_all(folder_); }

  void Write(const std::string& name, const std::string& content) const {
    std::ofstream(folder_ / "Help" / name, std::ios::binary) << content;
  }
  // A language that maps some page names to other files.
  Translator Language(std::map<std::string, std::string> names) const {
    // A name missing from the map passes through unchanged, as English.
    return [names](const std::string& english) {
      const auto it = names.find(english);
      return it == names.end() ? english : it->second;
    };
  }
  // The text of the document the view currently holds.
  static std::string Shown(const THelpForm& form) { return form.view().document().Text(); }

  fs::path folder_;
};

// Tabs count from 1, and tab n shows kHelpPages[n - 1].
TEST_F(HelpFormTest, EachTabShowsItsPage) {
  THelpForm form(folder_, folder_, Language({}), 1);
  for (int tab = 1; tab <= kHelpTabCount; ++tab) {
    form.ShowTab(tab);
    EXPECT_EQ(form.tab(), tab);
    EXPECT_EQ(Shown(form), kHelpPages[static_cast<std::size_t>(tab - 1)]) << tab;
  }
  EXPECT_EQ(form.tabs().tabs(),
            (std::vector<std::string>{"Help", "Game Rules", "Misc.", "What's New", "What's Old",
                                      "Menu Items", "Troubleshooting FAQ"}));
}

// Out-of-range tabs are clamped: 0 opens tab 1 (mizuto) and 12 opens tab 7 (trouble). The tab
// control's TabIndex is zero-based, so it reads tab() - 1.
TEST_F(HelpFormTest, OpensAtTheTabAskedClampedToTheSeven) {
  const std::pair<int, std::string> cases[] = {
      {1, "mizuto"}, {4, "whatsnew"}, {7, "trouble"}, {0, "mizuto"}, {12, "trouble"}};
  for (const auto& [tab, page] : cases) {
    THelpForm form(folder_, folder_, Language({}), tab);
    EXPECT_EQ(Shown(form), page) << tab;
    EXPECT_EQ(form.tabs().GetProperty("TabIndex"), std::to_string(form.tab() - 1)) << tab;
  }
}

// For tab 2 the English name "rules.rtf" goes through the translator. The translated file is used
// only when it exists directly in the Help folder; otherwise the English file is used. Tab numbers
// outside 1 to 7, such as 0 and 8, give an empty path.
TEST_F(HelpFormTest, TranslatedFileWhenItExistsElseTheEnglishOne) {
  Write("regeln.rtf", Page("Regeln"));
  struct Case {
    const char* translated_to;
    const char* file;
  };
  const Case cases[] = {
      {"regeln.rtf", "regeln.rtf"},         // present: used
      {"missing.rtf", "rules.rtf"},         // absent: English
      {"../Help/regeln.rtf", "rules.rtf"},  // never a file outside the Help folder
      {"rules.rtf", "rules.rtf"},
  };
  for (const Case& c : cases) {
    const Translator translate = Language({{"rules.rtf", c.translated_to}});
    EXPECT_EQ(HelpPageFile(folder_ / "Help", 2, translate), folder_ / "Help" / c.file)
        << c.translated_to;
  }
  THelpForm form(folder_, folder_, Language({{"rules.rtf", "regeln.rtf"}}), 2);
  EXPECT_EQ(Shown(form), "Regeln");
  EXPECT_TRUE(HelpPageFile(folder_ / "Help", 0, Language({})).empty());
  EXPECT_TRUE(HelpPageFile(folder_ / "Help", 8, Language({})).empty());
}

// Mapping misc.rtf to rules.rtf makes tabs 2 and 3 resolve to the same file, so showing them reads
// nothing new. Tab 4 names a different file and is read, which brings the count to 2.
TEST_F(HelpFormTest, APageIsReadOnlyWhenItDiffersFromTheOneShown) {
  // Two tabs that a language maps to one file share it.
  THelpForm form(folder_, folder_, Language({{"misc.rtf", "rules.rtf"}}), 2);
  EXPECT_EQ(form.loads(), 1);
  form.ShowTab(2);
  form.ShowTab(3);
  EXPECT_EQ(form.loads(), 1);
  form.ShowTab(4);
  EXPECT_EQ(form.loads(), 2);
}

// The tab number moves to 5 even though its file is gone, while the text and shown_file() stay on
// tab 4's page.
TEST_F(HelpFormTest, AMissingPageLeavesThePageShown) {
  fs::remove(folder_ / "Help" / "whatsold.rtf");
  THelpForm form(folder_, folder_, Language({}), 4);
  form.ShowTab(5);
  EXPECT_EQ(form.tab(), 5);
  EXPECT_EQ(Shown(form), "whatsnew");
  EXPECT_EQ(form.shown_file(), folder_ / "Help" / "whatsnew.rtf");
}

// A truncated RTF page shows a bold notice, a blank line, then the text that could be read. A file
// that is not RTF at all shows only the notice and one newline.
TEST_F(HelpFormTest, ADamagedPageSaysSoAboveWhatCouldBeRead) {
  Write("menu.rtf", "{\\rtf1\\ansi Half a pa");
  Write("trouble.rtf", "not rich text at all");
  THelpForm form(folder_, folder_, Language({}), 6);
  const std::string notice = "This help page is damaged; only part of it can be shown.";
  EXPECT_EQ(Shown(form), notice + "\n\nHalf a pa");
  ASSERT_FALSE(form.view().document().paragraphs[0].runs.empty());
  EXPECT_TRUE(form.view().document().paragraphs[0].runs[0].style.bold);
  form.ShowTab(7);
  EXPECT_EQ(Shown(form), notice + "\n");
}

// Preparing the controls with a default look gives the tabs their layout, which TabAt needs.
TEST_F(HelpFormTest, PressingATabShowsItsPage) {
  THelpForm form(folder_, folder_, Language({}), 1);
  for (const auto& control : form.controls()) control->Prepare(FormLook{});
  const Rect bounds = form.tabs().bounds();
  // The third tab lies right of the first two; find it by probing along the row.
  int x = bounds.x;
  while (x < bounds.x + bounds.width && form.tabs().TabAt(x, bounds.y + 4) != 2) ++x;
  ASSERT_LT(x, bounds.x + bounds.width);
  NoServices services;
  form.tabs().MouseDown(ControlPointer{x, bounds.y + 4, services});
  EXPECT_EQ(form.tab(), 3);
  EXPECT_EQ(Shown(form), "misc");
}

// Two hundred lines make the page taller than the view, so MaxScroll is positive and a scroll bar
// appears.
TEST_F(HelpFormTest, LongPagesScrollByWheelAndBarWithinTheirLength) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "Line " + std::to_string(i) + "\\par ";
  Write("misc.rtf", Page(text));
  THelpForm form(folder_, folder_, Language({}), 3);
  TRtfView& view = form.view();
  ASSERT_GT(view.MaxScroll(), 0);
  EXPECT_FALSE(view.ScrollBarRect().Empty());
  // A negative wheel step scrolls down; ten steps up then clamp at 0 instead of going negative.
  view.Wheel(-120);
  EXPECT_GT(view.scroll(), 0);
  view.Wheel(+10 * 120);
  EXPECT_EQ(view.scroll(), 0);
  NoServices services;
  const Rect track = view.ScrollBarRect();
  // A press below the thumb pages down.
  view.MouseDown(ControlPointer{track.x + 2, track.y + track.height - 2, services});
  // From 0, a press in the track below the thumb scrolls exactly one page height.
  EXPECT_EQ(view.scroll(), view.PageHeight());
  // Dragging the thumb to the bottom reaches the end and no further.
  const Rect thumb = view.ThumbRect();
  view.MouseDown(ControlPointer{thumb.x + 2, thumb.y + 2, services});
  // Dragging far below the track is clamped at MaxScroll.
  view.MouseMove(ControlPointer{thumb.x + 2, track.y + track.height + 100, services}, true);
  EXPECT_EQ(view.scroll(), view.MaxScroll());
  view.MouseUp(ControlPointer{thumb.x + 2, 0, services}, true);
  // Home returns the view to the top.
  view.KeyDown(platform::KeyEvent{platform::vk::kHome, {}}, services);
  EXPECT_EQ(view.scroll(), 0);
  // A short page has no bar.
  form.ShowTab(1);
  EXPECT_EQ(view.MaxScroll(), 0);
  EXPECT_TRUE(view.ScrollBarRect().Empty());
}

// The PDF is written to the player folder passed to the form, not to the content folder. The
// status line uses the translated prefix followed by the full path.
TEST_F(HelpFormTest, PrintSavesTheShownPageAsPdfAndSaysWhere) {
  // The player's folder, not the program's content, which an installed program may not write.
  const fs::path player = folder_ / "player";
  fs::create_directories(player);
  THelpForm form(folder_, player, Language({{"Help page saved as", "Gespeichert als"}}), 2);
  const fs::path pdf = form.Print();
  ASSERT_FALSE(pdf.empty());
  EXPECT_EQ(pdf.parent_path(), player);
  std::ifstream in(pdf, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Every PDF file begins with the bytes "%PDF-".
  EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
  EXPECT_NE(bytes.find("Mizuto Devozidu"), std::string::npos);  // the document's title
  EXPECT_EQ(form.status(), "Gespeichert als " + pdf.string());
}

}  // namespace
}  // namespace mizuto::ui
