// The file dialog as the program shows it inside the game surface: clicks reach it through the
// form's own pointer routing, and the language file translates it.
#include <gtest/gtest.h>

#include <fstream>

#include "app/window_dialogs.h"
#include "platform/key_codes.h"
#include "support/headless_app.h"
#include "ui/control_button.h"
#include "ui/dialog_open_save.h"
#include "ui/window_placement.h"

namespace mizuto::testing {
namespace {

using Steps = std::vector<std::function<void(ui::TOpenSave&)>>;

constexpr char kFilter[] = "Mizuto game files (*.miz)|*.miz";

class FileDialogTest : public ::testing::Test {
 protected:
  FileDialogTest() : app_(ProgramFolderWithSettings({"FirstLaunch=2", "Language=German"})) {
    const auto folder = app_.program_folder();
    std::filesystem::create_directories(folder / "Savegame");
    for (const char* name : {"Rivers - Test.miz", "Slider - Best.miz", "Hall.txt"}) {
      std::ofstream(folder / "Savegame" / name) << "Mizuto 8.0\r\n";
    }
    std::filesystem::create_directories(folder / "Languages");
    std::ofstream(folder / "Languages" / "German.txt")
        << "[Messages]\r\nPlease select the game to load=Spiel zum Laden\r\n"
        << "[Translations]\r\nOpenSave.CancelBtn.Caption=Abbrechen\r\n";
    app_.Start();
  }
  app::TMz& form() { return app_.form(); }
  std::string Savegame() const { return app_.program_folder().string() + "/Savegame/"; }

  // Asks through the program's window dialogs; each turn of the modal loop plays one step on
  // the shown dialog, and the loop gives up after the last.
  std::optional<std::string> Choose(const Steps& steps) {
    std::size_t next = 0;
    app::WindowDialogs dialogs = RealWindowDialogs(app_, [&] {
      auto* dialog = dynamic_cast<ui::TOpenSave*>(form().windows().form());
      if (dialog == nullptr || next == steps.size()) return false;
      steps[next++](*dialog);
      return true;
    });
    return dialogs.ChooseFile("Please select the game to load", kFilter, Savegame());
  }
  // A click at a point of the shown window's client area, as the player makes it.
  void ClickInWindow(int x, int y) {
    const ui::Rect window = form().windows().rect();
    app_.Click(window.x + ui::kWindowBorder + x, window.y + ui::kWindowBorder + y);
  }
  void ClickRow(const ui::TOpenSave& dialog, int row) {
    const ui::Rect list = dialog.list().bounds();
    const int height = dialog.list().row_height();
    ClickInWindow(list.x + 20, list.y + 2 + row * height + height / 2);
  }
  void ClickButton(const ui::TOpenSave& dialog, const char* name) {
    const ui::Rect button = dialog.Find(name)->bounds();
    ClickInWindow(button.x + button.width / 2, button.y + button.height / 2);
  }

  HeadlessApp app_;
};

TEST_F(FileDialogTest, ClickingAnEntryAndOkGivesTheFolderAndItsName) {
  std::vector<std::string> listed;
  const auto chosen = Choose({
      [&](ui::TOpenSave& dialog) {
        listed = dialog.list().items();
        ClickRow(dialog, 0);
      },
      [&](ui::TOpenSave& dialog) { ClickButton(dialog, "OKBtn"); },
  });
  EXPECT_EQ(listed, (std::vector<std::string>{"Rivers - Test", "Slider - Best"}));
  EXPECT_EQ(chosen, Savegame() + "Rivers - Test");
  EXPECT_FALSE(form().windows().exclusive());
}

// The highlighted first file is the proposed answer: its name stands in the field, chosen as a
// whole, and OK takes it at once; what the player types replaces it.
TEST_F(FileDialogTest, TheHighlightedFileIsProposedAndTypingReplacesIt) {
  struct Case {
    const char* name;
    std::vector<std::function<void()>> typing;
    std::string answer;
  };
  const std::vector<Case> cases = {
      {"OK at once", {}, "Rivers - Test"},
      {"typed over", {[&] { form().OnTextInput("Evening"); }}, "Evening"},
      {"erased, then typed",
       {[&] { app_.PressKey(platform::vk::kBack); }, [&] { form().OnTextInput("Noon"); }},
       "Noon"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string proposed;
    bool ok_offered = false;
    int highlighted = -1;
    Steps steps = {[&](ui::TOpenSave& dialog) {
      proposed = dialog.name_field().text();
      ok_offered = dialog.ok_button().enabled();
      highlighted = dialog.list().item_index();
    }};
    for (const auto& type : c.typing) steps.push_back([type](ui::TOpenSave&) { type(); });
    steps.push_back([&](ui::TOpenSave& dialog) { ClickButton(dialog, "OKBtn"); });
    EXPECT_EQ(Choose(steps), Savegame() + c.answer);
    EXPECT_EQ(proposed, "Rivers - Test");
    EXPECT_TRUE(ok_offered);
    EXPECT_EQ(highlighted, 0);
  }
}

TEST_F(FileDialogTest, CancelGivesNothingAndTheDialogIsTranslated) {
  std::string title;
  std::string cancel;
  const auto chosen = Choose({
      [&](ui::TOpenSave& dialog) {
        title = dialog.caption();
        cancel = static_cast<ui::TMizutoButton*>(dialog.Find("CancelBtn"))->caption();
        ClickRow(dialog, 1);
      },
      [&](ui::TOpenSave& dialog) { ClickButton(dialog, "CancelBtn"); },
  });
  EXPECT_EQ(chosen, std::nullopt);
  EXPECT_EQ(title, "Spiel zum Laden");
  EXPECT_EQ(cancel, "Abbrechen");
}

TEST_F(FileDialogTest, TypedPathOutOfTheFolderIsNeverReturned) {
  bool open_after_ok = false;
  const auto chosen = Choose({
      [&](ui::TOpenSave&) { form().OnTextInput("../Miz20.00"); },
      [&](ui::TOpenSave& dialog) { ClickButton(dialog, "OKBtn"); },
      [&](ui::TOpenSave& dialog) {
        open_after_ok = form().windows().form() == &dialog;
        ClickButton(dialog, "CancelBtn");
      },
  });
  EXPECT_TRUE(open_after_ok);
  EXPECT_EQ(chosen, std::nullopt);
}

}  // namespace
}  // namespace mizuto::testing
