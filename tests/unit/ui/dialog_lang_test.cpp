// The start-up options dialog: the default language, the boxes' starting states, and what
// OK reports.
#include "ui/dialog_lang.h"

#include <gtest/gtest.h>

namespace mizuto::ui {
namespace {

// Several ids map to the same name. 0x540A gives English even though the other Spanish ids listed
// give Spanish.
TEST(DefaultLanguageTest, WindowsLanguageMapsToAName) {
  const std::pair<std::uint16_t, const char*> cases[] = {
      {0x0809, "English"},
      {0x0409, "English"},
      {0x140C, "French"},
      {0x0C0A, "Spanish"},
      {0x500A, "Spanish"},
      {0x540A, "English"},
      {0x0416, "Portuguese (Brazilian)"},
      {0x0816, "Portuguese (Portugal)"},
      {0x1004, "Chinese (Simplified)"},
      {0x0C1A, "Serbian"},
  };
  // Failure messages print the id in hex, matching the table.
  for (const auto& [id, name] : cases) EXPECT_EQ(DefaultLanguageName(id), name) << std::hex << id;
}

// The settings have German checked and the desktop reporting 0x040C, which the next test shows
// maps to French. This lets the test see which of the two sources wins.
LangFormInput Input() {
  LangFormInput input;
  input.languages = {"English", "French", "German"};
  input.checked_language = "German";
  input.user_language_id = 0x040C;
  return input;
}

// On first_launch 0 the desktop language replaces the checked one and is applied at once through
// the callback. On 1 the checked German stays and nothing is applied. ShowNextTime is checked only
// when first_launch is 1.
TEST(LangFormTest, OnlyTheFirstStartFollowsTheDesktopLanguage) {
  for (const int first_launch : {0, 1}) {
    SCOPED_TRACE(first_launch);
    LangFormInput input = Input();
    input.first_launch = first_launch;
    std::vector<std::string> applied;
    TLangForm form(input, [&applied](const std::string& name) { applied.push_back(name); });
    const char* expected = first_launch == 0 ? "French" : "German";
    EXPECT_EQ(form.Choice().language, expected);
    EXPECT_EQ(applied,
              first_launch == 0 ? std::vector<std::string>{"French"} : std::vector<std::string>{});
    EXPECT_EQ(form.box("ShowNextTime").checked(), first_launch == 1);
  }
}

// Playing in a window unchecks and disables ViewTaskbar, so Choice leaves maximize unset. Without
// the MOD library, AllowDSound starts unchecked even though the setting is on. With camera
// animations on and particles off, AllowAnim starts unchecked. Contemplation 4 checks EnaContemp
// and passes through unchanged.
TEST(LangFormTest, BoxesStartFromTheSettings) {
  LangFormInput input = Input();
  input.first_launch = 1;
  input.maximize = true;
  input.playing_in_window = true;
  input.mod_library_present = false;
  input.mod_enabled = true;
  input.camera_animations = true;
  input.particle_animations = false;
  input.contemplation = 4;
  input.hires_textures = true;
  input.quality_item = true;
  TLangForm form(input, nullptr);
  EXPECT_FALSE(form.box("ViewTaskbar").checked());
  EXPECT_FALSE(form.box("ViewTaskbar").enabled());
  EXPECT_FALSE(form.box("AllowDSound").checked()) << "no MOD library beside the program";
  EXPECT_FALSE(form.box("AllowAnim").checked());
  EXPECT_TRUE(form.box("EnaContemp").checked());
  EXPECT_TRUE(form.box("BestQuality").checked());
  const LangFormChoice choice = form.Choice();
  EXPECT_FALSE(choice.maximize.has_value()) << "a disabled taskbar box leaves Maximize";
  EXPECT_EQ(choice.contemplation, 4);
  EXPECT_EQ(choice.first_launch, 1);
}

// An unchecked EnaContemp reports contemplation 0, and an unchecked ViewTaskbar reports maximize
// as true. With the library present and the box checked, the MOD player is on and MOD music is
// asked for. The first_launch reported afterwards is 2.
TEST(LangFormTest, OkReportsTheBoxes) {
  LangFormInput input = Input();
  input.mod_library_present = true;
  TLangForm form(input, nullptr);
  form.box("EnaContemp").SetChecked(false);
  form.box("ViewTaskbar").SetChecked(false);
  form.box("AllowDSound").SetChecked(true);
  form.box("AllowAnim").SetChecked(true);
  form.box("ShowNextTime").SetChecked(false);
  LangFormChoice choice = form.Choice();
  EXPECT_EQ(choice.contemplation, 0);
  EXPECT_EQ(choice.maximize, std::optional<bool>(true));
  EXPECT_TRUE(choice.mod_player);
  EXPECT_TRUE(choice.choose_mod_music) << "the very first start with the MOD player";
  EXPECT_TRUE(choice.animations);
  EXPECT_TRUE(choice.sky_box);
  EXPECT_EQ(choice.first_launch, 2);
  EXPECT_FALSE(choice.show_options_at_startup);

  // The same checked box gives no MOD player when the library is absent.
  input.mod_library_present = false;
  TLangForm without_library(input, nullptr);
  without_library.box("AllowDSound").SetChecked(true);
  EXPECT_FALSE(without_library.Choice().mod_player) << "forced off without the library";
}

}  // namespace
}  // namespace mizuto::ui
