// Sound effects and music heard through the form: what reaches the sound device (rendered as
// the fake clock moves) for the music menu, the ticks, the toolbar's button, the end of a piece,
// damaged files, the engine switches and a machine without a sound device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "generator/audio/mod_file.h"
#include "support/headless_app.h"
#include "support/test_layouts.h"
#include "unit/audio/decoder_test_support.h"

namespace mizuto::testing {
namespace {

namespace fs = std::filesystem;
namespace gen = mizuto::generator::audio;
using persist::MenuFlag;

double Rms(const std::vector<std::int16_t>& samples) {
  return audio::testing::Rms(samples);
}

// A program folder with short pieces of our own: a one-second tone, a four-second MIDI song and
// a damaged Ogg file, a "select" sound, and settings that choose `music_number`.
fs::path FolderWithMusic(std::initializer_list<std::string_view> settings) {
  // The settings folder's Musics folder is replaced, so the Music menu lists only the pieces
  // written here.
  const fs::path folder = ProgramFolderWithSettings(settings);
  fs::remove_all(folder / "Musics");
  fs::create_directories(folder / "Musics");
  const auto write = [](const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  };
  const std::string tone = audio::testing::MonoOgg(44100, 1.0, 7);
  write(folder / "Musics" / "Short Tone.ogg", tone);
  // The first 40 bytes of the tone are too few to decode, which makes this the damaged piece.
  write(folder / "Musics" / "Broken.ogg", tone.substr(0, 40));
  write(folder / "Musics" / "Short Song.mid", gen::EncodeMidi(audio::testing::ShortScore()));
  fs::create_directories(folder / "Sounds" / "Scratches");
  // 4410 samples at 44100 Hz give a 0.1 s sine at half amplitude as the selection sound.
  std::vector<float> click(4410);
  for (std::size_t i = 0; i < click.size(); ++i)
    click[i] = 0.5f * std::sin(0.2f * static_cast<float>(i));
  write(folder / "Sounds" / "Scratches" / "select.wav", gen::EncodeWav(click, 1, 44100));
  // This layout is used by the tests that select a tile.
  WriteFourFreeTilesLayout(folder / "Layouts" / "Four Corners.lay");
  return folder;
}

// The Music menu lists "(OGG) Broken", "(OGG) Short Tone", "-", "Short Song".
constexpr const char* kBroken = "MidiNumber=1";
// MidiNumber picks by position in the listing above: 1 is Broken, 2 is Short Tone and 4 is Short
// Song, because 3 is the separator.
constexpr const char* kTone = "MidiNumber=2";
constexpr const char* kSong = "MidiNumber=4";

class SoundMusicTest : public ::testing::Test {
 protected:
  void Start(std::initializer_list<std::string_view> settings, bool device = true) {
    // Each call builds a new app over a fresh folder; the device flag is set before Start so that
    // start-up sees whether a device exists, and the audio queued during start-up is discarded.
    app_ = std::make_unique<HeadlessApp>(FolderWithMusic(settings));
    app_->host().set_audio_device(device);
    app_->Start();
    app_->host().TakeAudio();
  }
  app::TMz& form() { return app_->form(); }
  // What the device received over the next `ms`.
  std::vector<std::int16_t> Listen(std::uint32_t ms) {
    // The first TakeAudio drops anything queued before, so the returned samples are only those
    // rendered while the fake clock moves `ms` forward.
    app_->host().TakeAudio();
    app_->AdvanceMs(ms);
    return app_->host().TakeAudio();
  }
  void Toggle(MenuFlag flag, const char* command) {
    // The flag is flipped before the command runs, as a checked menu item is, so the command acts
    // on the new value.
    form().settings().flags[flag] = !form().settings().flags[flag];
    ASSERT_TRUE(form().RunCommand(command));
  }
  const ui::MenuItem* CheckedMusic() {
    // Returns the first checked item of the Music content menu, or null when none is checked.
    for (ui::MenuItem* item : form().bars().menus().ContentItems(ui::ContentMenu::kMusic)) {
      if (item->checked) return item;
    }
    return nullptr;
  }

  std::unique_ptr<HeadlessApp> app_;
};

constexpr double kHeard = 300;  // RMS of a piece playing; silence is 0

TEST_F(SoundMusicTest, TheCurrentPiecePlaysFromTheStartAndStopsWithPlayMusicOff) {
  Start({"FirstLaunch=2", kTone});
  EXPECT_GT(Rms(Listen(500)), kHeard);
  EXPECT_EQ(form().sound()->music().kind(), audio::MusicKind::kOgg);
  EXPECT_TRUE(form().bars().toolbar().Enabled(ui::ToolButton::kMusic));

  // Switching Play music off silences the device and disables the toolbar's music button;
  // switching it back on plays again.
  Toggle(MenuFlag::kPlayMusic, "PlayMusicClick");
  EXPECT_EQ(Rms(Listen(500)), 0.0);
  EXPECT_FALSE(form().bars().toolbar().Enabled(ui::ToolButton::kMusic));
  Toggle(MenuFlag::kPlayMusic, "PlayMusicClick");
  EXPECT_GT(Rms(Listen(500)), kHeard);
}

TEST_F(SoundMusicTest, WithoutRunMusicAtStartupTheToolbarButtonStartsIt) {
  Start({"FirstLaunch=2", kTone, "StartMusic=0"});
  EXPECT_EQ(Rms(Listen(500)), 0.0);
  ASSERT_TRUE(form().RunCommand("SetMusicClick"));
  EXPECT_GT(Rms(Listen(500)), kHeard);
}

TEST_F(SoundMusicTest, AnOggPieceRepeatsAndTheToolbarButtonPausesAndResumesIt) {
  Start({"FirstLaunch=2", kTone});
  // After 1.5 s the one-second tone has ended, so sound in the following second shows that it
  // restarted.
  Listen(1500);
  EXPECT_GT(Rms(Listen(1000)), kHeard) << "the one-second piece started again";
  ASSERT_TRUE(form().RunCommand("SetMusicClick"));
  EXPECT_EQ(Rms(Listen(500)), 0.0) << "the first press pauses";
  ASSERT_TRUE(form().RunCommand("SetMusicClick"));
  EXPECT_GT(Rms(Listen(300)), kHeard) << "the second resumes";
}

// The engine (DirectMusic's place) and the media player both play MIDI; each plays the piece
// again when it ends, or with "Random Music" makes a random choice.
TEST_F(SoundMusicTest, TheToolbarButtonPausesAndWithShiftSwitchesPlayMusicOffFirst) {
  Start({"FirstLaunch=2", kTone});
  const ui::Toolbar& toolbar = form().bars().toolbar();
  // The button is pressed at its horizontal centre, 4 pixels below its top, in screen coordinates
  // given by the toolbar's area plus the button's rectangle.
  const ui::Rect button = toolbar.ButtonRect(ui::ToolButton::kMusic);
  const int x = toolbar.area().x + button.x + button.width / 2;
  const int y = toolbar.area().y + button.y + 4;
  // The pointer is moved over the button first; press and release then carry the Shift state
  // directly in their modifiers.
  const auto click = [&](bool shift) {
    app_->MoveTo(x, y);
    const platform::Modifiers modifiers{shift, false, false};
    form().OnPointerDown({x, y, platform::MouseButton::kLeft, 1, modifiers});
    form().OnPointerUp({x, y, platform::MouseButton::kLeft, 1, modifiers});
  };
  // A plain press pauses the music but leaves Play music checked; a second press resumes, and a
  // press with Shift clears Play music and disables the button.
  click(false);
  EXPECT_EQ(Rms(Listen(300)), 0.0);
  EXPECT_TRUE(form().settings().flags[MenuFlag::kPlayMusic]);
  click(false);
  EXPECT_GT(Rms(Listen(300)), kHeard);
  click(true);
  EXPECT_FALSE(form().settings().flags[MenuFlag::kPlayMusic]);
  EXPECT_FALSE(toolbar.Enabled(ui::ToolButton::kMusic));
  EXPECT_EQ(Rms(Listen(300)), 0.0);
}

TEST_F(SoundMusicTest, TheEndOfAMidiPiecePlaysItAgainOrWithRandomMusicAnotherPiece) {
  // The DirectMusic setting chooses the engine kind over the media player, and RandomMusic chooses
  // what follows the end of the piece; all four combinations are run, each in a fresh app.
  const struct {
    bool engine;
    bool random;
    audio::MusicKind kind;
  } cases[] = {
      {false, false, audio::MusicKind::kMediaPlayer},
      {false, true, audio::MusicKind::kMediaPlayer},
      {true, false, audio::MusicKind::kEngine},
      {true, true, audio::MusicKind::kEngine},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.engine ? "engine" : "media player") + (c.random ? ", random" : ""));
    Start({"FirstLaunch=2", kSong, c.random ? "RandomMusic=1" : "RandomMusic=0",
           c.engine ? "DirectMusic=1" : "DirectMusic=0"});
    EXPECT_EQ(form().sound()->music().kind(), c.kind);
    EXPECT_GT(Rms(Listen(1000)), kHeard);
    // The song lasts four seconds and rings one more: music well after that is the next piece.
    Listen(8000);
    double loudest = 0;
    for (int i = 0; i < 10; ++i) loudest = std::max(loudest, Rms(Listen(500)));
    EXPECT_GT(loudest, kHeard) << "no music after the end of the piece";
    if (!c.random) {
      EXPECT_EQ(CheckedMusic()->caption, "Short Song");
    }
  }
}

TEST_F(SoundMusicTest, ChoosingAPieceWhileMusicIsOffSwitchesMusicOnAndPlaysIt) {
  Start({"FirstLaunch=2", kTone, "PlayMusic=0"});
  EXPECT_EQ(Rms(Listen(300)), 0.0);
  ui::MenuItem* song = nullptr;
  for (ui::MenuItem* item : form().bars().menus().ContentItems(ui::ContentMenu::kMusic)) {
    if (item->caption == "Short Song") song = item;
  }
  ASSERT_TRUE(song);
  // The menu item is passed as the command's sender, so the command knows which piece was chosen.
  ASSERT_TRUE(form().RunCommand("LoadMidiClick", song));
  EXPECT_TRUE(form().settings().flags[MenuFlag::kPlayMusic]);
  EXPECT_EQ(CheckedMusic()->caption, "Short Song");
  // Only a tenth of the usual level is required over these 1.5 s.
  EXPECT_GT(Rms(Listen(1500)), kHeard / 10);
}

TEST_F(SoundMusicTest, ADamagedPieceIsSkippedWithAMessageAndTheNextOnePlays) {
  // Broken is chosen at start-up: the status line names the file, and the item after it, Short
  // Tone, becomes checked and plays.
  Start({"FirstLaunch=2", kBroken});
  EXPECT_NE(form().status().text().find("This music cannot be played: Broken.ogg"),
            std::string::npos)
      << form().status().text();
  ASSERT_TRUE(CheckedMusic());
  EXPECT_EQ(CheckedMusic()->caption, "(OGG) Short Tone");
  EXPECT_GT(Rms(Listen(500)), kHeard);
}

TEST_F(SoundMusicTest, ASelectedTileIsHeardOnlyWithPlaySoundEffects) {
  // Music is off, so any sound the device receives is a sound effect.
  Start({"FirstLaunch=2", "PlayMusic=0"});
  form().LoadLayoutClick(form().layouts().Find("Four Corners"));
  app_->AdvanceMs(50);
  int x = 0, y = 0;
  ASSERT_TRUE(form().board_view().FaceCentre(1, &x, &y));
  app_->host().TakeAudio();
  app_->Click(x, y);
  EXPECT_GT(Rms(Listen(100)), kHeard) << "select";

  // The flag is cleared directly, without a command; the same click then must send nothing to the
  // device.
  form().settings().flags[MenuFlag::kPlaySounds] = false;
  app_->host().TakeAudio();
  app_->Click(x, y);
  EXPECT_EQ(Rms(Listen(100)), 0.0);
}

TEST_F(SoundMusicTest, WithoutASoundDeviceTheGameSaysSoAndPlaysOnSilently) {
  // Without a device the status line says so, no audio output is opened, and selecting a tile,
  // pressing the music button and 500 ms of clock still leave a running Solitaire game.
  Start({"FirstLaunch=2", kTone}, /*device=*/false);
  EXPECT_EQ(form().status().text(), "No sound device: the game plays silently.");
  EXPECT_FALSE(app_->host().audio_open());
  form().LoadLayoutClick(form().layouts().Find("Four Corners"));
  app_->AdvanceMs(50);
  int x = 0, y = 0;
  ASSERT_TRUE(form().board_view().FaceCentre(1, &x, &y));
  app_->Click(x, y);
  ASSERT_TRUE(form().RunCommand("SetMusicClick"));
  app_->AdvanceMs(500);
  EXPECT_EQ(form().game_mode(), core::GameMode::kSolitaire);
}

TEST_F(SoundMusicTest, TheEngineSwitchesTakeEffectAtTheNextStartAndSetVolumeSaysWhenItCannot) {
  Start({"FirstLaunch=2", kTone});
  const struct {
    const char* command;
    MenuFlag flag;
    bool after;
    const char* message;
  } cases[] = {
      {"DMEngineClick", MenuFlag::kDirectMusic, true,
       "You need to restart Mizuto before changes are applied."},
      {"EnableMODClick", MenuFlag::kEnableMOD, false,
       "Can't find the MOD music library (libmppsdk.so). Please install it in your Mizuto "
       "directory and retry. You should find it on the Mizuto website at : "
       "https://www.mizuto.example"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(form().RunCommand(c.command));
    EXPECT_EQ(form().settings().flags[c.flag], c.after) << c.command;
    ASSERT_FALSE(app_->dialogs().messages.empty());
    EXPECT_EQ(app_->dialogs().messages.back(), c.message);
  }
  fs::copy_file(fs::path(MIZUTO_PROGRAM_DIR) / "libmppsdk.so",
                app_->program_folder() / "libmppsdk.so");
  ASSERT_TRUE(form().RunCommand("EnableMODClick"));
  EXPECT_TRUE(form().settings().flags[MenuFlag::kEnableMOD]);
  EXPECT_EQ(app_->dialogs().messages.back(),
            "MOD music enabled. You need to restart before changes are applied.");

  // No volume control on the PATH: the player is told to use the desktop's.
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  // PATH is emptied only for the command and restored before the expectation, so a failure does
  // not leave it empty; a PATH that was unset is restored as an empty string.
  setenv("PATH", "", 1);
  ASSERT_TRUE(form().RunCommand("SetVolumeClick"));
  setenv("PATH", path.c_str(), 1);
  EXPECT_EQ(app_->dialogs().messages.back(),
            "No volume control program was found. Please use the volume control of your desktop.");
}

TEST_F(SoundMusicTest, AThemeBringsItsMusicOnlyWhilePlayMusicIsChecked) {
  for (const bool play_music : {true, false}) {
    SCOPED_TRACE(play_music ? "Play music on" : "Play music off");
    // Each round builds a fresh folder and app; the theme file, with CRLF line ends, names Short
    // Song.mid as its music.
    const fs::path folder =
        FolderWithMusic({"FirstLaunch=2", kTone, play_music ? "PlayMusic=1" : "PlayMusic=0"});
    fs::create_directories(folder / "Themes");
    std::ofstream(folder / "Themes" / "Song.txt", std::ios::binary)
        << "[Theme]\r\nName=Song\r\nMusic=Short Song.mid\r\n";
    app_ = std::make_unique<HeadlessApp>(folder);
    app_->Start();
    ui::MenuItem* song = nullptr;
    for (ui::MenuItem* item : form().bars().menus().ContentItems(ui::ContentMenu::kTheme)) {
      if (item->caption == "Song") song = item;
    }
    ASSERT_TRUE(song);
    ASSERT_TRUE(form().RunCommand("LoadThemeClick", song));
    // Loading the theme leaves the Play music flag as it was, and the theme's piece plays only
    // when that flag is set.
    EXPECT_EQ(form().settings().flags[MenuFlag::kPlayMusic], play_music);
    if (play_music) {
      EXPECT_EQ(form().sound()->music().kind(), audio::MusicKind::kMediaPlayer);
      EXPECT_EQ(form().sound()->music().current().filename(), "Short Song.mid");
      EXPECT_GT(Rms(Listen(1000)), kHeard);
    } else {
      EXPECT_EQ(Rms(Listen(1000)), 0.0) << "the theme's music waits for Play music";
    }
  }
}

// The shipped MP3 piece, made when the generator found the LAME library.
TEST_F(SoundMusicTest, AnMp3PiecePlaysThroughTheMediaPlayerAndPauses) {
  const fs::path shipped = fs::path(MIZUTO_PROGRAM_DIR) / "Musics" / "Lantern Festival.mp3";
  // The test is skipped when the generator made no MP3 piece.
  if (!fs::exists(shipped)) GTEST_SKIP() << "no MP3 was generated on this machine";
  // With the MP3 copied in, start-up must check "(MP3) Lantern Festival" and play it through the
  // media player.
  const fs::path folder = FolderWithMusic({"FirstLaunch=2", "MidiNumber=1"});
  fs::copy_file(shipped, folder / "Musics" / "Lantern Festival.mp3");
  app_ = std::make_unique<HeadlessApp>(folder);
  app_->Start();
  ASSERT_TRUE(CheckedMusic());
  EXPECT_EQ(CheckedMusic()->caption, "(MP3) Lantern Festival");
  EXPECT_EQ(form().sound()->music().kind(), audio::MusicKind::kMediaPlayer);
  EXPECT_GT(Rms(Listen(2000)), kHeard);
  ASSERT_TRUE(form().RunCommand("SetMusicClick"));
  EXPECT_EQ(Rms(Listen(300)), 0.0);
}

TEST_F(SoundMusicTest, WithModPlaybackTheModulePlaysThroughTheLibrary) {
  // MOD playback is enabled and the library copied before start, so the module is checked at
  // start-up and plays through the library; the music button stops and restarts it.
  const fs::path folder = FolderWithMusic({"FirstLaunch=2", "EnableMOD=1", "MidiNumber=1"});
  fs::copy_file(fs::path(MIZUTO_PROGRAM_DIR) / "libmppsdk.so", folder / "libmppsdk.so");
  std::ofstream(folder / "Musics" / "Tracker Tune.mod", std::ios::binary)
      << gen::EncodeMod(audio::testing::ShortScore());
  app_ = std::make_unique<HeadlessApp>(folder);
  app_->Start();
  ASSERT_TRUE(form().MusicModEnabled());
  ASSERT_TRUE(CheckedMusic());
  EXPECT_EQ(CheckedMusic()->caption, "(MOD) Tracker Tune");
  EXPECT_EQ(form().sound()->music().kind(), audio::MusicKind::kMod);
  EXPECT_TRUE(form().sound()->music().mod_playing());
  ASSERT_TRUE(form().RunCommand("SetMusicClick"));
  EXPECT_FALSE(form().sound()->music().mod_playing()) << "the toolbar button stops a module";
  ASSERT_TRUE(form().RunCommand("SetMusicClick"));
  EXPECT_TRUE(form().sound()->music().mod_playing()) << "and starts it again";
}

// A list where every piece leads to another random choice (modules while the MOD player is off)
// ends each chain at its bound; Random Music must still choose at the next request.
TEST_F(SoundMusicTest, RandomMusicGoesOnChoosingAfterChainsThatFoundNothingToPlay) {
  const fs::path folder = ProgramFolderWithSettings({"FirstLaunch=2", "RandomMusic=1"});
  fs::remove_all(folder / "Musics");
  fs::create_directories(folder / "Musics");
  // Only two modules are listed and the MOD player is off, so every random choice leads on to
  // another choice.
  for (const char* name : {"First.mod", "Second.mod"}) {
    std::ofstream(folder / "Musics" / name, std::ios::binary)
        << gen::EncodeMod(audio::testing::ShortScore());
  }
  app_ = std::make_unique<HeadlessApp>(folder);
  app_->Start();
  ASSERT_FALSE(form().MusicModEnabled());
  // Forty requests in a row must each advance the random generator's state; an unchanged state
  // means a request made no random choice.
  for (int request = 1; request <= 40; ++request) {
    const std::uint32_t before = form().random().state();
    ASSERT_TRUE(form().RunCommand("RandomMusicClick"));
    ASSERT_NE(form().random().state(), before) << "request " << request << " chose nothing";
  }
}

}  // namespace
}  // namespace mizuto::testing
