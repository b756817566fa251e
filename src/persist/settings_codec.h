// Reading the settings out of the ini text and writing them back, key by key.
#pragma once

#include <optional>
#include <string>

#include "persist/ini_file.h"
#include "persist/settings_values.h"

namespace mizuto::persist {

// The one section of the settings file.
inline constexpr const char* kSettingsSection = "Mizuto";

// A window rectangle in screen pixels.
struct WindowRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const WindowRect&) const = default;
};

// What is written at close besides the settings themselves.
struct SettingsSaveContext {
  std::string application_title;  // written as CurrentVersion (SettingsStore fills it in)
  int screen_width = 800;         // written as PreviousRes
  int screen_height = 600;
  // The window's rectangle, only in window play with a windowed device; otherwise XPos, YPos,
  // WPos and HPos keep what the file held.
  std::optional<WindowRect> window_rect;
};

// Every key with its default when absent. Values the program cannot use fall back instead of
// reaching the game: text in an integer key, Contemplation on a separator (1, 3, 7) or past
// the list, SpeedFall 0 (read as 0.5) or not 0..3, an index past its menu, a difficulty other
// than 1..3, a font size below 1, an empty window size, a pLayout that is no existing folder.
// Another CurrentVersion drops MidiNumber, AutoSave and the window rectangle.
Settings DecodeSettings(const IniFile& ini, const SettingsEnvironment& env);

// Writes every key into `ini` in the order of the close, keeping the keys it does not know.
// FontColor, Maximize (only when known) and the 3D position (rounded down) are written as
// held; CustomColors is always written empty.
void EncodeSettings(const Settings& settings, const SettingsSaveContext& context, IniFile& ini);

}  // namespace mizuto::persist
