// The settings file of the program folder: reset, load at start, save at close.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "persist/ini_file.h"
#include "persist/settings_codec.h"
#include "persist/settings_values.h"

namespace mizuto::persist {

// The title from its 17th character on: "20.00" of "Mizuto Devozidu 20.00".
std::string VersionText(std::string_view application_title);
// "Miz" + version + ".ini": each version starts with a file of its own.
std::string SettingsFileName(std::string_view application_title);

// Keeps the settings file in memory from the first paint to the close. Use:
//
// At the first paint, while the loading flag is set:
//   0. With the reset switch: Reset().
//   1. settings = Load(): the font (its colour already white), the version rules, every key
//      (see DecodeSettings for what falls back to its default).
//   2. Apply in this order: the font; the check marks from settings.flags (twins included);
//      EffectsOf(settings) (enabled items, checked radio items, the emphasis factor, then the
//      Realistic Tiles, Animation Type and Animation Speed items as if clicked); the theme,
//      music and layout choices go to the content folders with content.theme,
//      content.midi_number, game.board_number, game.last_board and content.layout_folder.
//   3. The favourite layouts.
//   4. display.first_launch below 2: the start-up options dialog, which changes `settings`.
//   5. PlaceWindowAtStart(settings, ...).
//   6. display.language selects the language file.
//   7. NeedsDisplayWarning(...): show it and set display.first_wrong_launch.
//   8. After the device has started: MaximizeAfterDevice(settings).
// While running, `settings` holds the live values: the menu check marks, the dialogs' writes
// (FirstLaunch from "Show Options at startup", CurrentCRW from the DirectX settings) and all.
// At close, after the player record: set video (device in use), window.maximize (window
// state), display.window_background, view3d.hq_stretch and the 3D position, then Save(...),
// write the high scores, Flush(), and write the theme's "Current" section.
class SettingsStore {
 public:
  explicit SettingsStore(SettingsEnvironment env);

  const std::filesystem::path& path() const { return path_; }
  const SettingsEnvironment& environment() const { return env_; }

  // Deletes the settings file and erases the section "Current" of "Themes/Default.txt", so
  // everything starts from defaults. Returns "" or what could not be done.
  std::string Reset() const;

  // Reads the file into memory (missing or unreadable: empty) and decodes every key.
  Settings Load();

  // Writes every key of `settings` into the file held in memory; unknown keys stay.
  void Save(const Settings& settings, SettingsSaveContext context);

  // Writes the file to disk atomically; "" on success, else the reason.
  std::string Flush() const;

  // The file as held in memory.
  const IniFile& ini() const { return ini_; }

 private:
  SettingsEnvironment env_;
  std::filesystem::path path_;
  IniFile ini_;
};

}  // namespace mizuto::persist
