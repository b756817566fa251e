// View → "Interface Size" and the desktop's scale: the bars, the menus and the windows grow by
// the factor, the pointer still lands where it did at 100 %, the choice is kept in the settings
// and windows too large for the screen are shown smaller rather than cut.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/window_dialogs.h"
#include "integration/content_generated.h"
#include "platform/key_codes.h"
#include "support/e2e_program.h"
#include "support/headless_app.h"
#include "ui/dialog_about.h"
#include "ui/screen_rects.h"
#include "ui/welcome_layout.h"
#include "ui/window_placement.h"

namespace mizuto::testing {
namespace {

int Scaled(int units, double factor) {
  return static_cast<int>(std::lround(units * factor));
}

// Drives the interface with the pointer, at the pixels the screen shows.
class Pointer {
 public:
  explicit Pointer(HeadlessApp& app) : app_(app) {}
  app::TMz& form() { return app_.form(); }

  // The centre of a rectangle of the bars' units, in client pixels.
  ui::Point Centre(const ui::Rect& units) {
    const ui::Rect r = form().bars().scale().ToPixels(units);
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  // Chooses an entry of the main menu: its bar item, the lists leading to it, the entry.
  bool ChooseEntry(const char* name) {
    ui::MenuModel& menus = form().bars().menus();
    std::vector<ui::MenuItem*> path;
    for (ui::MenuItem* at = &menus.Item(name); at->parent() != nullptr; at = at->parent()) {
      path.insert(path.begin(), at);
    }
    ui::MenuController& controller = form().bars().menu_ui();
    const ui::Point bar =
        Centre(controller.bar().ItemRects(&menus.main())[static_cast<size_t>(path[0]->Index())]);
    app_.Click(bar.x, bar.y);
    if (!controller.open()) return false;
    for (size_t level = 1; level < path.size(); ++level) {
      const std::vector<ui::MenuListLayout> lists = controller.OpenLists();
      if (lists.size() < level) return false;
      const ui::MenuListEntry* row = lists[level - 1].Entry(path[level]->Index());
      if (row == nullptr) return false;
      const ui::Point at = Centre(row->rect);
      if (level + 1 < path.size()) {
        app_.MoveTo(at.x, at.y);
      } else {
        app_.Click(at.x, at.y);
      }
    }
    return !controller.open();
  }
  // Clicks the middle of a control of the shown window.
  void ClickControl(const char* name) {
    const ui::WindowManager& windows = form().windows();
    const ui::Rect b = windows.form()->Find(name)->bounds();
    const double scale = windows.window_scale();
    const int x = windows.rect().x + Scaled(ui::kWindowBorder + b.x + b.width / 2, scale);
    const int y = windows.rect().y + Scaled(ui::kWindowBorder + b.y + b.height / 2, scale);
    app_.MoveTo(x, y);
    app_.Click(x, y);
  }

 private:
  HeadlessApp& app_;
};

// Every window stays on the screen: inside the client, and inside the board when it fits there
// at 100 %.
void ExpectOnScreen(app::TMz& form, int width, int height) {
  const ui::Rect window = form.windows().rect();
  SCOPED_TRACE(form.windows().form()->name());
  EXPECT_GE(window.x, 0);
  EXPECT_GE(window.y, 0);
  EXPECT_LE(window.x + window.width, width);
  EXPECT_LE(window.y + window.height, height);
  EXPECT_GE(form.windows().window_scale(), 1.0);
}

TEST(InterfaceSizeTest, TheViewItemGrowsBarsMenusAndWindowsAndThePointerStillLands) {
  for (const int percent : {100, 150, 200}) {
    SCOPED_TRACE(percent);
    const double factor = percent / 100.0;
    HeadlessApp app(1600, 1200);
    app.Start();
    Pointer pointer(app);
    app::TMz& form = app.form();
    // Chosen with the pointer, at 100 % as the program starts; applied at once.
    ASSERT_TRUE(pointer.ChooseEntry(("InterfaceSize" + std::to_string(percent)).c_str()));
    EXPECT_EQ(form.settings().display.interface_size, percent);
    EXPECT_TRUE(form.bars().menus().Checked(
        form.bars().menus().Item("InterfaceSize" + std::to_string(percent))));

    // Each bar's edges are rounded on their own: a bar may gain or lose a pixel.
    const ui::ScreenRects& rects = form.bars().rects();
    EXPECT_NEAR(rects.caption.height, ui::kCaptionHeight * factor, 1);
    EXPECT_NEAR(rects.menu.height, ui::kMenuBarHeight * factor, 1);
    EXPECT_EQ(rects.menu.y, rects.caption.height);
    EXPECT_NEAR(rects.toolbar.height, ui::kToolbarHeight * factor, 1);
    EXPECT_NEAR(rects.status.height, ui::kStatusBarHeight * factor, 1);
    EXPECT_EQ(rects.status.y + rects.status.height, 1200);
    EXPECT_NEAR(rects.hall_of_fame.width, ui::kHallOfFameWidth * factor, 1);
    EXPECT_EQ(rects.hall_of_fame.x + rects.hall_of_fame.width, 1600);
    EXPECT_EQ(rects.board.y, rects.toolbar.y + rects.toolbar.height);

    // The start screen, then a game started from its button.
    ASSERT_NE(form.welcome(), nullptr);
    EXPECT_EQ(form.windows().rect().width, Scaled(ui::kWelcomeWidth + 2, factor));
    EXPECT_EQ(form.windows().rect().height, Scaled(ui::kWelcomeHeight + 2, factor));
    pointer.ClickControl("NormalButton");
    EXPECT_EQ(form.game_mode(), core::GameMode::kSolitaire);

    // Help → About... opens the window at the scaled size; its OK closes it.
    ASSERT_TRUE(pointer.ChooseEntry("About1"));
    ASSERT_NE(dynamic_cast<ui::TAboutForm*>(form.windows().form()), nullptr);
    const ui::Form& about = *form.windows().form();
    EXPECT_EQ(form.windows().rect().width, Scaled(about.client_width() + 2, factor));
    EXPECT_EQ(form.windows().rect().height, Scaled(about.client_height() + 2, factor));
    pointer.ClickControl("OKBtn");
    EXPECT_FALSE(form.windows().exclusive());

    // The toolbar's Hall button, at its place on the larger bar.
    const ui::Toolbar& toolbar = form.bars().toolbar();
    ui::Rect hall = toolbar.ButtonRect(ui::ToolButton::kHall);
    hall.x += toolbar.area().x;
    hall.y += toolbar.area().y;
    const ui::Point at = pointer.Centre(hall);
    bool hall_shown = false;
    app.dialogs().on_hall_form = [&](ui::THallForm&) {
      hall_shown = true;
      return ui::ModalResult::kOk;
    };
    app.MoveTo(at.x, at.y);
    app.Click(at.x, at.y);
    EXPECT_TRUE(hall_shown);
  }
}

TEST(InterfaceSizeTest, AutomaticFollowsTheDesktopsScale) {
  for (const int desktop : {100, 150, 200}) {
    SCOPED_TRACE(desktop);
    HeadlessApp app(1600, 1200);
    app.host().set_desktop_scale(desktop);
    app.Start();
    app::TMz& form = app.form();
    EXPECT_EQ(form.settings().display.interface_size, 0);
    EXPECT_TRUE(form.bars().menus().Checked(form.bars().menus().Item("InterfaceSizeAuto")));
    EXPECT_EQ(form.bars().rects().menu.height, Scaled(ui::kMenuBarHeight, desktop / 100.0));
    // A size chosen in the menu wins over the desktop's.
    form.InterfaceSizeClick(100);
    EXPECT_EQ(form.bars().rects().menu.height, ui::kMenuBarHeight);
  }
}

TEST(InterfaceSizeTest, TheChoiceIsKeptInItsOwnKeyAndAutomaticLeavesNoKey) {
  auto app = std::make_unique<HeadlessApp>(1600, 1200);
  app->Start();
  ASSERT_TRUE(Pointer(*app).ChooseEntry("InterfaceSize150"));
  Restart(app);
  const std::filesystem::path settings = app->program_folder() / "Miz20.00.ini";
  EXPECT_NE(ReadFileText(settings).find("\r\nInterfaceSize=150\r\n"), std::string::npos);
  app->Start();
  EXPECT_EQ(app->form().bars().rects().menu.height, Scaled(ui::kMenuBarHeight, 1.5));
  EXPECT_TRUE(
      app->form().bars().menus().Checked(app->form().bars().menus().Item("InterfaceSize150")));

  ASSERT_TRUE(Pointer(*app).ChooseEntry("InterfaceSizeAuto"));
  EXPECT_EQ(app->form().bars().rects().menu.height, ui::kMenuBarHeight);
  app->form().FormClose();
  EXPECT_EQ(ReadFileText(settings).find("InterfaceSize"), std::string::npos);
}

TEST(InterfaceSizeTest, AtTwiceTheSizeOnASmallWindowTheWindowsAreShownSmallerAndStillWork) {
  HeadlessApp app(ProgramFolderWithSettings({"FirstLaunch=2", "InterfaceSize=200"}));
  int width = 0;
  int height = 0;
  app.host().ClientSize(&width, &height);
  ASSERT_EQ(width, 1024);
  ASSERT_EQ(height, 768);
  ASSERT_EQ(RunGenerator(app.program_folder(), "help,languages"), 0);
  app.Start();
  app::TMz& form = app.form();
  ASSERT_EQ(form.bars().rects().menu.height, Scaled(ui::kMenuBarHeight, 2));

  // The start screen does not fit the board at 200 %: it stands inside it, smaller.
  ASSERT_NE(form.welcome(), nullptr);
  ExpectOnScreen(form, width, height);
  EXPECT_LT(form.windows().window_scale(), 2.0);
  EXPECT_GT(form.windows().window_scale(), 1.0);
  // Its form is centred in the board, its one-unit border around it.
  const ui::Rect board = form.bars().rects().board;
  const ui::Rect window = form.windows().rect();
  EXPECT_GE(window.x + ui::kWindowBorder, board.x);
  EXPECT_GE(window.y + ui::kWindowBorder, board.y);
  EXPECT_LE(window.x + window.width - ui::kWindowBorder, board.x + board.width);
  EXPECT_LE(window.y + window.height - ui::kWindowBorder, board.y + board.height);
  Pointer pointer(app);
  pointer.ClickControl("NormalButton");
  EXPECT_EQ(form.game_mode(), core::GameMode::kSolitaire);

  // About, the help viewer and the start-up options, each on the screen and answering.
  app.PressKey(platform::vk::Function(11));
  ASSERT_TRUE(form.windows().shown());
  ExpectOnScreen(form, width, height);
  pointer.ClickControl("OKBtn");
  EXPECT_FALSE(form.windows().exclusive());
  int shown = 0;
  app::WindowDialogs dialogs = RealWindowDialogs(app, [&] {
    if (!form.windows().shown()) return false;
    ++shown;
    ExpectOnScreen(form, width, height);
    form.windows().FSWEnd();
    return true;
  });
  dialogs.ShowHelp(1);
  dialogs.ShowStartupOptions(ui::LangFormInput{}, [](const std::string&) {});
  EXPECT_EQ(shown, 2);
}

}  // namespace
}  // namespace mizuto::testing
