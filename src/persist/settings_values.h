// Every user preference kept in the settings file, with its default, as one value.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "persist/settings_flags.h"

namespace mizuto::persist {

// A game's stored difficulty: its settings key ("DifficultyRivers") and the value a new player
// starts with. The games name them; the settings only keep them.
struct DifficultyKey {
  std::string_view key;
  int first_value = 1;
};

// What the defaults and the checks of the settings depend on.
struct SettingsEnvironment {
  std::string application_title;  // "Mizuto Devozidu 20.00": names the file, marks the version
  std::string program_folder;     // the program's content, with a trailing separator
  std::string user_folder;        // where the settings file goes; empty: program_folder
  int screen_width = 800;
  int screen_height = 600;
  // Whether a font family is installed; when empty every family counts as installed.
  std::function<bool(std::string_view family)> font_installed;
  // The games' stored difficulties, in the order they are written.
  std::vector<DifficultyKey> difficulty_keys;
};

// The interface font. Keys FontName, FontSize, FontCharset, FontColor, FontBold, FontItalic.
struct FontSettings {
  std::string name = "Tahoma";
  int size = 10;    // points
  int charset = 1;  // character set, picks the code page of the texts
  // The stored colour is read and then always replaced by white, so white is what runs.
  int color = 0xFFFFFF;
  bool bold = false;
  bool italic = false;
  bool operator==(const FontSettings&) const = default;
};

// What was last played and how the games start.
struct GameSettings {
  int board_number = -1;     // BoardNumber: the layout key, also the Hall of Fame table
  int last_board = 1;        // LastBoard: the last Solitaire layout key
  int random_seed = 0;       // RandomSeed: the last game number
  int current_game = 1;      // CurrentGame: 1 Solitaire ... 7 Kumika on the start screen
  int selector = 1;          // Selector: picture chooser page, 1 layouts 2 backgrounds 3 tile sets
  bool new_selector = true;  // NewSelector: the new-style game selector
  bool joker_allow = true;   // JokerAllow: jokers in Slider
  int two_player_type = 1;   // TPGType: two-player game type 1..6
  bool operator==(const GameSettings&) const = default;
};

// Difficulty last chosen for each game, 1 Easy, 2 Normal, 3 Hard, under its key, in the order
// the keys were given (the order of the file).
class Difficulties {
 public:
  Difficulties() = default;
  explicit Difficulties(std::span<const DifficultyKey> keys);
  // Null for a key no game gave.
  int* Find(std::string_view key);
  const int* Find(std::string_view key) const;
  // The value under a key, added with Normal when no game gave it.
  int& operator[](std::string_view key);
  struct Entry {
    std::string key;
    int value = 1;
    bool operator==(const Entry&) const = default;
  };
  std::vector<Entry>& entries() { return entries_; }
  const std::vector<Entry>& entries() const { return entries_; }
  bool operator==(const Difficulties&) const = default;

 private:
  std::vector<Entry> entries_;
};

// The value stored under a key "Difficulty<Game>"; null for any other key.
int* DifficultyNamed(Difficulties& difficulties, std::string_view key);

struct AnimationSettings {
  int type = 4;             // AnimationType: item 0 Nucleus ... 4 Ghost
  int speed = 1;            // AnimationSpeed: item 0 Slow ... 4 Lightspeed
  float speed_fall = 1.0f;  // SpeedFall: Hashira fall speed 0.5, 1, 2 or 3; stored 0 is 0.5
  bool operator==(const AnimationSettings&) const = default;
};

struct View3DSettings {
  bool go_3d = false;     // Go3D: start in the 3D view
  int contemplation = 4;  // Contemplation: item 0, 2, 4, 5, 6 or 8 of the sub-menu
  int high_polygon = 0;   // HighPolygon: 0 simple cubes, 1..5 a Realistic Tiles model
  float rotation = 0;     // Rotation3D
  float position_x = 79;  // Position3DX, Position3DY, Position3DZ
  float position_y = 2;
  float position_z = 56;
  bool hq_stretch = false;  // HQStretch3D: the hidden "Increase Quality" item; written, not read
  bool operator==(const View3DSettings&) const = default;
};

// The device chosen last; -1 = none. Keys VideoAdapter ... VideoAliasing.
struct VideoSettings {
  int adapter = -1;
  int device = -1;
  int mode = -1;
  int windowed = -1;
  int aliasing = -1;
  // CurrentCRW: set when the DirectX settings are applied; written, never read.
  std::optional<bool> can_render_windowed;
  bool operator==(const VideoSettings&) const = default;
};

struct DisplaySettings {
  int toolbar_layout = 0;            // ToolbarLayout: 0 text on right, 1 on bottom, 2 no text
  int color_background = 0x808000;   // ColorBackground: kept, no other use
  std::string language = "English";  // Language: language file name without extension
  std::string window_background;     // WindowBackground: checked skin item; written, not read
  int first_launch = 0;              // FirstLaunch: below 2 the start-up options dialog runs
  bool first_wrong_launch = false;   // FirstWrongLaunch: the display warning was shown
  // InterfaceSize: the bars, menus and windows at 100, 150 or 200 %; 0 (absent) follows the
  // desktop's scale.
  int interface_size = 0;
  bool operator==(const DisplaySettings&) const = default;
};

struct ContentSettings {
  int theme = -1;             // Theme: item index of the Theme menu applied at start
  int midi_number = -1;       // MidiNumber: the music item last chosen
  std::string layout_folder;  // pLayout: an existing folder, with a trailing separator
  bool operator==(const ContentSettings&) const = default;
};

// Play in a window: XPos, YPos, WPos, HPos; Maximize; PreviousRes.
struct WindowSettings {
  int left = 0;
  int top = 0;
  int width = 800;
  int height = 576;
  // Absent counts as false when the window is placed and as true after the device starts.
  std::optional<bool> maximize;
  int previous_res = 800;  // screen width at the last close
  bool operator==(const WindowSettings&) const = default;
};

struct Settings {
  // The defaults, some of which depend on the screen and the program folder.
  static Settings Defaults(const SettingsEnvironment& env);

  FontSettings font;
  // CurrentVersion as read; the run counts as the same version when it equals the title.
  std::string current_version;
  bool same_version = true;
  MenuFlags flags;  // the check marks of the main menu
  GameSettings game;
  Difficulties difficulty;
  AnimationSettings animation;
  View3DSettings view3d;
  VideoSettings video;
  DisplaySettings display;
  ContentSettings content;
  WindowSettings window;
  bool operator==(const Settings&) const = default;
};

}  // namespace mizuto::persist
