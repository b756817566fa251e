// The settings keys: how each is read, checked and written.
#include "persist/settings_codec.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <utility>

#include "persist/ini_value.h"

namespace mizuto::persist {

namespace {

// Flags written with the keys that close the save rather than in the main pass.
constexpr std::array<MenuFlag, 5> kFlagsWrittenLast = {MenuFlag::kDirectMusic, MenuFlag::kHideMoves,
                                                       MenuFlag::kTouchPad, MenuFlag::kCameraBased,
                                                       MenuFlag::kWindowed};
// The first three flags stand before ColorBackground ... MidiNumber in the file.
constexpr size_t kLeadingFlags = 3;

// Each getter reads one key of kSettingsSection and takes the value to keep when the key gives
// nothing usable, so a decoder can pass the field's current default straight in.
class Reader {
 public:
  explicit Reader(const IniFile& ini) : ini_(ini) {}

  int Int(const char* key, int fallback) const {
    return ini_.ReadInteger(kSettingsSection, key, fallback);
  }
  // A value outside lo..hi is as unusable as text: the default stands.
  int IntIn(const char* key, int fallback, int lo, int hi) const {
    const int value = Int(key, fallback);
    // The fallback itself is not checked against lo..hi: with a stored FontSize of 0,
    // IntIn("FontSize", 12, 1, 100) gives 12, and a stored 150 gives 12 too.
    return value >= lo && value <= hi ? value : fallback;
  }
  bool Bool(const char* key, bool fallback) const {
    return ini_.ReadBool(kSettingsSection, key, fallback);
  }
  std::string String(const char* key, const std::string& fallback) const {
    return ini_.ReadString(kSettingsSection, key, fallback);
  }
  // Unlike Bool, an absent or non-integer key gives nullopt, so "never written" stays apart from
  // false; any nonzero integer counts as true. Maximize is read this way and EncodeSettings writes
  // it back only when it holds a value.
  std::optional<bool> OptionalBool(const char* key) const {
    const auto text = ini_.Read(kSettingsSection, key);
    if (!text) return std::nullopt;
    const auto value = ParseIniInteger(*text);
    if (!value) return std::nullopt;
    return *value != 0;
  }

 private:
  const IniFile& ini_;
};

// An empty name never counts; without a font_installed callback, every non-empty name counts as
// installed.
bool FontInstalled(const SettingsEnvironment& env, const std::string& family) {
  if (family.empty()) return false;
  return !env.font_installed || env.font_installed(family);
}

// The stored name wins if installed, then Tahoma, then Verdana; Arial is returned without any
// check.
std::string ChooseFont(const SettingsEnvironment& env, const std::string& stored) {
  if (FontInstalled(env, stored)) return stored;
  for (const char* fallback : {"Tahoma", "Verdana"}) {
    if (FontInstalled(env, fallback)) return fallback;
  }
  return "Arial";
}

// pLayout: an existing folder (relative names are under the program folder), with a separator.
std::string ChooseLayoutFolder(const SettingsEnvironment& env, const std::string& stored,
                               const std::string& fallback) {
  // A blank value keeps the fallback, and this also makes stored non-empty before back() is used
  // below.
  if (TrimBlanks(stored).empty()) return fallback;
  std::filesystem::path folder(stored);
  // The joined path is only used for the check; the value kept is stored as written, so a relative
  // name stays relative.
  if (folder.is_relative()) folder = std::filesystem::path(env.program_folder) / folder;
  std::error_code error;
  // The error_code overload makes an unreadable path give the fallback instead of throwing.
  if (!std::filesystem::is_directory(folder, error)) return fallback;
  // For example, "layouts" becomes "layouts/" and "layouts/" stays as it is.
  return stored.back() == '/' ? stored : stored + '/';
}

// NaN gives 0 and values beyond int's range clamp to its ends, so the float-to-int cast only sees
// values it can hold; -0.5 floors to -1 and a SpeedFall of 0.5 floors to 0.
int FloorToInt(float value) {
  if (std::isnan(value)) return 0;
  const double floored = std::floor(static_cast<double>(value));
  if (floored <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (floored >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(floored);
}

// The key written is the one from the flag's table entry, the same key DecodeSettings reads it by.
void WriteFlag(IniFile& ini, const Settings& settings, MenuFlag flag) {
  ini.WriteBool(kSettingsSection, InfoOf(flag).key, settings.flags[flag]);
}

bool WrittenLast(MenuFlag flag) {
  return std::find(kFlagsWrittenLast.begin(), kFlagsWrittenLast.end(), flag) !=
         kFlagsWrittenLast.end();
}

void DecodeFont(const Reader& in, const SettingsEnvironment& env, FontSettings& font) {
  font.charset = in.IntIn("FontCharset", font.charset, 0, 255);
  // FontColor is read at start-up only to be overwritten with white at once.
  font.color = 0xFFFFFF;
  // The name read from the file, or the default name when the key is absent, must still pass
  // ChooseFont.
  font.name = ChooseFont(env, in.String("FontName", font.name));
  font.size = in.IntIn("FontSize", font.size, 1, 100);
  font.bold = in.Bool("FontBold", font.bold);
  font.italic = in.Bool("FontItalic", font.italic);
}

void DecodeWindow(const Reader& in, bool same_version, WindowSettings& window) {
  // The rectangle of another version is not trusted; an empty one cannot be shown.
  if (same_version) {
    // Width and height are kept only as a pair and only when both are positive; left and top are
    // taken as read.
    const int width = in.Int("WPos", window.width);
    const int height = in.Int("HPos", window.height);
    window.left = in.Int("XPos", window.left);
    window.top = in.Int("YPos", window.top);
    if (width > 0 && height > 0) {
      window.width = width;
      window.height = height;
    }
  }
  // Maximize and PreviousRes are read whatever the version.
  window.maximize = in.OptionalBool("Maximize");
  window.previous_res = in.Int("PreviousRes", window.previous_res);
}

}  // namespace

// Starting from Defaults means every absent or rejected key keeps its default. CurrentVersion must
// be read before the flags, MidiNumber and the window, because same_version decides how those
// three are read.
Settings DecodeSettings(const IniFile& ini, const SettingsEnvironment& env) {
  Settings s = Settings::Defaults(env);
  const Reader in(ini);

  DecodeFont(in, env, s.font);

  // A file without CurrentVersion defaults to the running title and so counts as the same version.
  s.current_version = in.String("CurrentVersion", env.application_title);
  s.same_version = s.current_version == env.application_title;

  for (const MenuFlagInfo& info : MenuFlagTable()) {
    s.flags[info.flag] = in.Bool(info.key, info.default_value);
  }
  // This must follow the flag loop, or the value read from the file would overwrite the forced
  // false.
  if (!s.same_version) s.flags[MenuFlag::kAutoSave] = false;

  s.display.color_background = in.Int("ColorBackground", s.display.color_background);
  s.content.theme = in.Int("Theme", s.content.theme);
  s.game.board_number = in.Int("BoardNumber", s.game.board_number);
  s.game.last_board = in.Int("LastBoard", s.game.last_board);
  // With another version MidiNumber becomes -1 without reading the key.
  s.content.midi_number = s.same_version ? in.Int("MidiNumber", s.content.midi_number) : -1;

  s.game.new_selector = in.Bool("NewSelector", s.game.new_selector);
  s.game.joker_allow = in.Bool("JokerAllow", s.game.joker_allow);
  s.view3d.go_3d = in.Bool("Go3D", s.view3d.go_3d);
  // Items 1, 3 and 7 of the sub-menu are separators; they and indices past it mean Normal.
  const int contemplation = in.Int("Contemplation", s.view3d.contemplation);
  constexpr std::array kContemplationItems = {0, 2, 4, 5, 6, 8};
  const bool is_item = std::find(kContemplationItems.begin(), kContemplationItems.end(),
                                 contemplation) != kContemplationItems.end();
  s.view3d.contemplation = is_item ? contemplation : 0;
  // Selector is kept only in 1..3.
  s.game.selector = in.IntIn("Selector", s.game.selector, 1, 3);

  s.video.adapter = in.Int("VideoAdapter", s.video.adapter);
  s.video.device = in.Int("VideoDevice", s.video.device);
  s.video.mode = in.Int("VideoMode", s.video.mode);
  s.video.windowed = in.Int("VideoWindowed", s.video.windowed);
  s.video.aliasing = in.Int("VideoAliasing", s.video.aliasing);

  // HighPolygon is kept only in 0..5.
  s.view3d.high_polygon = in.IntIn("HighPolygon", s.view3d.high_polygon, 0, 5);
  // Held as floats, stored whole.
  for (auto [key, field] :
       {std::pair{"Rotation3D", &s.view3d.rotation}, std::pair{"Position3DX", &s.view3d.position_x},
        std::pair{"Position3DY", &s.view3d.position_y},
        std::pair{"Position3DZ", &s.view3d.position_z}}) {
    *field = static_cast<float>(in.Int(key, static_cast<int>(*field)));
  }

  // CurrentGame is kept only in 1..7.
  s.game.current_game = in.IntIn("CurrentGame", s.game.current_game, 1, 7);
  // The current folder serves both as the default text and as the result when the stored folder is
  // unusable.
  s.content.layout_folder = ChooseLayoutFolder(env, in.String("pLayout", s.content.layout_folder),
                                               s.content.layout_folder);

  for (Difficulties::Entry& entry : s.difficulty.entries()) {
    // Each difficulty is read under its entry's own key and kept only in 1..3.
    entry.value = in.IntIn(entry.key.c_str(), entry.value, 1, 3);
  }

  s.animation.type = in.IntIn("AnimationType", s.animation.type, 0, 4);
  s.animation.speed = in.IntIn("AnimationSpeed", s.animation.speed, 0, 4);
  // Any value but 0 and 1 means "no text".
  const int toolbar = in.Int("ToolbarLayout", s.display.toolbar_layout);
  // For example, a stored 5 or -1 becomes 2.
  s.display.toolbar_layout = toolbar == 0 || toolbar == 1 ? toolbar : 2;
  // The fallback here is 1, not the current speed: a stored 7 falls back to 1 and becomes 1.0, a
  // stored 0 becomes 0.5, and 2 becomes 2.0.
  const int fall = in.IntIn("SpeedFall", 1, 0, 3);
  s.animation.speed_fall = fall == 0 ? 0.5f : static_cast<float>(fall);
  s.game.random_seed = in.Int("RandomSeed", s.game.random_seed);

  DecodeWindow(in, s.same_version, s.window);

  s.game.two_player_type = in.IntIn("TPGType", s.game.two_player_type, 1, 6);
  s.display.first_launch = in.Int("FirstLaunch", s.display.first_launch);
  s.display.language = in.String("Language", s.display.language);
  s.display.first_wrong_launch = in.Bool("FirstWrongLaunch", s.display.first_wrong_launch);
  // Only 100, 150 and 200 are kept; anything else, or an absent key, gives 0.
  const int size = in.Int("InterfaceSize", 0);
  s.display.interface_size = size == 100 || size == 150 || size == 200 ? size : 0;
  return s;
}

// CurrentVersion is written from the context rather than from s.current_version, so the next
// DecodeSettings run by the same title sees the same version. Flags are written in three groups:
// the first kLeadingFlags entries of the table, then the rest of the table apart from the five in
// kFlagsWrittenLast, then those five near the end.
void EncodeSettings(const Settings& s, const SettingsSaveContext& context, IniFile& ini) {
  const char* section = kSettingsSection;
  ini.WriteString(section, "CurrentVersion", context.application_title);

  const auto& table = MenuFlagTable();
  for (size_t i = 0; i < kLeadingFlags; ++i) WriteFlag(ini, s, table[i].flag);
  ini.WriteInteger(section, "ColorBackground", s.display.color_background);
  ini.WriteInteger(section, "Theme", s.content.theme);
  ini.WriteInteger(section, "BoardNumber", s.game.board_number);
  ini.WriteInteger(section, "LastBoard", s.game.last_board);
  ini.WriteInteger(section, "MidiNumber", s.content.midi_number);
  // Entries listed in kFlagsWrittenLast are skipped here so they are not written twice.
  for (size_t i = kLeadingFlags; i < table.size(); ++i) {
    if (!WrittenLast(table[i].flag)) WriteFlag(ini, s, table[i].flag);
  }

  ini.WriteBool(section, "NewSelector", s.game.new_selector);
  ini.WriteBool(section, "JokerAllow", s.game.joker_allow);
  ini.WriteBool(section, "Go3D", s.view3d.go_3d);
  ini.WriteInteger(section, "Contemplation", s.view3d.contemplation);
  ini.WriteInteger(section, "Selector", s.game.selector);
  ini.WriteInteger(section, "VideoAdapter", s.video.adapter);
  ini.WriteInteger(section, "VideoDevice", s.video.device);
  ini.WriteInteger(section, "VideoMode", s.video.mode);
  ini.WriteInteger(section, "VideoWindowed", s.video.windowed);
  ini.WriteInteger(section, "VideoAliasing", s.video.aliasing);
  ini.WriteInteger(section, "HighPolygon", s.view3d.high_polygon);
  ini.WriteInteger(section, "CurrentGame", s.game.current_game);
  ini.WriteString(section, "pLayout", s.content.layout_folder);
  for (const Difficulties::Entry& entry : s.difficulty.entries()) {
    ini.WriteInteger(section, entry.key, entry.value);
  }
  ini.WriteInteger(section, "AnimationType", s.animation.type);
  ini.WriteInteger(section, "AnimationSpeed", s.animation.speed);
  ini.WriteInteger(section, "ToolbarLayout", s.display.toolbar_layout);
  // A speed of 0.5 is written as 0, which DecodeSettings reads back as 0.5; 1, 2 and 3 are written
  // as they are.
  ini.WriteInteger(section, "SpeedFall", FloorToInt(s.animation.speed_fall));
  ini.WriteInteger(section, "RandomSeed", s.game.random_seed);
  ini.WriteInteger(section, "FirstLaunch", s.display.first_launch);
  ini.WriteBool(section, "FirstWrongLaunch", s.display.first_wrong_launch);

  ini.WriteBool(section, "HQStretch3D", s.view3d.hq_stretch);
  // CurrentCRW is written only when the value is known; otherwise the file keeps what it held.
  if (s.video.can_render_windowed) {
    ini.WriteInteger(section, "CurrentCRW", *s.video.can_render_windowed ? 1 : 0);
  }
  ini.WriteString(section, "CustomColors", "");
  if (s.window.maximize) ini.WriteBool(section, "Maximize", *s.window.maximize);
  // PreviousRes takes the current screen width from the context, not the value read at start-up.
  ini.WriteInteger(section, "PreviousRes", context.screen_width);
  ini.WriteString(section, "Language", s.display.language);
  ini.WriteString(section, "WindowBackground", s.display.window_background);
  ini.WriteInteger(section, "TPGType", s.game.two_player_type);
  ini.WriteInteger(section, "FontCharset", s.font.charset);
  ini.WriteInteger(section, "FontColor", s.font.color);
  ini.WriteString(section, "FontName", s.font.name);
  ini.WriteInteger(section, "FontSize", s.font.size);
  ini.WriteBool(section, "FontBold", s.font.bold);
  ini.WriteBool(section, "FontItalic", s.font.italic);
  // These five are the flags skipped in the main pass, written here in the order of
  // kFlagsWrittenLast.
  WriteFlag(ini, s, MenuFlag::kDirectMusic);
  WriteFlag(ini, s, MenuFlag::kHideMoves);
  ini.WriteInteger(section, "Rotation3D", FloorToInt(s.view3d.rotation));
  ini.WriteInteger(section, "Position3DX", FloorToInt(s.view3d.position_x));
  ini.WriteInteger(section, "Position3DY", FloorToInt(s.view3d.position_y));
  ini.WriteInteger(section, "Position3DZ", FloorToInt(s.view3d.position_z));
  WriteFlag(ini, s, MenuFlag::kTouchPad);
  WriteFlag(ini, s, MenuFlag::kCameraBased);
  WriteFlag(ini, s, MenuFlag::kWindowed);
  // Kept only while a size is chosen: "Automatic" is the file of earlier runs.
  if (s.display.interface_size != 0) {
    ini.WriteInteger(section, "InterfaceSize", s.display.interface_size);
  } else {
    ini.DeleteKey(section, "InterfaceSize");
  }

  // Width and height are cut to what fits on the screen from the window's corner: with an
  // 800-pixel screen, left 700 and width 300, WPos is written as 100.
  if (context.window_rect) {
    const WindowRect& rect = *context.window_rect;
    ini.WriteInteger(section, "XPos", rect.left);
    ini.WriteInteger(section, "YPos", rect.top);
    ini.WriteInteger(section, "WPos", std::min(context.screen_width - rect.left, rect.width));
    ini.WriteInteger(section, "HPos", std::min(context.screen_height - rect.top, rect.height));
  }
}

}  // namespace mizuto::persist
