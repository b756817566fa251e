// The display settings dialog: its lists follow each choice, and OK hands back only a change.
#include "ui/dialog_dirx.h"

#include <gtest/gtest.h>

namespace mizuto::ui {
namespace {

// Two screens, each with its current mode and a list of modes it supports.
platform::DeviceList TwoScreens() {
  platform::DeviceList list =
      platform::BuildDeviceList({{"Left", {1920, 1080, 32}, {{1920, 1080, 32}, {1024, 768, 32}}},
                                 {"Right", {1280, 1024, 32}, {{1280, 1024, 32}, {800, 600, 16}}}},
                                4, false);
  // The right screen was left in full screen on its software device.
  list.adapters[1].current_device = 1;
  // REF becomes the current device and is set to full screen, so the later tests can check that
  // the form brings these choices back.
  list.adapters[1].devices[1].windowed = false;
  list.adapters[1].devices[1].current_mode = 1;
  return list;
}

TEST(DirXTest, TheListsShowTheCurrentChoices) {
  // The translator maps only "None", so the German "Keine" in the samples list shows that entry
  // goes through it while the other texts stay unchanged.
  TDirX form(TwoScreens(), [](const std::string& english) {
    return english == "None" ? std::string("Keine") : english;
  });
  EXPECT_EQ(form.adapter_box().items(), (std::vector<std::string>{"Left", "Right"}));
  EXPECT_EQ(form.device_box().items(), (std::vector<std::string>{"HAL", "REF"}));
  // The modes are listed smallest first, in the reverse of their order in the device list.
  EXPECT_EQ(form.mode_box().items(),
            (std::vector<std::string>{"1024 x 768 x 32", "1920 x 1080 x 32"}));
  EXPECT_EQ(form.samples_box().items(),
            (std::vector<std::string>{"Keine", "2 samples", "4 samples"}));
  EXPECT_TRUE(form.window_button().checked());
  EXPECT_FALSE(form.mode_box().enabled()) << "the modes wait for the full-screen choice";
  EXPECT_TRUE(form.samples_box().enabled());
}

TEST(DirXTest, EachChoiceRefillsTheListsThatDependOnIt) {
  TDirX form(TwoScreens());
  // Choosing the right screen brings back its stored choices: device 1 (REF), full screen, and
  // mode 800 x 600 x 16.
  form.ChooseAdapter(1);
  EXPECT_EQ(form.device_box().item_index(), 1) << "the adapter's own device comes back";
  EXPECT_TRUE(form.full_screen_button().checked());
  EXPECT_TRUE(form.mode_box().enabled());
  EXPECT_EQ(form.mode_box().text(), "800 x 600 x 16");
  // The HAL device of the right screen was left windowed, so choosing it turns the window button
  // back on.
  form.ChooseDevice(0);
  EXPECT_TRUE(form.window_button().checked()) << "the HAL device of that screen is windowed";
  form.ChooseWindowed(false);
  form.ChooseMode(0);
  // Index 2 of None, 2 and 4 samples, so chosen().samples() is 4.
  form.ChooseSamples(2);
  const platform::DeviceList& chosen = form.chosen();
  EXPECT_EQ(chosen.current_adapter, 1);
  EXPECT_EQ(chosen.device().type, "HAL");
  EXPECT_FALSE(chosen.device().windowed);
  EXPECT_EQ(chosen.mode(), (platform::VideoMode{1280, 1024, 32}));
  EXPECT_EQ(chosen.samples(), 4);
  // Only the full-screen slot was given 4 samples; the windowed slot keeps its 0.
  EXPECT_EQ(chosen.device().samples_windowed, 0) << "each slot keeps its own multisampling";
}

TEST(DirXTest, OkCountsOnlyWhenSomethingChanged) {
  struct Case {
    bool change;
    ModalResult result;
    bool accepted;
  } cases[] = {{false, ModalResult::kOk, false},
               {true, ModalResult::kOk, true},
               {true, ModalResult::kCancel, false}};
  // Accepted only when a choice changed and the result is OK; OK with no change and Cancel after a
  // change both count as not accepted.
  for (const Case& c : cases) {
    TDirX form(TwoScreens());
    if (c.change) form.ChooseDevice(1);
    form.set_modal_result(c.result);
    EXPECT_EQ(form.Accepted(), c.accepted);
  }
}

}  // namespace
}  // namespace mizuto::ui
