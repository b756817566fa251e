// TMz: the start-up options dialog of the first starts, and what its OK changes.
#include <filesystem>
#include <system_error>

#include "app/miz.h"
#include "persist/ini_value.h"
#include "platform/locale_language.h"

namespace mizuto::app {

using persist::MenuFlag;

namespace {

// The MOD player is our libxmp wrapper, loaded from beside the program; without it MOD music
// cannot be offered.
constexpr const char* kModLibraryFile = "libmppsdk.so";

}  // namespace

void TMz::RunStartupOptions() {
  // Runs only while first_launch is 0 or 1; the value 0 marks the very first start, the only one
  // on which ApplyStartupOptions may select MOD music.
  if (settings_.display.first_launch >= 2) return;
  const bool very_first_start = settings_.display.first_launch == 0;
  auto& flags = settings_.flags;
  std::error_code error;
  ui::LangFormInput input;
  input.languages = content_.languages();
  input.checked_language = settings_.display.language;
  input.user_language_id = platform::UserDefaultLanguageId();
  input.first_launch = settings_.display.first_launch;
  input.maximize = settings_.window.maximize.value_or(false);
  input.playing_in_window = flags[MenuFlag::kWindowed];
  // MOD playback is offered only when the player library sits in library_folder_; the error_code
  // form keeps exists from throwing.
  input.mod_library_present = std::filesystem::exists(library_folder_ + kModLibraryFile, error);
  input.mod_enabled = flags[MenuFlag::kEnableMOD];
  input.start_3d = settings_.view3d.go_3d;
  input.camera_animations = flags[MenuFlag::kAnimateCamera];
  input.particle_animations = flags[MenuFlag::kAnimateParticles];
  input.contemplation = settings_.view3d.contemplation;
  input.music = flags[MenuFlag::kPlayMusic];
  input.sound_effects = flags[MenuFlag::kPlaySounds];
  input.hires_textures = flags[MenuFlag::kHiResTextures];
  input.quality_item = settings_.view3d.hq_stretch;

  // The window needs its place and running frames for its opening animation.
  CalcRects();
  host_.EnableFrameTimer(true, FrameTimerMode());
  const ui::LangFormChoice choice =
      dialogs_->ShowStartupOptions(input, [this](const std::string& name) { ApplyLanguage(name); });
  ApplyStartupOptions(choice, very_first_start);
}

void TMz::ApplyStartupOptions(const ui::LangFormChoice& choice, bool very_first_start) {
  auto& flags = settings_.flags;
  // An empty language keeps the stored one, and an unset maximize leaves the window setting
  // untouched.
  if (!choice.language.empty()) settings_.display.language = choice.language;
  settings_.view3d.contemplation = choice.contemplation;
  flags[MenuFlag::kPlayMusic] = choice.music;
  flags[MenuFlag::kPlaySounds] = choice.sound_effects;
  if (choice.maximize) settings_.window.maximize = *choice.maximize;
  // The single MOD-player answer sets both music flags.
  flags[MenuFlag::kEnableMOD] = choice.mod_player;
  flags[MenuFlag::kDirectMusic] = choice.mod_player;
  // On the very first start only, the first Music item whose lowercased caption equals kModMusic
  // is clicked.
  if (choice.choose_mod_music && very_first_start) {
    for (ui::MenuItem* item : bars_.menus().ContentItems(ui::ContentMenu::kMusic)) {
      if (persist::LowerAscii(item->caption) == ui::kModMusic) {
        ContentItemClick(ui::ContentMenu::kMusic, item);
        break;
      }
    }
  }
  settings_.view3d.go_3d = choice.start_3d;
  // Emulation2D is checked as the opposite of 3D, and Toggle3D runs only when the answer differs
  // from the current view, so the view never flips twice.
  if (ui::MenuItem* emulation = bars_.menus().Find("Emulation2D")) {
    bars_.menus().SetChecked(*emulation, !choice.start_3d);
  }
  if (choice.start_3d != view_3d_) Toggle3D();
  flags[MenuFlag::kAnimateCamera] = choice.animations;
  flags[MenuFlag::kAnimateParticles] = choice.animations;
  // With the sky box chosen, the sky box flag follows whether the board view has one, otherwise
  // the cube is used; the sphere is always cleared. An unchosen sky box leaves all three flags as
  // they were.
  if (choice.sky_box) {
    // Without its pictures the box stands in for the sky box.
    flags[MenuFlag::kSkyBox] = board_view_.has_sky_box();
    flags[MenuFlag::kSphere] = false;
    flags[MenuFlag::kCube] = !board_view_.has_sky_box();
  }
  flags[MenuFlag::kHiResTextures] = choice.hires_textures;
  settings_.view3d.hq_stretch = choice.quality_item;
  // The dialog's own first_launch value decides whether it appears again, since 2 or more stops
  // RunStartupOptions.
  settings_.display.first_launch = choice.first_launch;
  if (ui::MenuItem* item = bars_.menus().Find("StartupOptions1")) {
    bars_.menus().SetChecked(*item, choice.show_options_at_startup);
  }
}

void TMz::StartupOptionsClick() {
  const ui::MenuItem* item = bars_.menus().Find("StartupOptions1");
  // A checked item gives 1, so the dialog shows at the next start; an unchecked or missing item
  // gives 2.
  settings_.display.first_launch = item && bars_.menus().Checked(*item) ? 1 : 2;
}

}  // namespace mizuto::app
