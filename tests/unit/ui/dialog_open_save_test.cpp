// File dialog: which folders and files are listed and by what name, moving between folders, the
// name field, what OK and Cancel leave, and names that would lead out of the folder.
#include "ui/dialog_open_save.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "platform/key_codes.h"
#include "ui/window_manager.h"
#include "ui/window_placement.h"

namespace mizuto::ui {

// Lets gtest print a FolderEntry by its caption in failure messages. It sits in the entry's own
// namespace, outside the anonymous one, so gtest can find it.
void PrintTo(const FolderEntry& entry, std::ostream* out) {
  *out << EntryCaption(entry);
}

namespace {

namespace vk = platform::vk;
// A filter is a description and a pattern separated by a bar.
constexpr char kFilter[] = "Mizuto game files (*.miz)|*.miz";

// Everything after the first bar is the pattern, including any further bars. With no bar the
// pattern is "*", and a lone bar gives an empty pattern.
TEST(FilePatternTest, PatternIsTheTextAfterTheFirstBar) {
  const std::pair<const char*, const char*> cases[] = {
      {kFilter, "*.miz"}, {"Layouts|*.lay|*.txt", "*.lay|*.txt"}, {"No pattern", "*"}, {"|", ""}};
  for (const auto& [filter, pattern] : cases) EXPECT_EQ(PatternOfFilter(filter), pattern) << filter;
}

// The whole name must match, and "*" may match nothing, so ".miz" matches "*.miz". "x.miz.miz" and
// "abab.miz" need "*" to try more than its first place to match. An empty pattern matches no
// non-empty name.
TEST(FilePatternTest, StarAndQuestionMarkWithoutRegardToCase) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  const Case cases[] = {
      {"Rivers - Test.miz", "*.miz", true},
      {"GAME.MIZ", "*.miz", true},
      {"game.miz.bak", "*.miz", false},
      {"game.mi", "*.miz", false},
      {"gamemiz", "*.miz", false},
      {".miz", "*.miz", true},
      {"game1.miz", "game?.miz", true},
      {"game12.miz", "game?.miz", false},
      {"a.b.miz", "*.*", true},
      {"abc", "*", true},
      {"x.miz.miz", "*.miz", true},
      {"abab.miz", "*ab.miz", true},
      {"", "*", true},
      {"a", "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
  }
}

// Only the last extension goes, so "archive.tar.gz" lists as "archive.tar". "ab.miz" has its dot
// at position 2 and becomes "ab", while "a.miz" and ".miz" keep their full names.
TEST(FileListingTest, MatchingFilesWithADotListedWithoutTheirLastExtension) {
  struct Case {
    std::vector<std::string> files;
    const char* pattern;
    std::vector<std::string> listed;
  };
  const Case cases[] = {
      {{"Rivers - Test.miz"}, "*.miz", {"Rivers - Test"}},
      {{"notes.txt", "Game.MIZ", "old.miz.bak"}, "*.miz", {"Game"}},
      // A "." among the first two characters is not an extension.
      {{"ab.miz", "a.miz", ".miz"}, "*.miz", {".miz", "a.miz", "ab"}},
      {{"x.y.miz"}, "*.miz", {"x.y"}},
      // Files without a "." are never listed, whatever the pattern.
      {{"README", "archive.tar.gz"}, "*", {"archive.tar"}},
      {{"beta.miz", "Alpha.miz", "alpha2.miz", "ALPHA.miz"},
       "*.miz",
       {"ALPHA", "Alpha", "alpha2", "beta"}},
      {{}, "*.miz", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ListedNames(c.files, c.pattern), c.listed) << c.pattern << " " << c.files.size();
  }
}

// Dots inside a name, as in "Game..old" or "...", stay in the folder. Empty, "." and "..", either
// slash, an absolute path and a tab character are all refused.
TEST(FileNameTest, NamesThatWouldLeaveTheFolderAreRefused) {
  const std::pair<const char*, bool> cases[] = {
      {"Test", true},      {"Rivers - Test", true},
      {"Game..old", true}, {"...", true},
      {"", false},         {".", false},
      {"..", false},       {"../Test", false},
      {"sub/Test", false}, {"/etc/passwd", false},
      {"..\\Test", false}, {"a\tb", false},
  };
  for (const auto& [name, stays] : cases) EXPECT_EQ(StaysInFolder(name), stays) << name;
}

// A host with no effects, so the window manager can run the dialog without a platform.
struct FakeHost : WindowHost {
  void PauseForWindow() override {}
  void ResumeAfterWindow() override {}
  void PlaySound(std::string_view) override {}
  std::string ClipboardText() override { return {}; }
  void ReturnToStartScreen() override {}
};

// Public, so the table of ways to end the dialog can play its steps.
class OpenSaveTest : public ::testing::Test {
 public:
  // A fixed geometry and seed make window placement repeat. The Savegame folder holds a subfolder
  // named "Folder.miz", a nested Old/Older, three games, a text file, and one game inside Old. The
  // temporary path carries the process id, and any leftover copy is removed first.
  OpenSaveTest() : windows(host, random) {
    windows.SetGeometry({800, 600, {0, 60, 800, 500}, 60});
    std::filesystem::remove_all(program);
    std::filesystem::create_directories(program / "Savegame" / "Folder.miz");
    std::filesystem::create_directories(program / "Savegame" / "Old" / "Older");
    for (const char* name : {"Rivers - Test.miz", "Solitaire - Arena.miz", "Quicksave.miz",
                             "notes.txt", "Old/Slider - Kept.miz"}) {
      std::ofstream(program / "Savegame" / name) << "Mizuto 8.0\r\n";
    }
  }
  ~OpenSaveTest() override { std::filesystem::remove_all(program); }

  // The caller's folder with a trailing separator, in the form the dialog is given and FileName is
  // compared with.
  std::string Folder() const { return (program / "Savegame").string() + "/"; }
  std::shared_ptr<TOpenSave> Open(const std::string& folder) {
    return std::make_shared<TOpenSave>("Please select the game to load", kFilter, folder);
  }
  // The event is positioned inside the window border and carries a left-button press with the
  // given click count. The same event goes through both interaction checks.
  void Press(int x, int y, int clicks = 1) {
    const Rect w = windows.rect();
    platform::PointerEvent event{
        w.x + kWindowBorder + x, w.y + kWindowBorder + y, platform::MouseButton::kLeft, clicks, {}};
    windows.CheckInterfaceInteraction(event);
    windows.CheckInterfaceInteraction2(event);
  }
  // Presses 5 pixels in from the control's top-left corner.
  void PressControl(const Form& form, const char* name) {
    const Rect b = form.Find(name)->bounds();
    Press(b.x + 5, b.y + 5);
  }
  // The centre of a row of the list.
  void PressRow(const TOpenSave& form, int row, int clicks = 1) {
    const Rect b = form.list().bounds();
    const int height = form.list().row_height();
    Press(b.x + 20, b.y + 2 + row * height + height / 2, clicks);
  }
  // The row listed with this caption (the rows start with the folders).
  static int RowOf(const TOpenSave& form, const std::string& caption) {
    // A missing caption is reported through EXPECT_NE so the failure names it.
    const auto& items = form.list().items();
    const auto at = std::find(items.begin(), items.end(), caption);
    EXPECT_NE(at, items.end()) << caption;
    return static_cast<int>(at - items.begin());
  }
  void PressEntry(const TOpenSave& form, const std::string& caption, int clicks = 1) {
    PressRow(form, RowOf(form, caption), clicks);
  }
  // A double click is a plain press followed by one with clicks = 2 on the same row.
  void DoubleClickEntry(const TOpenSave& form, const std::string& caption) {
    const int row = RowOf(form, caption);
    PressRow(form, row);
    PressRow(form, row, 2);
  }
  // Runs the window, one player step per turn of its loop; gives up after the last step.
  ModalResult Run(const std::shared_ptr<TOpenSave>& form,
                  const std::vector<std::function<void()>>& steps) {
    std::size_t next = 0;
    // The steps are captured by reference, which holds because SetModal returns before Run does.
    return windows.SetModal(form, [&] {
      if (next == steps.size()) return false;
      steps[next++]();
      return true;
    });
  }

  FakeHost host;
  core::RandomGenerator random{99};
  WindowManager windows;
  // The process id keeps parallel runs of this fixture from sharing a folder.
  std::filesystem::path program =
      std::filesystem::temp_directory_path() / ("mizuto-opensave-" + std::to_string(::getpid()));
};

// Folders come first in brackets, and games follow without ".miz". The first game, Quicksave at
// row 2, is chosen, proposed in the name field and fully selected.
TEST_F(OpenSaveTest, SaveGameFolderListsItsFoldersThenItsGamesWithTheFirstGameChosen) {
  auto form = Open(Folder());
  EXPECT_EQ(form->list().items(), (std::vector<std::string>{"[Folder.miz]", "[Old]", "Quicksave",
                                                            "Rivers - Test", "Solitaire - Arena"}))
      << "no text file, no way up from the caller's folder";
  EXPECT_EQ(form->list().item_index(), 2);
  EXPECT_EQ(form->name_field().text(), "Quicksave") << "the chosen game is proposed";
  EXPECT_TRUE(form->name_field().all_selected()) << "typing replaces the proposal";
  EXPECT_EQ(form->name_field().max_length(), kFileNameLength);
  EXPECT_TRUE(form->ok_button().enabled());
}

// A folder that does not exist lists nothing and chooses nothing, and a press on row 0 does
// nothing. A typed name is still joined with that folder.
TEST_F(OpenSaveTest, MissingFolderGivesAnEmptyList) {
  auto form = Open((program / "Nowhere").string() + "/");
  EXPECT_TRUE(form->list().items().empty());
  EXPECT_EQ(form->list().item_index(), -1);
  EXPECT_EQ(Run(form, {[&] { PressRow(*form, 0); }, [&] { windows.TextInput("Fresh"); },
                       [&] { PressControl(*form, "OKBtn"); }}),
            ModalResult::kOk);
  EXPECT_EQ(form->FileName(), (program / "Nowhere").string() + "/Fresh");
}

// One release on a game copies its name into the field and leaves the window open. OK then returns
// the caller's folder followed by that name.
TEST_F(OpenSaveTest, ReleasingOnAnEntryCopiesItAndOkGivesFolderAndName) {
  auto form = Open(Folder());
  const ModalResult result = Run(form, {[&] { PressEntry(*form, "Rivers - Test"); },
                                        [&] {
                                          EXPECT_EQ(form->name_field().text(), "Rivers - Test");
                                          EXPECT_TRUE(windows.shown()) << "one click only names";
                                          PressControl(*form, "OKBtn");
                                        }});
  EXPECT_EQ(result, ModalResult::kOk);
  EXPECT_EQ(form->FileName(), Folder() + "Rivers - Test");
}

// Each case builds a fresh dialog, so one case's typing cannot affect the next. After each end the
// window is closed, and the name field keeps what it last held, even on Cancel and Esc.
TEST_F(OpenSaveTest, WaysToEndTheDialog) {
  struct Case {
    const char* what;
    // Built from the fixture and the form, so each case's steps can press rows and keys on the
    // dialog made for that case.
    std::function<std::vector<std::function<void()>>(OpenSaveTest&, TOpenSave&)> steps;
    ModalResult result;
    const char* name;  // the name field when it ended
  };
  const Case cases[] = {
      {"double click on an entry",
       [](OpenSaveTest& t, TOpenSave& f) -> std::vector<std::function<void()>> {
         return {[&] { t.PressEntry(f, "Solitaire - Arena"); },
                 [&] { t.PressEntry(f, "Solitaire - Arena", 2); }};
       },
       ModalResult::kOk, "Solitaire - Arena"},
      {"keys on the list, then Enter",
       [](OpenSaveTest& t, TOpenSave& f) -> std::vector<std::function<void()>> {
         return {[&] { t.PressEntry(f, "Quicksave"); },
                 [&] {
                   // From Quicksave, Down moves the choice to the next row, Rivers - Test, and
                   // Enter accepts it.
                   t.windows.KeyDown({vk::kDown, {}, false});
                 },
                 [&] {
                   t.windows.KeyDown({vk::kReturn, {}, false});
                 }};
       },
       ModalResult::kOk, "Rivers - Test"},
      {"typed name and Enter",
       [](OpenSaveTest& t, TOpenSave&) -> std::vector<std::function<void()>> {
         return {[&] { t.windows.TextInput("My game"); },
                 [&] {
                   t.windows.KeyDown({vk::kReturn, {}, false});
                 }};
       },
       ModalResult::kOk, "My game"},
      {"Cancel after choosing",
       [](OpenSaveTest& t, TOpenSave& f) -> std::vector<std::function<void()>> {
         return {[&] { t.PressEntry(f, "Rivers - Test"); },
                 [&] { t.PressControl(f, "CancelBtn"); }};
       },
       ModalResult::kCancel, "Rivers - Test"},
      {"Esc",
       [](OpenSaveTest& t, TOpenSave&) -> std::vector<std::function<void()>> {
         return {[&] { t.windows.TextInput("Typed"); },
                 [&] {
                   t.windows.KeyDown({vk::kEscape, {}, false});
                 }};
       },
       ModalResult::kCancel, "Typed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto form = Open(Folder());
    EXPECT_EQ(Run(form, c.steps(*this, *form)), c.result);
    EXPECT_FALSE(windows.shown());
    EXPECT_EQ(form->name_field().text(), c.name);
  }
}

// Typed text stops at kFileNameLength characters; the rest of the 300 is dropped.
TEST_F(OpenSaveTest, TypingStopsAtTheLongestFileName) {
  auto form = Open(Folder());
  Run(form, {[&] { windows.TextInput(std::string(300, 'x')); }});
  EXPECT_EQ(form->name_field().text(), std::string(kFileNameLength, 'x'));
}

// Each name is refused both by OK and by Enter, and the window stays shown. Choosing a listed game
// afterwards replaces the name, and OK then ends the dialog normally.
TEST_F(OpenSaveTest, NameLeadingOutOfTheFolderKeepsTheDialogOpen) {
  for (const char* typed : {"../Escape", "Sub/Game", ".."}) {
    SCOPED_TRACE(typed);
    auto form = Open(Folder());
    bool open_after_ok = false;
    bool open_after_enter = false;
    const ModalResult result =
        Run(form, {[&] { windows.TextInput(typed); }, [&] { PressControl(*form, "OKBtn"); },
                   [&] { open_after_ok = windows.shown(); },
                   [&] {
                     windows.KeyDown({vk::kReturn, {}, false});
                   },
                   [&] { open_after_enter = windows.shown(); },
                   // Choosing an entry replaces the name and makes OK work again.
                   [&] { PressEntry(*form, "Quicksave"); }, [&] { PressControl(*form, "OKBtn"); }});
    EXPECT_TRUE(open_after_ok);
    EXPECT_TRUE(open_after_enter);
    EXPECT_EQ(result, ModalResult::kOk);
    EXPECT_EQ(form->FileName(), Folder() + "Quicksave");
  }
}

// A folder given without a trailing separator still gets one between folder and name in FileName.
TEST_F(OpenSaveTest, FolderWithoutSeparatorStillJoinsTheName) {
  auto form = Open((program / "Savegame").string());
  Run(form, {[&] { PressEntry(*form, "Rivers - Test"); }});
  EXPECT_EQ(form->FileName(), Folder() + "Rivers - Test");
}

// Hidden folders, whose names start with a dot, are skipped, while other folders are listed
// whatever the pattern. Files that match are listed without their extension. The last argument
// decides whether "[..]" comes first, and a missing folder gives only that entry when it is
// allowed. All three listings are taken before the folder is removed.
TEST(FolderEntriesTest, WayUpThenVisibleFoldersThenMatchingFiles) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("mizuto-entries-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  for (const char* sub : {"beta", "Alpha", ".hidden", "zeta.miz"}) {
    std::filesystem::create_directories(folder / sub);
  }
  for (const char* file : {"bb.miz", "A game.miz", "notes.txt"}) {
    std::ofstream(folder / file) << "x";
  }
  using Kind = FolderEntry::Kind;
  const std::vector<FolderEntry> below = FolderEntries(folder, "*.miz", true);
  const std::vector<FolderEntry> top = FolderEntries(folder, "*.miz", false);
  const std::vector<FolderEntry> missing = FolderEntries(folder / "none", "*.miz", true);
  std::filesystem::remove_all(folder);

  const std::vector<FolderEntry> expected = {{Kind::kUp, ""},         {Kind::kFolder, "Alpha"},
                                             {Kind::kFolder, "beta"}, {Kind::kFolder, "zeta.miz"},
                                             {Kind::kFile, "A game"}, {Kind::kFile, "bb"}};
  EXPECT_EQ(below, expected) << "folders whatever the pattern; hidden ones never";
  EXPECT_EQ(top, std::vector<FolderEntry>(expected.begin() + 1, expected.end()));
  EXPECT_EQ(missing, std::vector<FolderEntry>{expected.front()});
  std::vector<std::string> captions;
  for (const FolderEntry& entry : expected) captions.push_back(EntryCaption(entry));
  EXPECT_EQ(captions,
            (std::vector<std::string>{"[..]", "[Alpha]", "[beta]", "[zeta.miz]", "A game", "bb"}));
}

// What OK does with a typed name: it ends the dialog with the shown folder and that name, or it
// opens the subfolder the name names, or it stays as it was.
TEST_F(OpenSaveTest, OkWithATypedName) {
  struct Case {
    const char* typed;  // UTF-8, as the keyboard sends it
    bool ends;
    const char* shown_after;  // below the caller's folder
    const char* file;         // FileName when it ended, below the caller's folder
  };
  // Names that are empty or lead out of the folder do nothing. "Old" names a subfolder, so OK
  // opens it instead of ending. A UTF-8 name or an existing game ends the dialog with that name.
  const Case cases[] = {
      {"", false, "", nullptr},
      {"../x", false, "", nullptr},
      {"a/b", false, "", nullptr},
      {"a\\b", false, "", nullptr},
      {".", false, "", nullptr},
      {"..", false, "", nullptr},
      {"Old", false, "Old/", nullptr},
      {"Game 1", true, "", "Game 1"},
      {"\u00e9t\u00e9", true, "", "\u00e9t\u00e9"},
      {"Quicksave", true, "", "Quicksave"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    auto form = Open(Folder());
    bool ok_offered = false;
    // Backspace takes the proposed name away first.
    const auto erase = [&] { windows.KeyDown({vk::kBack, {}, false}); };
    // The proposed name is fully selected, so one Backspace clears it before the typed text goes
    // in.
    const ModalResult result = Run(form, {erase, [&] { windows.TextInput(c.typed); },
                                          [&] {
                                            ok_offered = form->ok_button().enabled();
                                            PressControl(*form, "OKBtn");
                                          }});
    EXPECT_EQ(result == ModalResult::kOk, c.ends);
    // OK is enabled exactly when the typed name would end the dialog or open a folder.
    EXPECT_EQ(ok_offered, c.ends || std::string(c.shown_after) != "");
    EXPECT_EQ(form->ShownFolder(), Folder() + c.shown_after);
    if (c.file != nullptr) {
      EXPECT_EQ(form->FileName(), Folder() + c.file);
    }
    // After the folder opens, its first game "Slider - Kept" replaces the typed name and is
    // selected.
    if (std::string(c.shown_after) != "") {
      // The name opened its folder, whose first game is proposed in its place.
      EXPECT_EQ(form->name_field().text(), "Slider - Kept");
      EXPECT_TRUE(form->name_field().all_selected());
    }
  }
}

TEST_F(OpenSaveTest, FolderRowsOpenByDoubleClickEnterOrOkAndLeadBackUpToTheCallersFolder) {
  auto form = Open(Folder());
  std::vector<std::string> in_old;
  std::vector<std::string> in_older;
  std::vector<std::string> back_up;
  std::string up_once;
  // In order: a double click opens Old; one click on "[Older]" followed by OK opens Older; "[..]"
  // and Enter go back up to Old. Home then chooses "[..]", and Enter returns to the caller's
  // folder, which has no "[..]".
  const ModalResult result =
      Run(form, {[&] { DoubleClickEntry(*form, "[Old]"); },
                 [&] {
                   in_old = form->list().items();
                   // One click chooses the folder; OK opens it.
                   PressEntry(*form, "[Older]");
                 },
                 [&] { PressControl(*form, "OKBtn"); },
                 [&] {
                   in_older = form->list().items();
                   PressEntry(*form, "[..]");
                 },
                 [&] {
                   windows.KeyDown({vk::kReturn, {}, false});
                 },
                 [&] {
                   up_once = form->ShownFolder();
                   PressEntry(*form, "Slider - Kept");
                 },
                 // The keys choose rows as the pointer does: up to "[..]", then Enter.
                 [&] {
                   windows.KeyDown({vk::kHome, {}, false});
                 },
                 [&] {
                   windows.KeyDown({vk::kReturn, {}, false});
                 },
                 [&] {
                   back_up = form->list().items();
                   PressEntry(*form, "Quicksave");
                 },
                 [&] { PressControl(*form, "OKBtn"); }});
  EXPECT_EQ(in_old, (std::vector<std::string>{"[..]", "[Older]", "Slider - Kept"}));
  EXPECT_EQ(in_older, (std::vector<std::string>{"[..]"}));
  EXPECT_EQ(up_once, Folder() + "Old/");
  EXPECT_EQ(back_up.front(), "[Folder.miz]") << "no way above the caller's folder";
  EXPECT_EQ(result, ModalResult::kOk);
  EXPECT_EQ(form->FileName(), Folder() + "Quicksave");
}

TEST_F(OpenSaveTest, NameTypedBeforeOpeningAFolderIsSavedThere) {
  auto form = Open(Folder());
  std::string name_after_open;
  int chosen_after_open = -2;
  // The typed name survives a double click into Old, since the release of that double click
  // chooses nothing. The list's choice moves to Old's first game, and OK saves under Old with the
  // typed name.
  const ModalResult result =
      Run(form, {[&] { windows.TextInput("My game"); }, [&] { DoubleClickEntry(*form, "[Old]"); },
                 [&] {
                   name_after_open = form->name_field().text();
                   chosen_after_open = form->list().item_index();
                   PressControl(*form, "OKBtn");
                 }});
  EXPECT_EQ(name_after_open, "My game") << "the release of the double click chose nothing";
  EXPECT_EQ(chosen_after_open, RowOf(*form, "Slider - Kept"));
  EXPECT_EQ(result, ModalResult::kOk);
  EXPECT_EQ(form->FileName(), Folder() + "Old/My game");
}

TEST_F(OpenSaveTest, TypingAfterChoosingAFolderMakesOkTakeTheName) {
  auto form = Open(Folder());
  // One click on a folder row only chooses it. Once a name is typed, OK takes that name in the
  // shown folder instead of opening Old.
  const ModalResult result =
      Run(form, {[&] { PressEntry(*form, "[Old]"); }, [&] { windows.TextInput("New"); },
                 [&] { PressControl(*form, "OKBtn"); }});
  EXPECT_EQ(result, ModalResult::kOk);
  EXPECT_EQ(form->FileName(), Folder() + "New");
}

// A folder named Quicksave sorts between "[Old]" and the games, at row 2. Choosing the game row
// and pressing OK ends with the game, not with the folder.
TEST_F(OpenSaveTest, AGameBesideAFolderOfItsNameIsTheGame) {
  std::filesystem::create_directories(program / "Savegame" / "Quicksave");
  auto form = Open(Folder());
  ASSERT_EQ(RowOf(*form, "[Quicksave]"), 2);
  const ModalResult result =
      Run(form, {[&] { PressEntry(*form, "Quicksave"); }, [&] { PressControl(*form, "OKBtn"); }});
  EXPECT_EQ(result, ModalResult::kOk);
  EXPECT_EQ(form->FileName(), Folder() + "Quicksave");
}

TEST_F(OpenSaveTest, NamesOutsideTheCodePageAreShownAsTheyCanBeAndChosenAsTheyAre) {
  std::ofstream(program / "Savegame" / "\u65e5\u672c.miz") << "x";
  std::ofstream(program / "Savegame" / "\u00e9t\u00e9.miz") << "x";
  auto form = Open(Folder());
  // The RowOf check itself fails the test if the Windows-1252 caption is not listed.
  RowOf(*form, "\xe9t\xe9");  // on screen in Windows-1252
  const ModalResult result =
      Run(form, {[&] { PressEntry(*form, "??"); }, [&] { PressControl(*form, "OKBtn"); }});
  EXPECT_EQ(result, ModalResult::kOk);
  EXPECT_EQ(form->FileName(), Folder() + "\u65e5\u672c");
}

}  // namespace
}  // namespace mizuto::ui
