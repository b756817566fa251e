// Moving through folders in the file dialog as the program shows it: a game saved in a folder
// below "Savegame" is found there and loaded, with the pointer alone.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/window_dialogs.h"
#include "support/headless_app.h"
#include "ui/dialog_open_save.h"
#include "ui/window_placement.h"

namespace mizuto::testing {
namespace {

namespace fs = std::filesystem;
using Steps = std::vector<std::function<void(ui::TOpenSave&)>>;

class FileDialogFoldersTest : public ::testing::Test {
 protected:
  // Start runs in the constructor, so every test begins with the program already started under
  // these settings.
  FileDialogFoldersTest() : app_(ProgramFolderWithSettings({"FirstLaunch=2", "PlayMusic=0"})) {
    app_.Start();
  }
  app::TMz& form() { return app_.form(); }
  // The folder where saved games are written and the file dialog starts.
  fs::path Savegame() const { return app_.program_folder() / "Savegame"; }

  // The program's next file dialog is the real one in the game surface; each turn of its modal
  // loop plays one step, and the loop gives up after the last. `shown` collects the folders it
  // listed, one per step.
  void PlayNextFileDialog(Steps steps) {
    // Installed for the program's next file request and replaced by each call.
    app_.dialogs().on_file_request =
        [this, steps = std::move(steps)](const ScriptedDialogs::FileRequest& request) {
          // The step counter lives inside the request, so each request starts again from its first
          // step.
          std::size_t next = 0;
          // The dialog's modal loop calls this once per turn and ends when it returns false. That
          // happens when the shown window is not the file dialog or when every step has been
          // played.
          app::WindowDialogs dialogs = RealWindowDialogs(app_, [&] {
            auto* dialog = dynamic_cast<ui::TOpenSave*>(form().windows().form());
            if (dialog == nullptr || next == steps.size()) return false;
            // The folder is recorded before the step runs, so each entry shows where that step
            // began.
            shown_.push_back(dialog->ShownFolder());
            steps[next++](*dialog);
            return true;
          });
          // The real dialog's answer is what the program receives for its request.
          return dialogs.ChooseFile(request.title, request.filter, request.folder);
        };
  }
  void ClickInWindow(int x, int y) {
    const ui::Rect window = form().windows().rect();
    // The offsets are inside the window's client area, so the window position and its border are
    // added.
    app_.Click(window.x + ui::kWindowBorder + x, window.y + ui::kWindowBorder + y);
  }
  // The row of that caption, clicked once, or twice as the system reports a double click.
  void ClickEntry(const ui::TOpenSave& dialog, const std::string& caption, bool twice = false) {
    const auto& items = dialog.list().items();
    const auto at = std::find(items.begin(), items.end(), caption);
    ASSERT_NE(at, items.end()) << caption;
    // The row is counted from the list's first visible item, so a scrolled list still gets the
    // right row; a missing caption ends only this helper.
    const int row = static_cast<int>(at - items.begin()) - dialog.list().top_index();
    const ui::Rect list = dialog.list().bounds();
    const int height = dialog.list().row_height();
    const int x = list.x + 20;
    // The point is 20 pixels in and at the row's middle, below a 2-pixel top margin; row 1 with a
    // height of 16 gives list.y + 26.
    const int y = list.y + 2 + row * height + height / 2;
    ClickInWindow(x, y);
    if (!twice) return;
    const ui::Rect window = form().windows().rect();
    // After the ordinary first click, a second press with a click count of 2 goes straight to the
    // form's pointer handlers, which the form takes as a double click.
    const platform::PointerEvent second{window.x + ui::kWindowBorder + x,
                                        window.y + ui::kWindowBorder + y,
                                        platform::MouseButton::kLeft,
                                        2,
                                        {}};
    form().OnPointerDown(second);
    form().OnPointerUp(second);
  }
  void ClickButton(const ui::TOpenSave& dialog, const char* name) {
    const ui::Rect button = dialog.Find(name)->bounds();
    ClickInWindow(button.x + button.width / 2, button.y + button.height / 2);
  }

  HeadlessApp app_;
  std::vector<std::string> shown_;
};

TEST_F(FileDialogFoldersTest, AGameSavedInASubfolderIsOpenedThereAndLoads) {
  ASSERT_TRUE(form().RunCommand("Slider1Click"));
  app_.AdvanceMs(1000);
  core::SavedGame kept;
  form().game().SaveState(kept);
  // The scripted answer to the save dialog points into the subfolder Old with the name Kept.
  app_.dialogs().files.push_back((Savegame() / "Old" / "Kept").string());
  ASSERT_TRUE(form().RunCommand("SaveGameClick"));
  // The saved file name is the game name, " - ", the given name and ".miz".
  ASSERT_TRUE(fs::exists(Savegame() / "Old" / "Slider - Kept.miz"));

  // Another game is started so that the later load must change the mode back to Slider.
  ASSERT_TRUE(form().RunCommand("Rivers1Click"));
  ASSERT_EQ(form().game_mode(), core::GameMode::kRivers);
  std::vector<std::string> listed;
  // A double click on [Old] enters the folder, the next step lists it and picks the file, and the
  // last clicks OK.
  PlayNextFileDialog({
      [&](ui::TOpenSave& dialog) { ClickEntry(dialog, "[Old]", /*twice=*/true); },
      [&](ui::TOpenSave& dialog) {
        listed = dialog.list().items();
        ClickEntry(dialog, "Slider - Kept");
      },
      [&](ui::TOpenSave& dialog) { ClickButton(dialog, "OKBtn"); },
  });
  ASSERT_TRUE(form().RunCommand("LoadGameClick"));

  // One entry per step: the first step starts in Savegame and the two after it in Old. Each folder
  // ends with "/".
  EXPECT_EQ(shown_,
            (std::vector<std::string>{Savegame().string() + "/", Savegame().string() + "/Old/",
                                      Savegame().string() + "/Old/"}));
  // Inside the subfolder, the list shows the parent entry and the file without its extension.
  EXPECT_EQ(listed, (std::vector<std::string>{"[..]", "Slider - Kept"}));
  EXPECT_EQ(form().game_mode(), core::GameMode::kSlider);
  core::SavedGame loaded;
  form().game().SaveState(loaded);
  EXPECT_EQ(loaded, kept);
  EXPECT_EQ(form().last_saved_game(), (Savegame() / "Old" / "Slider - Kept.miz").string());
  // The dialog is closed after the load, so it no longer holds the game surface.
  EXPECT_FALSE(form().windows().exclusive());
}

TEST_F(FileDialogFoldersTest, ASaveNamedAfterAFolderOpensItAndIsSavedInside) {
  fs::create_directories(Savegame() / "Best");
  ASSERT_TRUE(form().RunCommand("Rivers1Click"));
  // Typing a folder's name and pressing OK opens that folder instead of saving. The second name
  // and OK then save inside it.
  PlayNextFileDialog({
      [&](ui::TOpenSave&) { form().OnTextInput("Best"); },
      [&](ui::TOpenSave& dialog) { ClickButton(dialog, "OKBtn"); },
      [&](ui::TOpenSave&) { form().OnTextInput("Morning"); },
      [&](ui::TOpenSave& dialog) { ClickButton(dialog, "OKBtn"); },
  });
  ASSERT_TRUE(form().RunCommand("SaveGameClick"));
  // The saved file takes the running game's name as its prefix.
  EXPECT_EQ(form().last_saved_game(), (Savegame() / "Best" / "Rivers - Morning.miz").string());
  EXPECT_TRUE(fs::is_regular_file(Savegame() / "Best" / "Rivers - Morning.miz"));
}

}  // namespace
}  // namespace mizuto::testing
