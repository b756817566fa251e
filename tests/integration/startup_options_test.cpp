// The start-up options dialog headless: shown while FirstLaunch is below 2, and what OK changes.
#include <gtest/gtest.h>

#include <fstream>

#include "support/headless_app.h"

namespace mizuto::testing {
namespace {

using persist::MenuFlag;

// Each test builds its own HeadlessApp, so the FirstLaunch value and the settings written by one
// test never reach another.
class StartupOptionsTest : public ::testing::Test {
 protected:
  StartupOptionsTest() {
    // Writes English.txt and French.txt under Languages, each holding only a "[Messages]" line.
    // The first test expects the dialog to list exactly these two, in this order.
    for (const char* language : {"English", "French"}) {
      std::filesystem::create_directories(app_->program_folder() / "Languages");
      std::ofstream(app_->program_folder() / "Languages" / (std::string(language) + ".txt"))
          << "[Messages]\r\n";
    }
  }
  app::TMz& form() { return app_->form(); }
  // testing::Restart replaces the object app_ owns, so any reference taken from form() before this
  // call must be fetched again afterwards.
  void Restart() { testing::Restart(app_); }

  std::unique_ptr<HeadlessApp> app_ = std::make_unique<HeadlessApp>();
};

TEST_F(StartupOptionsTest, OkAppliesTheChoicesAndTheDialogDoesNotComeBack) {
  // The hook runs while the dialog is up. Index 1 is "French" in the two-entry list, and the
  // mouse-up event is fired after it, as a click on the list would fire it.
  app_->dialogs().on_startup_form = [](ui::TLangForm& dialog) {
    dialog.languages().SetItemIndex(1);
    dialog.languages().on_mouse_up();
    dialog.box("EnaMusic").SetChecked(false);
    dialog.box("EnaContemp").SetChecked(false);
    dialog.box("Start3D").SetChecked(true);
  };
  app_->Start();
  ASSERT_EQ(app_->dialogs().startup_inputs.size(), 1u);
  EXPECT_EQ(app_->dialogs().startup_inputs[0].languages,
            (std::vector<std::string>{"English", "French"}));
  EXPECT_EQ(form().settings().display.language, "French");
  EXPECT_FALSE(form().settings().flags[MenuFlag::kPlayMusic]);
  EXPECT_EQ(form().settings().view3d.contemplation, 0);
  EXPECT_TRUE(form().view_3d());
  // OK with ShowNextTime left clear raises first_launch to 2. That keeps the dialog away at later
  // starts and leaves the StartupOptions1 menu item unchecked.
  EXPECT_EQ(form().settings().display.first_launch, 2);
  EXPECT_FALSE(form().bars().menus().Checked(form().bars().menus().Item("StartupOptions1")));

  Restart();
  app_->Start();
  // No dialog on the second start, yet the language and the 3D choice from the first start are
  // still in force.
  EXPECT_EQ(app_->dialogs().startup_inputs.size(), 0u);
  EXPECT_EQ(form().settings().display.language, "French");
  EXPECT_TRUE(form().view_3d()) << "starts in 3D as chosen";
}

TEST_F(StartupOptionsTest, ShowNextTimeAndTheMenuItemBringItBack) {
  app_->dialogs().on_startup_form = [](ui::TLangForm& dialog) {
    dialog.box("ShowNextTime").SetChecked(true);
  };
  app_->Start();
  // A checked ShowNextTime leaves first_launch at 1, below 2, so the menu item shows checked.
  EXPECT_EQ(form().settings().display.first_launch, 1);
  ui::MenuItem& item = form().bars().menus().Item("StartupOptions1");
  EXPECT_TRUE(form().bars().menus().Checked(item));

  Restart();
  app_->dialogs().on_startup_form = [](ui::TLangForm& dialog) {
    // On the second showing the box comes up checked, matching first_launch 1.
    EXPECT_TRUE(dialog.box("ShowNextTime").checked());
    dialog.box("ShowNextTime").SetChecked(false);
  };
  app_->Start();
  ASSERT_EQ(app_->dialogs().startup_inputs.size(), 1u);
  EXPECT_EQ(form().settings().display.first_launch, 2);
  // This time the box was cleared, yet the menu item asks for the dialog again.
  ui::MenuItem& again = form().bars().menus().Item("StartupOptions1");
  form().bars().menus().Click(again);
  // The click and the item's command together bring first_launch back from 2 to 1.
  ASSERT_TRUE(form().RunCommand(again.command, &again));
  EXPECT_EQ(form().settings().display.first_launch, 1);
}

}  // namespace
}  // namespace mizuto::testing
