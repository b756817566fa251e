// The shipped help: every language file sends each tab to a page that is built and reads whole,
// the pages name the games and the editor as that language's menus do, and the generator
// refuses a page the viewer could not show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "generator/generator_context.h"
#include "generator/help_step.h"
#include "integration/content_generated.h"
#include "persist/lang.h"
#include "platform/atomic_file.h"
#include "ui/code_page.h"
#include "ui/dialog_help.h"
#include "ui/rtf_reader.h"

namespace mizuto::testing {
namespace {

namespace fs = std::filesystem;

// The content sources sit two levels above the test data folder. HelpStepTest copies its help and
// languages sources from here.
const fs::path kContent = fs::path(MIZUTO_TEST_DATA_DIR) / ".." / ".." / "content";

std::string Read(const fs::path& path) {
  std::string bytes;
  EXPECT_TRUE(platform::ReadWholeFile(path, bytes)) << path;
  return bytes;
}

// A language file's captions and messages in UTF-8, as the reader gives the pages' text.
class Language {
 public:
  // The charset comes from the file's messages section, or the default when the key is absent.
  // Captions are converted with it so they compare against the UTF-8 text the RTF reader gives.
  explicit Language(const fs::path& file) {
    translator_.SetLanguageFile(file);
    charset_ = translator_.IniFile().ReadInteger(persist::kMessagesSection, persist::kCharsetKey,
                                                 persist::kDefaultLanguageCharset);
  }
  // A menu entry's caption, or the English one the program shows when the file has none.
  std::string Caption(const char* path, const char* english) {
    // An empty lookup means the file has no entry, so the English caption the program would show
    // is converted instead.
    const std::string caption = translator_.LookUpTranslation(path);
    return ui::ToUtf8(caption.empty() ? english : caption, charset_);
  }
  std::string Message(const char* english) {
    // Status bar labels are messages, not menu captions, so they are looked up by their English
    // text.
    return ui::ToUtf8(translator_.LookUpMessage(english), charset_);
  }
  // Returns the lookup without charset conversion. PageFile hands it to HelpPageFile, where it
  // turns an English page name into the language's own page file.
  std::string Translate(const std::string& english) { return translator_.LookUpMessage(english); }

 private:
  persist::TLanguage translator_;
  int charset_ = persist::kDefaultLanguageCharset;
};

// One build of Help/ and Languages/ for all the tests of the suite.
class ShippedHelpTest : public ::testing::Test {
 protected:
  // Runs only the help and languages steps, once for the whole suite, so every test of the fixture
  // reads the same generated output.
  static void SetUpTestSuite() {
    folder_ = new ScratchFolder("help");
    ASSERT_EQ(RunGenerator(folder_->path(), "help,languages"), 0);
  }
  // Deleting the scratch folder removes the whole generated tree.
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  static fs::path Help() { return folder_->path() / "Help"; }
  static fs::path LanguageFile(const std::string& language) {
    return folder_->path() / "Languages" / (language + ".txt");
  }
  // The file the viewer shows for a tab in that language, found as the viewer finds it.
  static fs::path PageFile(const std::string& language, int tab) {
    Language translator(LanguageFile(language));
    return ui::HelpPageFile(
        Help(), tab, [&](const std::string& english) { return translator.Translate(english); });
  }
  // French pages keep "?" and ":" off the line start with no-break spaces; compared as plain.
  static std::string PageText(const std::string& language, int tab) {
    // The page is read back through the same RTF reader the viewer uses, so the tests see the text
    // as it would be shown.
    const std::string text = ui::ReadRtf(Read(PageFile(language, tab))).Text();
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
      // "\xC2\xA0" is the two-byte UTF-8 no-break space. It becomes one plain space and its second
      // byte is skipped, so French captions with ordinary spaces still match.
      const bool no_break = text.compare(i, 2, "\xC2\xA0") == 0;
      plain += no_break ? ' ' : text[i];
      if (no_break) ++i;
    }
    return plain;
  }

  // Owned by the suite: created in SetUpTestSuite and deleted in TearDownTestSuite.
  static ScratchFolder* folder_;
};

ScratchFolder* ShippedHelpTest::folder_ = nullptr;

const char* const kLanguages[] = {"English", "French", "German"};

TEST_F(ShippedHelpTest, EveryLanguageShipsAllSevenPagesAndTheyReadWhole) {
  // Each name is copied into a std::string so it can be joined with + in the traces.
  for (const std::string language : kLanguages) {
    ASSERT_TRUE(fs::exists(LanguageFile(language))) << language;
    // Distinct page files of this language; the check after the loop requires one per tab, so no
    // two tabs share a page.
    std::set<fs::path> files;
    // Tabs are numbered from 1, hence the kHelpPages index of tab - 1.
    for (int tab = 1; tab <= ui::kHelpTabCount; ++tab) {
      SCOPED_TRACE(language + " tab " + std::to_string(tab));
      const fs::path file = PageFile(language, tab);
      const fs::path english = Help() / (std::string(ui::kHelpPages[tab - 1]) + ".rtf");
      // A translated language has its own page for every tab, not the English fallback.
      if (language == "English") {
        // English must resolve to the English page itself, while every other language must resolve
        // to a file of its own.
        EXPECT_EQ(file, english);
      } else {
        EXPECT_NE(file, english);
      }
      ASSERT_TRUE(fs::is_regular_file(file)) << file;
      files.insert(file);
      const ui::RtfDocument page = ui::ReadRtf(Read(file));
      EXPECT_FALSE(page.damaged);
      // More than three paragraphs shows the page was read past its opening, not cut short.
      EXPECT_GT(page.paragraphs.size(), 3u);
      // Control words never leak into the text; a backslash is only ever "/\\" or "\\/".
      const std::string text = page.Text();
      // Visits every backslash in the text. One followed by a letter would be a control word the
      // reader failed to consume. Text such as "\\/" in "Move to bottom \\/" is allowed because a
      // slash follows.
      for (std::size_t at = text.find('\\'); at != std::string::npos;
           at = text.find('\\', at + 1)) {
        EXPECT_FALSE(at + 1 < text.size() && std::isalpha(static_cast<unsigned char>(text[at + 1])))
            << text.substr(at, 20);
      }
    }
    EXPECT_EQ(files.size(), static_cast<std::size_t>(ui::kHelpTabCount)) << language;
  }
}

// Checks the first page (tab 1) and the rules (tab 2) against each game's menu caption in every
// shipped language.
TEST_F(ShippedHelpTest, TheFirstPageAndTheRulesNameEveryGameAsTheMenuDoes) {
  // Menu entries of the games, with the caption the program shows when a file has none.
  const std::pair<const char*, const char*> games[] = {
      {"Mizuto.TwoPlayerGame1.Caption", "Solitaire (2-Player)"},
      {"Mizuto.Rivers1.Caption", "Rivers"},
      {"Mizuto.Memory1.Caption", "Memory"},
      {"Mizuto.Clicks1.Caption", "Clicks"},
      {"Mizuto.Slider1.Caption", "Slider"},
      {"Mizuto.DevOziduColumns.Caption", "Hashira"},
      {"Mizuto.Kumika1.Caption", "Kumika"},
  };
  for (const std::string language : kLanguages) {
    Language translator(LanguageFile(language));
    const std::string first = PageText(language, 1);
    const std::string rules = PageText(language, 2);
    for (const auto& [path, english] : games) {
      const std::string caption = translator.Caption(path, english);
      // Only the part before " (" must appear: "Solitaire (2-Player)" is looked for as
      // "Solitaire". A caption without " (" is kept whole, since find gives npos and substr then
      // takes everything.
      const std::string name = caption.substr(0, caption.find(" ("));
      SCOPED_TRACE(language + ": " + name);
      EXPECT_NE(first.find(name), std::string::npos);
      EXPECT_NE(rules.find(name), std::string::npos);
    }
    // The rules tell how to start the two-player game, by its full menu entry.
    const std::string two_players = translator.Caption(games[0].first, games[0].second);
    // The two-player entry must also appear in full, with its parenthesis, since the rules name
    // the menu entry to start it.
    EXPECT_NE(rules.find(two_players), std::string::npos) << language << ": " << two_players;
  }
}

// Tab 3 must quote every editor command and status bar indicator exactly as that language's menus
// and status bar show them.
TEST_F(ShippedHelpTest, TheMiscPageGuidesThroughTheEditorByItsMenuCaptions) {
  const std::pair<const char*, const char*> commands[] = {
      {"Mizuto.CreateLayout1.Caption", "Create Layout"},
      {"Mizuto.EditLayout1.Caption", "Edit Layout"},
      {"Mizuto.Saveandexit.Caption", "Save"},
      {"Mizuto.Saveasandexit.Caption", "Save as..."},
      {"Mizuto.Cancel1.Caption", "Try it"},
      {"Mizuto.Comment.Caption", "Comment"},
      {"Mizuto.Cancel2.Caption", "Exit"},
      {"Mizuto.Movetoleft1.Caption", "Move to left <"},
      {"Mizuto.Movetobottom1.Caption", "Move to bottom \\/"},
  };
  // The indicators of the tile count rule, as the status bar labels them.
  const char* const indicators[] = {"Tiles", "Free Tiles", "Needed"};
  for (const std::string language : kLanguages) {
    Language translator(LanguageFile(language));
    const std::string misc = PageText(language, 3);
    for (const auto& [path, english] : commands) {
      const std::string caption = translator.Caption(path, english);
      EXPECT_NE(misc.find(caption), std::string::npos) << language << ": " << caption;
    }
    for (const char* indicator : indicators) {
      const std::string label = translator.Message(indicator);
      EXPECT_NE(misc.find(label), std::string::npos) << language << ": " << label;
    }
    // The figure 144 is searched as digits, so every language must write it the same way.
    EXPECT_NE(misc.find("144"), std::string::npos) << language;
  }
}

// Tab 6 must name each menu of the bar by its translated caption.
TEST_F(ShippedHelpTest, TheMenuPageNamesEveryMenuOfTheBar) {
  const std::pair<const char*, const char*> menus[] = {
      {"Mizuto.Play1.Caption", "Play"},
      {"Mizuto.View1.Caption", "View"},
      {"Mizuto.ThreeD1.Caption", "3D"},
      {"Mizuto.Animations1.Caption", "Animations"},
      {"Mizuto.Configuration1.Caption", "Configuration"},
      {"Mizuto.Theme1.Caption", "Theme"},
      {"Mizuto.Background1.Caption", "Background"},
      {"Mizuto.Tileset1.Caption", "Tileset"},
      {"Mizuto.Layout1.Caption", "Layout"},
      {"Mizuto.Music1.Caption", "Music"},
      {"Mizuto.Help1.Caption", "Help"},
      {"Mizuto.Contents1.Caption", "Contents"},
      {"Mizuto.Problems1.Caption", "Problems ?"},
      {"Mizuto.Restart1.Caption", "Restart"},
      {"Mizuto.ShowMen.Caption", "Menu"},
  };
  for (const std::string language : kLanguages) {
    Language translator(LanguageFile(language));
    const std::string page = PageText(language, 6);
    for (const auto& [path, english] : menus) {
      const std::string caption = translator.Caption(path, english);
      EXPECT_NE(page.find(caption), std::string::npos) << language << ": " << caption;
    }
  }
}

// A scratch copy of the help sources and language files that a case may spoil.
class HelpStepTest : public ::testing::Test {
 protected:
  // Copies the help and languages sources into the scratch folder and points the context at the
  // copies, so cases may spoil them without touching the shipped content. Output goes to a
  // separate out folder.
  HelpStepTest() {
    fs::create_directories(scratch_.path() / "content");
    fs::copy(kContent / "help", scratch_.path() / "content" / "help", fs::copy_options::recursive);
    fs::copy(kContent / "languages", scratch_.path() / "content" / "languages",
             fs::copy_options::recursive);
    context_.content = scratch_.path() / "content";
    context_.out = scratch_.path() / "out";
  }
  void Write(const fs::path& relative, const std::string& text) {
    // Binary mode writes "\r\n" and raw bytes such as \xE9 exactly as given. The path is relative
    // to the copied content folder.
    std::ofstream(context_.content / relative, std::ios::binary) << text;
  }

  // Declared before context_, so the folder exists before the constructor body copies into it.
  ScratchFolder scratch_{"help-step"};
  generator::GeneratorContext context_;
};

// Each case pairs a page text with whether the generator should accept it. Escaped accents, bold
// groups and escaped braces are accepted. An unclosed group, an extra closing brace, two top-level
// groups, a raw code-page byte, a missing rtf header, an empty body and an empty string are
// refused.
TEST(HelpPageProblemTest, RefusesWhatTheViewerCouldNotShowWhole) {
  const std::pair<const char*, bool> cases[] = {
      {"{\\rtf1\\ansi caf\\'e9\\par}", true},
      {"{\\rtf1\\ansi {\\b bold}\\par}\r\n", true},
      {"{\\rtf1\\ansi escaped \\} brace\\par}", true},
      {"{\\rtf1\\ansi never closed\\par", false},
      {"{\\rtf1\\ansi closed twice\\par}}", false},
      {"{\\rtf1\\ansi first}{\\rtf1 second}", false},
      {"{\\rtf1\\ansi caf\xE9\\par}", false},  // a raw code-page byte
      {"plain text\\par", false},
      {"{\\rtf1\\ansi }", false},
      {"", false},
  };
  for (const auto& [text, fit] : cases) {
    // An empty problem string means the page is fit.
    EXPECT_EQ(generator::HelpPageProblem(text).empty(), fit) << text;
  }
}

// Pages from language subfolders, such as regeln.rtf from de, land flat in Help next to the
// English ones. No de subfolder is created in the output.
TEST_F(HelpStepTest, WritesEveryPageSideBySideFromTheLanguageFolders) {
  generator::GenerateHelp(context_);
  for (const char* name :
       {"rules.rtf", "regeln.rtf", "regles.rtf", "trouble.rtf", "probleme.rtf"}) {
    EXPECT_EQ(Read(context_.out / "Help" / name).rfind("{\\rtf1", 0), 0u) << name;
  }
  EXPECT_FALSE(fs::exists(context_.out / "Help" / "de"));
}

// Each spoiler overwrites or adds one source page, expects the step to throw and to leave no Help
// folder, then puts the source back. The last spoiler gives a French page an English page's name,
// which the flat output could not keep apart.
TEST_F(HelpStepTest, AnUnfitPageOrABrokenMapFailsTheStepBeforeAnythingIsWritten) {
  const std::pair<const char*, std::string> spoilers[] = {
      {"de/regeln.rtf", "{\\rtf1\\ansi Spielregeln\\par"},
      {"rules.rtf", "{\\rtf1\\ansi Rules\\par}}"},
      {"fr/regles.rtf", "{\\rtf1\\ansi R\xE8gles\\par}"},
      {"fr/rules.rtf", "{\\rtf1\\ansi Same name as English\\par}"},
  };
  for (const auto& [page, text] : spoilers) {
    SCOPED_TRACE(page);
    const fs::path path = context_.content / "help" / page;
    const std::string kept = fs::exists(path) ? Read(path) : std::string();
    Write(fs::path("help") / page, text);
    EXPECT_THROW(generator::GenerateHelp(context_), generator::GenerationError);
    EXPECT_FALSE(fs::exists(context_.out / "Help"));
    // An empty kept text stands for a file that did not exist before, so it is removed rather than
    // rewritten.
    if (kept.empty()) {
      fs::remove(path);
    } else {
      Write(fs::path("help") / page, kept);
    }
  }
  // Last of all, a missing English source page must also fail the step. It is not restored because
  // the fixture's copy is discarded with the test.
  fs::remove(context_.content / "help" / "misc.rtf");
  EXPECT_THROW(generator::GenerateHelp(context_), generator::GenerationError);
}

TEST_F(HelpStepTest, ALanguageFileMayNotSendATabToAPageThatIsNotShipped) {
  // The Dutch file maps rules.rtf to spelregels.rtf, but no such page exists yet, so the step must
  // fail. Once help/nl/spelregels.rtf is added, the page is written flat into Help.
  Write("languages/Dutch.txt", "[Messages]\r\nrules.rtf=spelregels.rtf\r\n");
  EXPECT_THROW(generator::GenerateHelp(context_), generator::GenerationError);
  fs::create_directories(context_.content / "help" / "nl");
  Write("help/nl/spelregels.rtf", "{\\rtf1\\ansi Spelregels\\par}");
  EXPECT_NO_THROW(generator::GenerateHelp(context_));
  EXPECT_TRUE(fs::exists(context_.out / "Help" / "spelregels.rtf"));
}

}  // namespace
}  // namespace mizuto::testing
