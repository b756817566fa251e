// "Add to themes" headless: the checked pictures and the skin become a theme file named in the
// file dialog, the Theme menu lists it at once, and loading it brings the same pictures back.
#include <gtest/gtest.h>

#include <fstream>

#include "app/window_dialogs.h"
#include "support/colour_match.h"
#include "support/headless_app.h"
#include "support/test_files.h"
#include "ui/bmp.h"
#include "ui/dialog_open_save.h"
#include "ui/jpeg.h"
#include "ui/window_placement.h"

namespace mizuto::testing {
namespace {

namespace fs = std::filesystem;
using app::MessageAnswer;

// Every picture is a solid fill of one of these two colours, so a single pixel tells which file
// was loaded.
const ui::Colour kBlue = ui::Rgb(0, 0, 255);
const ui::Colour kGreen = ui::Rgb(0, 200, 0);

std::string ReadText(const fs::path& path) {
  // Opened in binary mode so the "\r\n" line ends are compared exactly as written.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Kept as a constant so a test can compare Keep.txt byte for byte and tell whether it was
// overwritten.
constexpr char kKeepTheme[] = "[Theme]\r\nName=Keep\r\nTileset=Old.bmp\r\n";

class ThemesTest : public ::testing::Test {
 protected:
  // Lays out two pictures of each kind with different sizes or colours, a sound folder and two
  // themes. Default.txt names the blue and first-listed choices. Start runs last so the menus are
  // built from these files.
  ThemesTest() {
    const fs::path folder = app_->program_folder();
    WritePicture(folder / "Backgrounds" / "Blue.bmp", 64, 48, kBlue);
    WritePicture(folder / "Backgrounds" / "Green.jpg", 64, 48, kGreen);
    WritePicture(folder / "Tilesets" / "Plain.bmp", 540, 375, kBlue);
    WritePicture(folder / "Tilesets" / "Old.bmp", 370, 568, kGreen);
    WritePicture(folder / "Small" / "Eight.bmp", 256, 32, kBlue);
    WritePicture(folder / "Small" / "Seven.bmp", 224, 32, kGreen);
    WritePicture(folder / "Skins" / "bubbles.jpg", 32, 32, kBlue);
    WritePicture(folder / "Skins" / "wood.jpg", 32, 32, kGreen);
    WriteText(folder / "Sounds" / "Scratches" / "Click.wav", "RIFF");
    WriteText(folder / "Themes" / "Default.txt",
              "[Theme]\r\nName=Default\r\nBackground=Blue.bmp\r\nTileset=Plain.bmp\r\n"
              "Small=Eight.bmp\r\nSkin=bubbles.jpg\r\nSounds=Scratches\r\n");
    WriteText(folder / "Themes" / "Keep.txt", kKeepTheme);
    app_->Start();
  }

  app::TMz& form() { return app_->form(); }
  fs::path Themes() const { return app_->program_folder() / "Themes"; }
  // Returns the first content-menu item whose caption matches exactly, or nullptr when none does.
  ui::MenuItem* Item(ui::ContentMenu menu, const std::string& caption) {
    for (ui::MenuItem* item : form().bars().menus().ContentItems(menu)) {
      if (item->caption == caption) return item;
    }
    return nullptr;
  }
  std::vector<std::string> Captions(ui::ContentMenu menu, bool checked_only = false) {
    std::vector<std::string> captions;
    for (ui::MenuItem* item : form().bars().menus().ContentItems(menu)) {
      // Captions come back in menu order; with checked_only, only the checked items are kept.
      if (!checked_only || form().bars().menus().Checked(*item)) captions.push_back(item->caption);
    }
    return captions;
  }
  void Choose(ui::ContentMenu menu, const std::string& caption) {
    ui::MenuItem* item = Item(menu, caption);
    // A fatal assertion here returns only from Choose, not from the test, so a missing item skips
    // the command but the calling test goes on.
    ASSERT_NE(item, nullptr) << caption;
    ASSERT_TRUE(form().RunCommand(item->command, item));
  }
  // "Add to themes" with the name the file dialog gives back (in the themes folder).
  void AddTheme(const std::string& typed) {
    // Queues the full path as the file dialog's answer, so the command below saves there without
    // prompting interactively.
    app_->dialogs().files.push_back((Themes() / typed).string());
    ASSERT_TRUE(form().RunCommand("AddToThemes1Click"));
  }
  void Restart() {
    testing::Restart(app_);
    // Unlike the fixture's constructor, testing::Restart does not start the app, so Start is
    // called here.
    app_->Start();
  }

  std::unique_ptr<HeadlessApp> app_ = std::make_unique<HeadlessApp>();
};

TEST_F(ThemesTest, AnAddedThemeIsListedAtOnceAndLoadsTheSamePictures) {
  // These four choices are exactly what Autumn.txt records below. Nothing sets the sounds, and the
  // written file has no Sounds line.
  Choose(ui::ContentMenu::kBackground, "Green");
  Choose(ui::ContentMenu::kTileset, "Old");
  Choose(ui::ContentMenu::kSmallTileset, "Seven");
  Choose(ui::ContentMenu::kWindowBackground, "wood");
  // Sorted before the theme in use, which must stay the one checked and saved at close.
  AddTheme("Autumn");

  ASSERT_EQ(app_->dialogs().file_requests.size(), 1u);
  const auto& request = app_->dialogs().file_requests.front();
  EXPECT_EQ(request.title, "Please choose a name for your theme");
  EXPECT_EQ(request.filter, "Mizuto themes (*.txt)|*.txt");
  // The dialog opens in the Themes folder, given with a trailing "/".
  EXPECT_EQ(request.folder, app_->program_folder().string() + "/Themes/");
  EXPECT_EQ(ReadText(Themes() / "Autumn.txt"),
            "[Theme]\r\nName=Autumn\r\nBackground=Green.jpg\r\nTileset=Old.bmp\r\n"
            "Small=Seven.bmp\r\nSkin=wood.jpg\r\n");
  // The new theme is listed at once and sorted by name, yet the check stays on Default.
  EXPECT_EQ(Captions(ui::ContentMenu::kTheme),
            (std::vector<std::string>{"Autumn", "Default", "Keep"}));
  EXPECT_EQ(Captions(ui::ContentMenu::kTheme, true), std::vector<std::string>{"Default"});
  EXPECT_TRUE(app_->dialogs().messages.empty()) << "a new file asks nothing";

  // The player's choices stay with "Default" across a restart, as before the theme was added.
  Restart();
  EXPECT_EQ(Captions(ui::ContentMenu::kTheme, true), std::vector<std::string>{"Default"});
  // After the restart, the Old tile set chosen before the theme was added is still the checked
  // one.
  EXPECT_EQ(Captions(ui::ContentMenu::kTileset, true), std::vector<std::string>{"Old"});
  // ResetTheme loads Default's pictures: a blue background pixel and the 540-wide Plain sheet.
  ASSERT_TRUE(form().RunCommand("ResetTheme1Click"));
  EXPECT_EQ(form().pictures().background().GetPixel(1, 1), kBlue);
  EXPECT_EQ(form().pictures().tile_set().width(), 540);

  Choose(ui::ContentMenu::kTheme, "Autumn");
  // Green.jpg is lossy, so the pixel is matched within a tolerance of 8 rather than exactly.
  EXPECT_TRUE(ColourNear(form().pictures().background().GetPixel(1, 1), kGreen, 8));
  // Old.bmp is stored 370 pixels wide; loading it through the theme yields a 360-wide tile set.
  EXPECT_EQ(form().pictures().tile_set().width(), 360) << "the old sheet, converted";
  EXPECT_FALSE(form().pictures().small_set_complete());
  EXPECT_EQ(Captions(ui::ContentMenu::kBackground, true), std::vector<std::string>{"Green"});
  EXPECT_EQ(Captions(ui::ContentMenu::kTileset, true), std::vector<std::string>{"Old"});
  EXPECT_EQ(Captions(ui::ContentMenu::kWindowBackground, true), std::vector<std::string>{"wood"});
}

// A name without an extension gains ".txt". "Night.txt" and "Dawn.TXT" are kept as typed, so the
// extension check ignores case. Name= holds the stem.
TEST_F(ThemesTest, TheNameGetsTxtOnlyWhenItHasNone) {
  const std::pair<const char*, const char*> cases[] = {
      {"Evening", "Evening.txt"}, {"Night.txt", "Night.txt"}, {"Dawn.TXT", "Dawn.TXT"}};
  for (const auto& [typed, file] : cases) {
    SCOPED_TRACE(typed);
    AddTheme(typed);
    EXPECT_TRUE(fs::is_regular_file(Themes() / file));
    EXPECT_NE(ReadText(Themes() / file).find("\r\nName=" + fs::path(file).stem().string() + "\r\n"),
              std::string::npos);
  }
  // No doubled extension is produced.
  EXPECT_FALSE(fs::exists(Themes() / "Night.txt.txt"));
  // All three added themes are listed at once, sorted among the existing two.
  EXPECT_EQ(Captions(ui::ContentMenu::kTheme),
            (std::vector<std::string>{"Dawn", "Default", "Evening", "Keep", "Night"}));
}

TEST_F(ThemesTest, AnExistingThemeIsReplacedOnlyAfterYes) {
  // Changing the background first makes a replaced Keep.txt differ from kKeepTheme.
  Choose(ui::ContentMenu::kBackground, "Green");
  const struct {
    MessageAnswer answer;
    bool replaced;
  } cases[] = {{MessageAnswer::kNo, false}, {MessageAnswer::kYes, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.replaced);
    app_->dialogs().messages.clear();
    // No is queued in the first pass and Yes in the second. Each pass adds one answer to a queue
    // cleared of messages.
    app_->dialogs().answers.push_back(c.answer);
    AddTheme("keep");  // the file is found without regard to case
    EXPECT_EQ(
        app_->dialogs().messages,
        std::vector<std::string>{"This file already exists. Do you want to erase Keep.txt ?"});
    const std::string text = ReadText(Themes() / "Keep.txt");
    EXPECT_EQ(text == kKeepTheme, !c.replaced);
    EXPECT_EQ(text.find("Background=Green.jpg") != std::string::npos, c.replaced);
  }
  // Neither answer creates a second, lower-case file beside Keep.txt.
  EXPECT_FALSE(fs::exists(Themes() / "keep.txt"));
}

TEST_F(ThemesTest, CancelInTheFileDialogWritesNothing) {
  // Nothing is queued in files, so the dialog returns no name. The command still reports that it
  // ran.
  ASSERT_TRUE(form().RunCommand("AddToThemes1Click"));  // no file given: Cancel
  EXPECT_EQ(Captions(ui::ContentMenu::kTheme), (std::vector<std::string>{"Default", "Keep"}));
  // Only Default.txt and Keep.txt remain in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(Themes()), fs::directory_iterator()), 2);
}

// The whole way through the dialog as the player sees it: the menu entry is no longer greyed,
// the dialog lists the themes under its title, and the typed name becomes the theme.
TEST_F(ThemesTest, ThroughTheFileDialogInTheGameSurface) {
  EXPECT_TRUE(form().bars().menus().Item("AddToThemes1").enabled);
  std::vector<std::string> listed;
  std::string title;
  // Replaces the scripted answer with the real open/save dialog, driven by the callback below.
  app_->dialogs().on_file_request = [&](const ScriptedDialogs::FileRequest& request) {
    int step = 0;
    app::WindowDialogs dialogs = RealWindowDialogs(*app_, [&] {
      auto* dialog = dynamic_cast<ui::TOpenSave*>(form().windows().form());
      if (dialog == nullptr || step == 2) return false;
      // Step 0 records the listed themes and the caption, then types "Evening". Step 1 clicks OK.
      // From step 2 on the callback declines.
      if (step++ == 0) {
        listed = dialog->list().items();
        title = dialog->caption();
        form().OnTextInput("Evening");
      } else {
        const ui::Rect window = form().windows().rect();
        const ui::Rect ok = dialog->ok_button().bounds();
        // The OK button's bounds are relative to the dialog's client area, so the window origin
        // and kWindowBorder are added to reach the centre of the button in screen coordinates.
        app_->Click(window.x + ui::kWindowBorder + ok.x + ok.width / 2,
                    window.y + ui::kWindowBorder + ok.y + ok.height / 2);
      }
      return true;
    });
    return dialogs.ChooseFile(request.title, request.filter, request.folder);
  };
  ASSERT_TRUE(form().RunCommand("AddToThemes1Click"));
  // The list shows theme names without the ".txt" extension.
  EXPECT_EQ(listed, (std::vector<std::string>{"Default", "Keep"}));
  EXPECT_EQ(title, "Please choose a name for your theme");
  EXPECT_TRUE(fs::is_regular_file(Themes() / "Evening.txt"));
  EXPECT_NE(Item(ui::ContentMenu::kTheme, "Evening"), nullptr);
}

}  // namespace
}  // namespace mizuto::testing
