// The start screen as the player meets it: after start-up, after Stop and after a game's end;
// its buttons, previews, difficulties, keys and both styles start every built game.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "games/game.h"
#include "integration/content_generated.h"
#include "platform/key_codes.h"
#include "support/headless_app.h"
#include "support/test_layouts.h"
#include "ui/control_image.h"
#include "ui/dialog_welcome.h"
#include "ui/window_placement.h"

namespace mizuto::testing {
namespace {

namespace vk = platform::vk;
using core::GameMode;

// A game's number on the start screen, the mode it starts and the settings key that stores its
// difficulty.
struct GameCase {
  int number;
  GameMode mode;
  const char* difficulty_key;
};

// Numbers 1 to 7 in selector order.
constexpr GameCase kGames[] = {
    {1, GameMode::kSolitaire, "DifficultySolitaire"}, {2, GameMode::kRivers, "DifficultyRivers"},
    {3, GameMode::kMemory, "DifficultyMemory"},       {4, GameMode::kClicks, "DifficultyClicks"},
    {5, GameMode::kSlider, "DifficultySlider"},       {6, GameMode::kHashira, "DifficultyHashira"},
    {7, GameMode::kKumika, "DifficultyKumika"}};

// Indexed by difficulty minus one: 1 is Easy, 2 Normal, 3 Hard.
constexpr const char* kDifficultyButtons[] = {"EasyButton", "NormalButton", "HardButton"};

class StartScreenTest : public ::testing::Test {
 protected:
  // The app is built over a settings folder in the constructor and started in SetUp; the default
  // settings are used by every test of the fixture.
  explicit StartScreenTest(std::initializer_list<std::string_view> settings = {"FirstLaunch=2"})
      : app_(ProgramFolderWithSettings(settings)) {}
  void SetUp() override { app_.Start(); }

  app::TMz& form() { return app_.form(); }
  ui::TWelcome& welcome() {
    // Records a failure when no start screen is shown, then returns it.
    ui::TWelcome* shown = form().welcome();
    EXPECT_NE(shown, nullptr);
    return *shown;
  }
  // Where a control of the shown window lies on the screen.
  void PointAt(const ui::Control& control, int* x, int* y) {
    // Control bounds are relative to the shown window, so the window's position and border are
    // added to the control's centre; a control at x 119 with width 80 in a window at x 0 gives x =
    // kWindowBorder + 159.
    const ui::Rect window = form().windows().rect();
    const ui::Rect r = control.bounds();
    *x = window.x + ui::kWindowBorder + r.x + r.width / 2;
    *y = window.y + ui::kWindowBorder + r.y + r.height / 2;
  }
  void HoverOver(const char* name) {
    int x = 0;
    int y = 0;
    PointAt(*welcome().Find(name), &x, &y);
    app_.MoveTo(x, y);
  }
  void ClickOn(const char* name) {
    int x = 0;
    int y = 0;
    // The pointer is moved before clicking so the hover state that chooses the current game is set
    // first.
    PointAt(*welcome().Find(name), &x, &y);
    app_.MoveTo(x, y);
    app_.Click(x, y);
  }
  const games::Variant* PlayedVariant() {
    // The variant is found from the running game and the layout key; it is null when the key
    // matches no variant.
    return games::VariantOfKey(form().game(), form().layout_key());
  }
  int StoredDifficulty(const char* key) {
    // The optional is dereferenced, so the key must already be stored in the difficulty settings.
    return *persist::DifficultyNamed(form().settings().difficulty, key);
  }

  HeadlessApp app_;
};

TEST_F(StartScreenTest, AFreshStartShowsItWithNoGameAndItCoversTheSplash) {
  EXPECT_EQ(form().game_mode(), GameMode::kNoGame);
  ASSERT_NE(form().welcome(), nullptr);
  EXPECT_FALSE(form().windows().exclusive());
  EXPECT_EQ(welcome().style(), ui::SelectorStyle::kClassic);
  EXPECT_EQ(welcome().current_game(), 1);
  EXPECT_EQ(welcome().strip_text(), "Select a game...");
  for (const char* name : {"Button1", "Button2", "Button3", "Button8", "Set3Dw", "HelpBtnw",
                           "SwitchSelector", "DXButton"}) {
    EXPECT_TRUE(welcome().Find(name)->enabled()) << name;
  }
  // "Display" opens the display settings; Cancel comes back here.
  app_.host().set_displays({{"Screen", {1024, 768, 32}, {{1024, 768, 32}}}});
  // The display dialog and the two-player dialog are each counted as opened once; both return
  // without starting a game, and the start screen stays.
  ClickOn("DXButton");
  EXPECT_EQ(app_.dialogs().display_opened, 1);
  EXPECT_EQ(form().game_mode(), GameMode::kNoGame);
  // "2 Players" asks how to play; Cancel comes back here.
  ClickOn("Button2");
  EXPECT_EQ(app_.dialogs().two_play_opened.size(), 1u);
  EXPECT_EQ(form().game_mode(), GameMode::kNoGame);
  EXPECT_NE(form().welcome(), nullptr);
}

TEST_F(StartScreenTest, EachDifficultyOfEachGameStartsItInBothStylesAndStopComesBack) {
  for (const bool classic : {true, false}) {
    // SwitchSelector is clicked only when the shown style differs from the one this pass needs.
    if (welcome().style() != (classic ? ui::SelectorStyle::kClassic : ui::SelectorStyle::kGrid)) {
      ClickOn("SwitchSelector");
    }
    for (const GameCase& game : kGames) {
      const games::Game* played = form().games().OfNumber(game.number);
      ASSERT_NE(played, nullptr);
      for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        const std::string label = std::string(classic ? "classic " : "grid ") +
                                  std::to_string(game.number) + "/" + std::to_string(difficulty);
        // The game is chosen by pointing at its button (its preview in the grid).
        const std::string image = "Image" + std::to_string(game.number);
        // In the classic style game 1 is Button1 and every later game n is Button(n + 1), so
        // Rivers (2) is Button3; in the grid game n is Image(n).
        HoverOver(classic
                      ? (game.number == 1 ? "Button1"
                                          : ("Button" + std::to_string(game.number + 1)).c_str())
                      : image.c_str());
        ASSERT_EQ(welcome().current_game(), game.number) << label;
        const ui::Control& button = *welcome().Find(kDifficultyButtons[difficulty - 1]);
        // A game without variants offers only Normal (2); otherwise a difficulty is offered when
        // the variant chosen for it has that same difficulty.
        const bool offered =
            played->variants().empty()
                ? difficulty == 2
                : games::VariantForDifficulty(*played, difficulty)->difficulty == difficulty;
        ASSERT_EQ(button.visible(), offered) << label;
        if (!offered) continue;
        ClickOn(kDifficultyButtons[difficulty - 1]);
        EXPECT_EQ(form().game_mode(), game.mode) << label;
        EXPECT_EQ(form().welcome(), nullptr) << label;
        EXPECT_EQ(StoredDifficulty(game.difficulty_key), difficulty) << label;
        EXPECT_EQ(form().settings().game.current_game, game.number) << label;
        if (!played->variants().empty()) {
          ASSERT_NE(PlayedVariant(), nullptr) << label;
          EXPECT_EQ(PlayedVariant()->difficulty, difficulty) << label;
        }
        // Stop must bring back the start screen, since the next iteration points at its controls.
        form().Stop();
        EXPECT_EQ(form().game_mode(), GameMode::kNoGame) << label;
        ASSERT_NE(form().welcome(), nullptr) << label;
      }
    }
  }
}

TEST_F(StartScreenTest, SolitaireOffersNormalOnlyAndClicksAllThree) {
  HoverOver("Button1");
  EXPECT_FALSE(welcome().Find("EasyButton")->visible());
  EXPECT_TRUE(welcome().Find("NormalButton")->visible());
  EXPECT_FALSE(welcome().Find("HardButton")->visible());
  HoverOver("Button5");
  for (const char* name : kDifficultyButtons) EXPECT_TRUE(welcome().Find(name)->visible()) << name;
  // Clicking Hard with Clicks current stores it and starts Clicks.
  ClickOn("HardButton");
  EXPECT_EQ(StoredDifficulty("DifficultyClicks"), 3);
  EXPECT_EQ(form().game_mode(), GameMode::kClicks);
}

TEST_F(StartScreenTest, TheGridPlacesTheDifficultiesUnderThePointedPreview) {
  // Switching to the grid hides the help button and the screenshot; pointing at Image7 makes game
  // 7 current and stores it in the settings.
  ClickOn("SwitchSelector");
  EXPECT_EQ(welcome().style(), ui::SelectorStyle::kGrid);
  EXPECT_FALSE(form().settings().game.new_selector);
  EXPECT_FALSE(welcome().Find("HelpBtnw")->visible());
  EXPECT_FALSE(welcome().Find("Screenshot")->visible());
  HoverOver("Image7");
  EXPECT_EQ(welcome().current_game(), 7);
  EXPECT_EQ(form().settings().game.current_game, 7);
  // Easy and Hard lie 100 pixels apart, at x 119 and 219, under the pointed preview.
  EXPECT_EQ(welcome().Find("EasyButton")->bounds().x, 119);
  EXPECT_EQ(welcome().Find("EasyButton")->bounds().y, 376);
  EXPECT_EQ(welcome().Find("HardButton")->bounds().x, 219);
  // A click on a preview starts its game in the stored difficulty.
  ClickOn("Image3");
  EXPECT_EQ(form().game_mode(), GameMode::kMemory);
  form().Stop();
  // The style is kept for the next start screen.
  EXPECT_EQ(welcome().style(), ui::SelectorStyle::kGrid);
}

TEST_F(StartScreenTest, TheStripTellsWhatAClickWouldLaunch) {
  // A game's button describes the game, the screenshot and the difficulty buttons say what a click
  // launches, and the label brings back the prompt.
  HoverOver("Button3");
  EXPECT_EQ(welcome().strip_text(), "Rivers game - Connect the matching tiles !");
  HoverOver("Screenshot");
  EXPECT_EQ(welcome().strip_text(), "Launch Rivers");
  HoverOver("EasyButton");
  EXPECT_EQ(welcome().strip_text(), "Launch Rivers");
  HoverOver("Label2");
  EXPECT_EQ(welcome().strip_text(), "Select a game...");
  ClickOn("Screenshot");
  EXPECT_EQ(form().game_mode(), GameMode::kRivers);
}

TEST_F(StartScreenTest, ArrowsChooseEnterStartsAndTabSwitchesTheStyle) {
  // Two presses of Down go from game 1 to game 3, and Tab switches to the grid.
  app_.PressKey(vk::kDown);
  app_.PressKey(vk::kDown);
  EXPECT_EQ(welcome().current_game(), 3);
  app_.PressKey(vk::kTab);
  EXPECT_EQ(welcome().style(), ui::SelectorStyle::kGrid);
  // In the grid, down goes to the row below: Memory (3) to Hashira (6); Kumika has nothing below.
  app_.PressKey(vk::kDown);
  EXPECT_EQ(welcome().current_game(), 6);
  // Left twice goes from 6 to 4, and Down from 4 reaches 7; Down again from 7 stays, as nothing
  // lies below.
  app_.PressKey(vk::kLeft);
  app_.PressKey(vk::kLeft);
  app_.PressKey(vk::kDown);
  EXPECT_EQ(welcome().current_game(), 7);
  app_.PressKey(vk::kDown);
  EXPECT_EQ(welcome().current_game(), 7);
  app_.PressKey(vk::kReturn);
  EXPECT_EQ(form().game_mode(), GameMode::kKumika);
}

TEST_F(StartScreenTest, AWindowOpenedOverItBringsItBackWhenItCloses) {
  ClickOn("HelpBtnw");
  EXPECT_EQ(app_.dialogs().help_tabs, std::vector<int>{1});
  ASSERT_NE(form().welcome(), nullptr);
  // A real window in the game surface takes its place, then gives it back.
  bool replaced = false;
  // The callback runs while the modal form is shown: it records that the start screen is gone and
  // the windows are exclusive, then ends the modal form, giving the result kNone.
  ui::ModalResult result =
      form().windows().SetModal(std::make_shared<ui::Form>("Question", 200, 100), [&] {
        replaced = form().welcome() == nullptr && form().windows().exclusive();
        form().windows().FSWEnd();
        return true;
      });
  EXPECT_EQ(result, ui::ModalResult::kNone);
  EXPECT_TRUE(replaced);
  EXPECT_NE(form().welcome(), nullptr);
}

TEST_F(StartScreenTest, EscClosesAnOpenMenuBeforeItEndsTheProgram) {
  const ui::Rect bar = form().bars().menu_ui().bar().area();
  // A click 12 pixels into the menu bar opens a menu; the first Esc only closes it, and the second
  // asks the host to quit.
  app_.MoveTo(bar.x + 12, bar.y + bar.height / 2);
  app_.Click(bar.x + 12, bar.y + bar.height / 2);
  ASSERT_TRUE(form().bars().menu_ui().open());
  app_.PressKey(vk::kEscape);
  EXPECT_FALSE(form().bars().menu_ui().open());
  EXPECT_FALSE(app_.host().quit_requested());
  EXPECT_NE(form().welcome(), nullptr);
  app_.PressKey(vk::kEscape);
  EXPECT_TRUE(app_.host().quit_requested());
}

TEST_F(StartScreenTest, AnotherLanguageTranslatesTheShownStartScreen) {
  const auto folder = app_.program_folder() / "Languages";
  std::filesystem::create_directories(folder);
  // The file's Messages section translates the strip's prompt, and its Translations section sets
  // the Hard button's caption by window, control and property name; its text is in the
  // Windows-1252 code page.
  std::ofstream(folder / "German.txt")
      << "[Messages]\r\nSelect a game...=W\xE4hlen Sie ein Spiel...\r\n"
      << "[Translations]\r\nWelcome.HardButton.Caption=Schwer\r\n";
  form().LoadLanguageClick("German");
  EXPECT_EQ(welcome().strip_text(), "W\xE4hlen Sie ein Spiel...");
  EXPECT_EQ(welcome().Find("HardButton")->GetProperty("Caption"), "Schwer");
}

TEST_F(StartScreenTest, ShowGameSelectorHidesAndShowsIt) {
  ui::MenuItem& item = form().bars().menus().Item("ShowGameSelector");
  // The item is toggled and then its command runs with the item as sender, as a menu click would
  // do: the first pass hides the start screen and leaves no window shown, the second shows it
  // again.
  form().bars().menus().Click(item);
  form().RunCommand(item.command, &item);
  EXPECT_EQ(form().welcome(), nullptr);
  EXPECT_FALSE(form().windows().shown());
  form().bars().menus().Click(item);
  form().RunCommand(item.command, &item);
  EXPECT_NE(form().welcome(), nullptr);
}

TEST(StartScreenEndTest, TheEndOfAGameReturnsToTheStartScreen) {
  HeadlessApp app;
  WriteFourFreeTilesLayout(app.program_folder() / "Layouts" / "Four Corners.lay");
  app.Start();
  app::TMz& form = app.form();
  form.LoadLayoutClick(form.layouts().Find("Four Corners"));
  ASSERT_EQ(form.welcome(), nullptr);
  // Four clicks clear the four free tiles and end the game: one game-over message, no game and the
  // start screen again.
  for (int tile = 1; tile <= 4; ++tile) ASSERT_TRUE(app.ClickTile(tile)) << tile;
  ASSERT_EQ(app.dialogs().game_over_texts.size(), 1u);
  EXPECT_EQ(form.game_mode(), GameMode::kNoGame);
  EXPECT_NE(form.welcome(), nullptr);
}

// With the generated archive the previews follow the view: 2D pictures, then after "2D-3D" the
// 3D ones.
TEST(StartScreenPicturesTest, TheTwoDThreeDButtonSwitchesThePreviews) {
  HeadlessApp app;
  ASSERT_EQ(RunGenerator(app.program_folder(), "archive"), 0);
  // The drawing library is copied beside the generated archive so the previews can be read from
  // it.
  std::filesystem::copy_file(MIZUTO_PDRAWEX_LIBRARY, app.program_folder() / "libpdrawex.so");
  app.Start();
  app::TMz& form = app.form();
  ASSERT_FALSE(form.view_3d());
  ui::TWelcome* welcome = form.welcome();
  ASSERT_NE(welcome, nullptr);
  const auto& screenshot = dynamic_cast<const ui::TImage&>(*welcome->Find("Screenshot"));
  const ui::Picture flat = screenshot.picture();
  ASSERT_EQ(flat.width(), 300);
  const ui::Control& toggle = *welcome->Find("Set3Dw");
  const ui::Rect window = form.windows().rect();
  // The toggle is clicked 5 pixels inside its top-left corner, and the same start screen object
  // must stay shown.
  const int x = window.x + ui::kWindowBorder + toggle.bounds().x + 5;
  const int y = window.y + ui::kWindowBorder + toggle.bounds().y + 5;
  app.MoveTo(x, y);
  app.Click(x, y);
  EXPECT_TRUE(form.view_3d());
  ASSERT_EQ(form.welcome(), welcome);
  const ui::Picture tilted = screenshot.picture();
  int differing = 0;
  // Every 10th pixel of the 300 by 200 preview is compared, 30 by 20 = 600 points, and more than
  // 100 of them must differ after the switch to 3D.
  for (int py = 0; py < 200; py += 10) {
    for (int px = 0; px < 300; px += 10)
      differing += flat.GetPixel(px, py) != tilted.GetPixel(px, py);
  }
  EXPECT_GT(differing, 100);
}

}  // namespace
}  // namespace mizuto::testing
