// The settings file: defaults, round trip, the failure and version rules, reset and the save.
#include "persist/settings_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <set>

#include "persist/settings_effects.h"
#include "platform/atomic_file.h"
#include "unit/persist/archive_test_support.h"

namespace mizuto::persist {
namespace {

// The settings file name is derived from this title, here Miz20.00.ini.
constexpr const char* kTitle = "Mizuto Devozidu 20.00";
// The games' stored difficulties as the program hands them over, in the order of the file.
constexpr DifficultyKey kGameDifficulties[] = {{"DifficultySolitaire", 1}, {"DifficultyRivers", 3},
                                               {"DifficultyMemory", 1},    {"DifficultyClicks", 2},
                                               {"DifficultySlider", 1},    {"DifficultyHashira", 1},
                                               {"DifficultyKumika", 3}};

class SettingsStoreTest : public ::testing::Test {
 protected:
  // Fixed 1024 by 768 screen; only Tahoma, Arial and Comic Neue count as installed, so Verdana is
  // absent unless a test replaces the check.
  SettingsEnvironment Env() const {
    SettingsEnvironment env;
    env.application_title = kTitle;
    // File("") is the scratch directory itself, so the program folder and the settings file share
    // it.
    env.program_folder = dir_.File("");
    env.screen_width = 1024;
    env.screen_height = 768;
    env.font_installed = [](std::string_view family) {
      return family == "Tahoma" || family == "Arial" || family == "Comic Neue";
    };
    env.difficulty_keys.assign(std::begin(kGameDifficulties), std::end(kGameDifficulties));
    return env;
  }
  std::string SettingsPath() const { return dir_.File("Miz20.00.ini"); }
  void WriteSettings(const std::string& lines) const {
    // Every line goes under [Mizuto], the section the store reads.
    ASSERT_EQ(platform::WriteFileAtomically(SettingsPath(), "[Mizuto]\r\n" + lines), "");
  }
  Settings LoadWith(const std::string& lines) const {
    WriteSettings(lines);
    // A fresh store for each call, so nothing loaded earlier carries over.
    SettingsStore store(Env());
    return store.Load();
  }
  IniFile SavedFile() const {
    IniFile ini;
    EXPECT_TRUE(ini.LoadFromFile(SettingsPath()));
    return ini;
  }

  testing::ScratchDir dir_;
};

TEST_F(SettingsStoreTest, FileIsNamedByTheVersion) {
  EXPECT_EQ(SettingsStore(Env()).path(), std::filesystem::path(SettingsPath()));
  EXPECT_EQ(SettingsFileName("Mizuto Devozidu 21.5b"), "Miz21.5b.ini");
  // A title with a version part names the file after it, while one without gives plain Miz.ini.
  EXPECT_EQ(SettingsFileName("short"), "Miz.ini");
}

TEST_F(SettingsStoreTest, FirstStartWithoutAFileWritesEveryDefault) {
  SettingsStore store(Env());
  const Settings settings = store.Load();
  EXPECT_EQ(settings.display.first_launch, 0);  // so the options dialog is shown
  EXPECT_TRUE(settings.same_version);
  // The empty last member means no window rectangle is known, so none is written.
  store.Save(settings, {"", 1024, 768, std::nullopt});
  // Save fills only the in-memory ini; Flush writes the file and returns an empty string on
  // success.
  ASSERT_EQ(store.Flush(), "");

  const IniFile ini = SavedFile();
  const std::pair<const char*, const char*> expected[] = {
      {"CurrentVersion", kTitle},
      {"ShowMoves", "1"},
      {"StartDirectly", "0"},
      {"Threaded", "1"},
      {"Windowed", "0"},
      {"ColorBackground", "8421376"},
      {"Theme", "-1"},
      {"BoardNumber", "-1"},
      {"LastBoard", "1"},
      {"MidiNumber", "-1"},
      {"NewSelector", "1"},
      {"Contemplation", "4"},
      {"Selector", "1"},
      {"VideoMode", "-1"},
      {"HighPolygon", "0"},
      {"Position3DX", "79"},
      {"Position3DY", "2"},
      {"Position3DZ", "56"},
      {"CurrentGame", "1"},
      {"DifficultyRivers", "3"},
      {"DifficultyClicks", "2"},
      {"DifficultyKumika", "3"},
      {"AnimationType", "4"},
      {"AnimationSpeed", "1"},
      {"SpeedFall", "1"},
      {"TPGType", "1"},
      {"FirstLaunch", "0"},
      {"PreviousRes", "1024"},
      {"Language", "English"},
      {"CustomColors", ""},
      {"FontName", "Tahoma"},
      {"FontSize", "10"},
      {"FontCharset", "1"},
      {"FontColor", "16777215"},
      {"AllowPureDevice", "0"},
      {"HQStretch3D", "0"},
  };
  for (const auto& [key, value] : expected) {
    EXPECT_EQ(ini.Read("Mizuto", key), value) << key;
  }
  // The layout folder defaults to Layouts/ inside the program folder, with a trailing slash.
  EXPECT_EQ(ini.Read("Mizuto", "pLayout"), dir_.File("Layouts/"));
  // Unknown until the window state is known; never invented.
  EXPECT_FALSE(ini.ValueExists("Mizuto", "Maximize"));
  EXPECT_FALSE(ini.ValueExists("Mizuto", "XPos"));
  EXPECT_FALSE(ini.ValueExists("Mizuto", "CurrentCRW"));
  // 49 more keys besides the menu flags: table A without the rectangle and Maximize, and the
  // keys written but not read.
  EXPECT_EQ(ini.Keys("Mizuto").size(), kMenuFlagCount + 49);
}

TEST_F(SettingsStoreTest, EverySettingSurvivesACloseAndAStartAndUnknownKeysStay) {
  WriteSettings("Unknown=keep me\r\n[Elsewhere]\r\nA=1\r\n");
  std::filesystem::create_directories(dir_.File("My Layouts"));
  Settings s = Settings::Defaults(Env());
  // Inverting every flag's default shows that each flag is both written and read, not merely
  // defaulted.
  for (const MenuFlagInfo& info : MenuFlagTable()) s.flags[info.flag] = !info.default_value;
  s.font = {"Comic Neue", 12, 204, 0xFFFFFF, true, true};
  s.game = {1042, 7, 77, 6, 3, false, false, 4};
  const int chosen[] = {2, 1, 3, 3, 2, 3, 1};
  for (std::size_t i = 0; i < std::size(chosen); ++i) {
    s.difficulty[kGameDifficulties[i].key] = chosen[i];
  }
  s.animation = {0, 4, 3.0f};
  s.view3d = {true, 8, 3, -45, 10, -3, 120, false};
  s.video = {1, 0, 17, 1, 4, std::nullopt};
  s.display = {2, 255, "Deutsch", "", 2, true};
  s.display.interface_size = 150;
  s.content = {6, 12, dir_.File("My Layouts/")};
  s.window = {40, 30, 640, 480, true, 1024};
  s.flags[MenuFlag::kAutoSave] = true;

  SettingsStore store(Env());
  store.Load();
  // The rectangle passed equals s.window, so writing it back leaves the values read unchanged.
  store.Save(s, {"", 1024, 768, WindowRect{40, 30, 640, 480}});
  ASSERT_EQ(store.Flush(), "");

  SettingsStore again(Env());
  EXPECT_EQ(again.Load(), s);
  // A key the store does not know, and the [Elsewhere] section, both survive the save.
  EXPECT_EQ(again.ini().Read("Mizuto", "Unknown"), "keep me");
  EXPECT_EQ(again.ini().Read("Elsewhere", "A"), "1");
}

TEST_F(SettingsStoreTest, UnusableValuesFallBack) {
  using Get = std::function<double(const Settings&)>;
  const Get contemplation = [](const Settings& s) { return s.view3d.contemplation; };
  const Get speed_fall = [](const Settings& s) { return s.animation.speed_fall; };
  struct Case {
    const char* line;
    Get get;
    double expected;
  };
  // Contemplation keeps 6 but turns 1, 3, 7 and 42 into 0, while unreadable text gives the default
  // 4. A SpeedFall of 0 reads as 0.5 with the Hashira speed item at 0, and -1 or 9 return to 1.
  // BoardNumber accepts hex, 0x3F2 being 1010. ShowMoves takes "yes" and 2 as 1. InterfaceSize
  // turns 120 into 0 and keeps 200. A WPos of 0 or an HPos of -5 returns to 800 or 576.
  const Case cases[] = {
      {"Contemplation=1", contemplation, 0},
      {"Contemplation=3", contemplation, 0},
      {"Contemplation=7", contemplation, 0},
      {"Contemplation=42", contemplation, 0},
      {"Contemplation=6", contemplation, 6},
      {"Contemplation=six", contemplation, 4},
      {"SpeedFall=0", speed_fall, 0.5},
      {"SpeedFall=0", [](const Settings& s) { return EffectsOf(s).hashira_speed_item; }, 0},
      {"SpeedFall=3", speed_fall, 3},
      {"SpeedFall=-1", speed_fall, 1},
      {"SpeedFall=9", speed_fall, 1},
      {"Theme=abc", [](const Settings& s) { return s.content.theme; }, -1},
      {"BoardNumber=0x3F2", [](const Settings& s) { return s.game.board_number; }, 1010},
      {"RandomSeed=12x", [](const Settings& s) { return s.game.random_seed; }, 0},
      {"ShowMoves=yes", [](const Settings& s) { return s.flags[MenuFlag::kShowMoves]; }, 1},
      {"ShowMoves=2", [](const Settings& s) { return s.flags[MenuFlag::kShowMoves]; }, 1},
      {"DifficultyHashira=0",
       [](const Settings& s) { return *s.difficulty.Find("DifficultyHashira"); }, 1},
      {"DifficultyKumika=4",
       [](const Settings& s) { return *s.difficulty.Find("DifficultyKumika"); }, 3},
      {"HighPolygon=6", [](const Settings& s) { return s.view3d.high_polygon; }, 0},
      {"AnimationType=5", [](const Settings& s) { return s.animation.type; }, 4},
      {"ToolbarLayout=-3", [](const Settings& s) { return s.display.toolbar_layout; }, 2},
      {"CurrentGame=8", [](const Settings& s) { return s.game.current_game; }, 1},
      {"TPGType=0", [](const Settings& s) { return s.game.two_player_type; }, 1},
      {"FontSize=0", [](const Settings& s) { return s.font.size; }, 10},
      {"FontColor=255", [](const Settings& s) { return s.font.color; }, 0xFFFFFF},
      {"WPos=0", [](const Settings& s) { return s.window.width; }, 800},
      {"HPos=-5", [](const Settings& s) { return s.window.height; }, 576},
      {"InterfaceSize=120", [](const Settings& s) { return s.display.interface_size; }, 0},
      {"InterfaceSize=200", [](const Settings& s) { return s.display.interface_size; }, 200},
  };
  for (const Case& c : cases) {
    // Each case loads a file holding only its own line, so every other key takes its default.
    EXPECT_DOUBLE_EQ(c.get(LoadWith(std::string(c.line) + "\r\n")), c.expected) << c.line;
  }
}

TEST_F(SettingsStoreTest, LayoutFolderMustExist) {
  std::filesystem::create_directories(dir_.File("Mine"));
  const std::string fallback = dir_.File("Layouts/");
  // A missing folder, an empty value and a path to a file all fall back to Layouts/ in the program
  // folder; an existing folder gains a trailing slash, and a relative one stays relative.
  const std::pair<std::string, std::string> cases[] = {
      {"C:\\Games\\Mizuto\\Layouts\\", fallback},
      {dir_.File("Gone/"), fallback},
      {"", fallback},
      {dir_.File("Miz20.00.ini"), fallback},  // a file, not a folder
      {dir_.File("Mine"), dir_.File("Mine/")},
      {"Mine/", "Mine/"},  // relative to the program folder
  };
  for (const auto& [stored, expected] : cases) {
    EXPECT_EQ(LoadWith("pLayout=" + stored + "\r\n").content.layout_folder, expected) << stored;
  }
}

TEST_F(SettingsStoreTest, FontFallsBackToTahomaVerdanaOrArial) {
  struct Case {
    std::set<std::string> installed;
    const char* stored;
    const char* expected;
  };
  // An installed stored font is kept; otherwise the first installed of Tahoma and Verdana is
  // taken, and Arial when neither is, even though Arial is then not installed either. An empty
  // name counts as missing.
  const Case cases[] = {
      {{"Comic Neue", "Tahoma"}, "Comic Neue", "Comic Neue"},
      {{"Tahoma", "Verdana"}, "Gone", "Tahoma"},
      {{"Verdana"}, "Gone", "Verdana"},
      {{}, "Gone", "Arial"},
      {{"Verdana"}, "", "Verdana"},
  };
  for (const Case& c : cases) {
    WriteSettings(std::string("FontName=") + c.stored + "\r\n");
    SettingsEnvironment env = Env();
    // Captures c by reference, which holds because the store is built and used within the same
    // iteration.
    env.font_installed = [&](std::string_view family) {
      return c.installed.count(std::string(family)) > 0;
    };
    EXPECT_EQ(SettingsStore(env).Load().font.name, c.expected) << c.stored;
  }
}

TEST_F(SettingsStoreTest, AnotherVersionDropsMusicQuicksaveAndWindowRectangle) {
  const std::string keys =
      "MidiNumber=5\r\nAutoSave=1\r\nXPos=10\r\nYPos=20\r\nWPos=300\r\nHPos=200\r\nTheme=3\r\n";
  // A CurrentVersion other than the running title drops MidiNumber, AutoSave and the rectangle, so
  // 5 becomes -1, XPos 10 becomes 0 and WPos 300 the default 800.
  for (const bool same : {true, false}) {
    const Settings s = LoadWith("CurrentVersion=Mizuto Devozidu " +
                                std::string(same ? "20.00" : "19.00") + "\r\n" + keys);
    EXPECT_EQ(s.same_version, same);
    EXPECT_EQ(s.content.midi_number, same ? 5 : -1);
    EXPECT_EQ(s.flags[MenuFlag::kAutoSave], same);
    EXPECT_EQ(s.window.left, same ? 10 : 0);
    EXPECT_EQ(s.window.width, same ? 300 : 800);
    EXPECT_EQ(s.content.theme, 3);  // the rest is read either way
  }
  // At close the running version is written.
  SettingsStore store(Env());
  // No flush; the in-memory ini already holds the running title.
  store.Save(store.Load(), {});
  EXPECT_EQ(store.ini().Read("Mizuto", "CurrentVersion"), kTitle);
}

TEST_F(SettingsStoreTest, ResetDeletesTheFileAndTheCurrentThemeChoiceOnly) {
  WriteSettings("FirstLaunch=2\r\nShowMoves=0\r\n");
  std::filesystem::create_directories(dir_.File("themes"));
  const std::string theme = dir_.File("themes/default.txt");
  // The theme file holds a [Theme] section that must stay and a [Current] section that Reset must
  // remove.
  ASSERT_EQ(platform::WriteFileAtomically(
                theme, "[Theme]\r\nName=Default\r\n[Current]\r\nTileset=Mine.jpg\r\n"),
            "");

  SettingsStore store(Env());
  EXPECT_EQ(store.Reset(), "");
  EXPECT_FALSE(std::filesystem::exists(SettingsPath()));
  IniFile theme_file;
  ASSERT_TRUE(theme_file.LoadFromFile(theme));
  EXPECT_FALSE(theme_file.SectionExists("Current"));
  EXPECT_EQ(theme_file.Read("Theme", "Name"), "Default");

  // With the file gone, Load sees a first start again: FirstLaunch is 0 and ShowMoves is back to
  // on.
  const Settings settings = store.Load();
  EXPECT_EQ(settings.display.first_launch, 0);
  EXPECT_TRUE(settings.flags[MenuFlag::kShowMoves]);
  // Nothing to reset is no failure.
  EXPECT_EQ(store.Reset(), "");
}

TEST_F(SettingsStoreTest, CloseWritesTheKeysThatAreNotReadAndRoundsTheViewDown) {
  // CustomColors reads as "ColorA=FFFFFF" because the value runs from the first "=" to the line
  // end, yet the save writes it empty.
  WriteSettings("CustomColors=ColorA=FFFFFF\r\nXPos=5\r\nHQStretch3D=1\r\n");
  SettingsStore store(Env());
  Settings s = store.Load();
  EXPECT_FALSE(s.view3d.hq_stretch);  // written at close, never read
  s.view3d.hq_stretch = true;
  s.view3d.position_x = 12.7f;
  s.view3d.rotation = -0.5f;
  s.animation.speed_fall = 0.5f;
  s.display.window_background = "bubbles";
  s.video.can_render_windowed = true;
  store.Save(s, {});
  const IniFile& ini = store.ini();
  EXPECT_EQ(ini.Read("Mizuto", "HQStretch3D"), "1");
  EXPECT_EQ(ini.Read("Mizuto", "CustomColors"), "");
  EXPECT_EQ(ini.Read("Mizuto", "WindowBackground"), "bubbles");
  EXPECT_EQ(ini.Read("Mizuto", "CurrentCRW"), "1");
  // Floats are written rounded down: 12.7 gives 12, -0.5 gives -1, and a SpeedFall of 0.5 gives 0.
  EXPECT_EQ(ini.Read("Mizuto", "Position3DX"), "12");
  EXPECT_EQ(ini.Read("Mizuto", "Rotation3D"), "-1");
  EXPECT_EQ(ini.Read("Mizuto", "SpeedFall"), "0");
  EXPECT_EQ(ini.Read("Mizuto", "XPos"), "5");  // no window play: the rectangle stays

  // In window play the size is cut at the screen's right and bottom edges.
  store.Save(s, {"", 1024, 768, WindowRect{900, -10, 300, 500}});
  EXPECT_EQ(ini.Read("Mizuto", "XPos"), "900");
  EXPECT_EQ(ini.Read("Mizuto", "YPos"), "-10");
  // 900 + 300 passes 1024, so the width becomes 124; the top at -10 stays, and -10 + 500 ends
  // inside 768, so the height stays 500.
  EXPECT_EQ(ini.Read("Mizuto", "WPos"), "124");
  EXPECT_EQ(ini.Read("Mizuto", "HPos"), "500");
}

}  // namespace
}  // namespace mizuto::persist
