// The four music players and which one plays: the MIDI engine (kind 1), the MOD player (2), the
// media player for MP3 and MIDI without the engine (3) and the Ogg player (4). The menu logic
// (which piece, random or again) stays with the caller; this is what each player does with a file.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "audio/mixer.h"
#include "audio/stream_player.h"

namespace mizuto::audio {

class TSXMod;

enum class MusicKind { kNone = 0, kEngine = 1, kMod = 2, kMediaPlayer = 3, kOgg = 4 };

// Which player's piece has just played to its end.
enum class PieceEnd { kNone, kEngine, kMediaPlayer, kOgg, kMod };

class MusicPlayers {
 public:
  // `mixer` null: no sound device, nothing plays. `mod` null: MOD playback disabled.
  MusicPlayers(Mixer* mixer, std::function<void()> wake, TSXMod* mod,
               std::filesystem::path sound_font);
  ~MusicPlayers();

  MusicKind kind() const { return kind_; }
  bool mod_mode() const { return mod_mode_; }
  bool mod_enabled() const { return mod_ != nullptr; }
  bool engine_available() const { return engine_available_; }
  void set_engine_available(bool available) { engine_available_ = available; }
  const std::filesystem::path& current() const { return current_; }

  // Each returns the error text for the status line, empty when the piece plays.
  std::string PlayMod(const std::filesystem::path& path, bool looping);
  std::string PlayOgg(const std::filesystem::path& path);
  std::string PlayMediaPlayer(const std::filesystem::path& path);
  // A file the engine cannot load turns the engine off for the rest of the run.
  std::string PlayEngine(const std::filesystem::path& path);
  void set_mod_mode(bool on) { mod_mode_ = on; }

  // Stops whatever plays.
  void Stop();
  // The toolbar's "Music" button: MOD stops or starts again, the engine plays again or stops,
  // the media player and the Ogg player pause and resume.
  void ToolbarPress(bool looping);
  // Plays the MOD player's module again (the "Play music" tick in MOD mode).
  void ReplayMod(bool looping);
  bool engine_playing() const;
  bool mod_playing() const;
  bool paused() const;
  // The Ogg piece that ended gave no sound at all: a damaged file, not one to repeat.
  bool last_piece_empty() const { return ogg_.finished_empty(); }

  // The main thread's share of the streaming; which piece ended, if one did.
  PieceEnd Poll();

 private:
  std::string Start(StreamPlayer& player, OpenedDecoder opened, MusicKind kind);

  Mixer* mixer_;
  TSXMod* mod_;
  std::filesystem::path sound_font_;
  StreamPlayer engine_;
  StreamPlayer media_player_;
  StreamPlayer ogg_;
  MusicKind kind_ = MusicKind::kNone;
  bool mod_mode_ = false;
  bool engine_available_ = false;
  bool mod_was_playing_ = false;
  std::filesystem::path current_;
};

// Whether a file name is of a kind: the music list matches the extension anywhere in the name.
bool NameContains(const std::filesystem::path& path, std::string_view part);

}  // namespace mizuto::audio
