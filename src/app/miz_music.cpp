// TMz: sound effects and music. The players live in the audio module; here is the menu logic:
// which piece plays, at random or again, and what the ticks and the toolbar's button do.
#include <filesystem>

#include "app/miz.h"
#include "audio/midi_decoder.h"
#include "core/run_layout.h"
#include "persist/content_music.h"
#include "persist/content_names.h"
#include "platform/desktop_programs.h"

namespace mizuto::app {

using core::GameMode;
using persist::MenuFlag;

namespace {

// The library file name is joined to library_folder_ in two places: OpenSound uses it to start the
// sound system, and EnableMODClick checks that the file exists. Both must name the same file.
constexpr const char* kModLibraryFile = "libmppsdk.so";

// A music entry whose caption is "-" is a separator. Clicking it picks a random piece, and both
// the random and the sequential walks skip it.
bool IsSeparator(const ui::MenuItem& item) {
  return item.caption == "-";
}

// rfind with start position 0 only tests for a match at index 0, so this is a prefix test that
// never scans the rest of text.
bool StartsWith(const std::string& text, std::string_view prefix) {
  return text.rfind(prefix, 0) == 0;
}

}  // namespace

void TMz::OpenSound() {
  // The sound system gets a callback that wakes the host's main thread.
  sound_ = std::make_unique<audio::SoundSystem>([this] { host_.WakeMainThread(); });
  std::string error;
  // The mixer pointer is taken before OpenAudio so the host's render callback reaches the mixer
  // directly.
  audio::Mixer* mixer = &sound_->mixer();
  const bool device = host_.OpenAudio(
      [mixer](std::int16_t* out, int frames) { mixer->Render(out, frames); }, &error);
  // Start runs whether or not a device opened, and it is told which. The error text is kept only
  // on failure, so CallMusic can report it later.
  sound_->Start(device, settings_.flags[MenuFlag::kEnableMOD], library_folder_ + kModLibraryFile,
                audio::DefaultSoundFont());
  sound_device_error_ = device ? std::string() : error;
}

// Every sound is stopped before the host's audio output closes, and only then is the sound system
// destroyed. Without a sound system the call does nothing.
void TMz::CloseSound() {
  if (!sound_) return;
  sound_->StopAll();
  host_.CloseAudio();
  sound_.reset();
}

bool TMz::MusicModEnabled() const {
  return sound_ && sound_->mod_enabled();
}

// last_sound_ is recorded even when sounds are off or no file exists. last_sound_file_ is set only
// once the file is a regular file on disk. A failed play is reported only when the effect player
// gives a reason.
void TMz::PlaySound(std::string_view name) {
  last_sound_ = std::string(name);
  last_sound_file_.clear();
  if (!settings_.flags[MenuFlag::kPlaySounds]) return;
  const std::filesystem::path file = content_.SoundFile(name);
  std::error_code error;
  if (file.empty() || !std::filesystem::is_regular_file(file, error)) return;
  last_sound_file_ = file.string();
  if (!sound_ || !sound_->started()) return;
  std::string why;
  if (!sound_->effects().Play(file, &why) && !why.empty()) {
    ShowStatus(Translate("This sound cannot be played:") + " " + file.filename().string());
  }
}

// ClickCurrentMusic and NextMusic treat music_number() minus one as an index into this vector.
std::vector<ui::MenuItem*> TMz::MusicEntries() {
  return bars_.menus().ContentItems(ui::ContentMenu::kMusic);
}

void TMz::LoadMidiClick(ui::MenuItem& entry) {
  if (IsSeparator(entry)) {
    RandomMusic();
    return;
  }
  const bool random = settings_.flags[MenuFlag::kRandomMusic];
  // With random music on, a "(MOD) " entry is not played itself; a random pick takes its place.
  if (StartsWith(entry.caption, "(MOD) ") && random) {
    RandomMusic();
    return;
  }
  const std::string file = persist::MusicFileOfCaption(entry.caption);
  const std::filesystem::path path = persist::ExistingFile(program_folder_ + "Musics/", file);
  bars_.menus().SetChecked(entry, true);
  // When ExistingFile finds nothing under Musics/, the plain joined path is stored anyway.
  // SelectedMusic then drops it, because it is not a regular file.
  content_.set_music(entry.tag, path.empty() ? program_folder_ + "Musics/" + file : path.string());
  settings_.content.midi_number = content_.music_number();
  SelectedMusic(content_.current().music);
}

// random_music_depth_ counts nested calls, since LoadMidiClick and SelectedMusic can call back
// into RandomMusic through a MOD entry or disabled MOD support. For example, with 10 entries the
// nesting stops once the depth exceeds 18.
void TMz::RandomMusic() {
  const std::vector<ui::MenuItem*> entries = MusicEntries();
  if (entries.empty()) return;
  // A list whose every entry leads to another random choice would go on for ever.
  if (random_music_depth_ > static_cast<int>(entries.size()) + 8) return;
  ++random_music_depth_;
  // The draw is capped at 64 so a list made mostly of separators still ends. If all 64 draws land
  // on separators, nothing is loaded.
  for (int draw = 0; draw < 64; ++draw) {
    ui::MenuItem* entry = entries[random_.Random(static_cast<std::uint32_t>(entries.size()))];
    if (IsSeparator(*entry)) continue;
    LoadMidiClick(*entry);
    break;
  }
  --random_music_depth_;
}

// Walks forward from the current piece and wraps around. With 5 entries and music_number() 5,
// current is 4, and the first step tries index (4+1+5)%5 = 0. The last step returns to the current
// entry itself.
void TMz::NextMusic() {
  const std::vector<ui::MenuItem*> entries = MusicEntries();
  if (entries.empty()) return;
  if (settings_.flags[MenuFlag::kRandomMusic]) {
    RandomMusic();
    return;
  }
  const int count = static_cast<int>(entries.size());
  const int current = content_.music_number() - 1;
  for (int step = 1; step <= count; ++step) {
    ui::MenuItem& entry = *entries[static_cast<std::size_t>((current + step + count) % count)];
    if (IsSeparator(entry) || !entry.visible) continue;
    LoadMidiClick(entry);
    return;
  }
}

// If music was off, choosing a piece turns it on and replays the current entry through
// PlayMusicClick instead.
void TMz::SelectedMusic(const std::string& path) {
  std::error_code error;
  if (!sound_ || !sound_->started() || game_mode_ == GameMode::kStartUp) return;
  if (!std::filesystem::is_regular_file(path, error)) return;
  if (!settings_.flags[MenuFlag::kPlayMusic]) {
    settings_.flags[MenuFlag::kPlayMusic] = true;
    PlayMusicClick();
    return;
  }
  audio::MusicPlayers& music = sound_->music();
  // The running piece stops before the extension picks a player. A ".mod" file without MOD support
  // falls back to a random piece. An ".mp3" file, or any non-ogg file when the engine is
  // unavailable, goes to the media player. Every non-MOD branch leaves MOD mode.
  SXMusicStop();
  std::string failure;
  if (audio::NameContains(path, ".mod")) {
    if (!MusicModEnabled()) {
      music.set_mod_mode(false);
      RandomMusic();
      return;
    }
    failure = music.PlayMod(path, !settings_.flags[MenuFlag::kRandomMusic]);
  } else if (audio::NameContains(path, ".ogg")) {
    music.set_mod_mode(false);
    failure = music.PlayOgg(path);
  } else if (audio::NameContains(path, ".mp3") || !music.engine_available()) {
    music.set_mod_mode(false);
    failure = music.PlayMediaPlayer(path);
  } else {
    music.set_mod_mode(false);
    failure = music.PlayEngine(path);
  }
  if (!sound_->device_open()) return;  // said once at start; nothing can play
  if (failure.empty()) {
    music_failures_ = 0;
    return;
  }
  MusicFailed(path, failure);
}

// music_failures_ grows with each consecutive failure and resets on any success. Once it reaches
// the number of music entries, separators included, nothing further is tried.
void TMz::MusicFailed(const std::string& path, const std::string& why) {
  ShowStatus(Translate("This music cannot be played:") + " " +
             std::filesystem::path(path).filename().string() + " (" + why + ")");
  // Each piece is tried once before the music gives up.
  if (++music_failures_ >= static_cast<int>(MusicEntries().size())) return;
  NextMusic();
}

void TMz::SXMusicStop() {
  if (sound_ && sound_->started()) sound_->music().Stop();
}

void TMz::SetMusicClick() {
  if (!sound_ || !sound_->started()) return;
  // The toolbar press passes the inverse of the random flag, as PlayMod and ReplayMod also receive
  // it.
  sound_->music().ToolbarPress(!settings_.flags[MenuFlag::kRandomMusic]);
}

// In MOD mode, the MOD piece is replayed or stopped. Otherwise, switching on replays the current
// menu entry. Button states are refreshed either way.
void TMz::PlayMusicClick() {
  const bool on = settings_.flags[MenuFlag::kPlayMusic];
  if (sound_ && sound_->started() && sound_->music().mod_mode()) {
    if (on) {
      sound_->music().ReplayMod(!settings_.flags[MenuFlag::kRandomMusic]);
    } else {
      SXMusicStop();
    }
  } else if (on) {
    ClickCurrentMusic();
  } else {
    SXMusicStop();
  }
  SetButtonStates();
}

void TMz::ClickCurrentMusic() {
  const std::vector<ui::MenuItem*> entries = MusicEntries();
  // music_number() is 1-based, so a number of 0 or one past the end of the menu loads nothing.
  const int index = content_.music_number() - 1;
  if (index >= 0 && index < static_cast<int>(entries.size())) LoadMidiClick(*entries[index]);
}

void TMz::RandomMusicClick() {
  if (settings_.flags[MenuFlag::kRandomMusic]) RandomMusic();
}

// The game mode becomes kNoGame before any piece loads, because SelectedMusic refuses to play in
// kStartUp. Engine availability comes from the kDirectMusic flag first. With kStartMusic off, the
// current piece is loaded and then the toolbar press is simulated.
void TMz::CallMusic() {
  if (!sound_) return;
  sound_->music().set_engine_available(settings_.flags[MenuFlag::kDirectMusic]);
  game_mode_ = GameMode::kNoGame;
  if (!sound_device_error_.empty()) {
    ShowStatus(Translate("No sound device: the game plays silently."));
  }
  if (!settings_.flags[MenuFlag::kPlayMusic]) return;
  ClickCurrentMusic();
  if (!settings_.flags[MenuFlag::kStartMusic]) SetMusicClick();
}

void TMz::PollMusic() {
  if (!sound_ || !sound_->started() || closing_) return;
  audio::MusicPlayers& music = sound_->music();
  const bool random = settings_.flags[MenuFlag::kRandomMusic];
  // An engine end is ignored during start-up. A media-player end continues only while music is on
  // and MOD mode is off. Either case moves to a random piece or replays the same file. A MOD end
  // needs nothing here.
  switch (music.Poll()) {
    case audio::PieceEnd::kEngine:
      if (game_mode_ == GameMode::kStartUp) break;
      random ? RandomMusic() : SelectedMusic(music.current().string());
      break;
    case audio::PieceEnd::kMediaPlayer:
      if (!settings_.flags[MenuFlag::kPlayMusic] || music.mod_mode()) break;
      random ? RandomMusic() : SelectedMusic(music.current().string());
      break;
    case audio::PieceEnd::kOgg:
      // Ogg pieces always repeat, unless the file gave nothing to repeat.
      if (music.last_piece_empty()) {
        MusicFailed(music.current().string(), Translate("no sound in this file"));
      } else {
        SelectedMusic(music.current().string());
      }
      break;
    case audio::PieceEnd::kMod:
    case audio::PieceEnd::kNone:
      break;
  }
}

void TMz::EnableMODClick() {
  // The flag is changed through a reference, so the setting itself changes. The message states
  // that the change applies only after a restart.
  bool& enabled = settings_.flags[MenuFlag::kEnableMOD];
  std::error_code error;
  if (enabled) {
    enabled = false;
    ShowMessage(core::MessageKind::kInformation,
                Translate("MOD music disabled. You need to restart before changes are applied."));
  } else if (std::filesystem::exists(library_folder_ + kModLibraryFile, error)) {
    enabled = true;
    ShowMessage(core::MessageKind::kInformation,
                Translate("MOD music enabled. You need to restart before changes are applied."));
  } else {
    ShowMessage(core::MessageKind::kError,
                Translate("Can't find the MOD music library (libmppsdk.so). Please install it in "
                          "your Mizuto directory and retry. You should find it on the Mizuto "
                          "website at :") +
                    " " + std::string(core::kMakerAddress));
  }
  SetButtonStates();
}

void TMz::DMEngineClick() {
  bool& engine = settings_.flags[MenuFlag::kDirectMusic];
  // The flipped flag reaches the players only when CallMusic next passes it to
  // set_engine_available.
  engine = !engine;
  ShowMessage(core::MessageKind::kInformation,
              Translate("You need to restart Mizuto before changes are applied."));
  SetButtonStates();
}

void TMz::SetVolumeClick() {
  // A message is shown only when no volume control program could be started.
  if (!platform::StartVolumeControl()) {
    ShowMessage(core::MessageKind::kInformation,
                Translate("No volume control program was found. Please use the volume control "
                          "of your desktop."));
  }
}

}  // namespace mizuto::app
