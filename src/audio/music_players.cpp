/*
 * Sends each file to one of four players: a StreamPlayer each for the MIDI engine, the media
 * player (MP3 or MIDI) and Ogg, plus the TSXMod for modules. kind_ records which player was last
 * started successfully. Stop, ToolbarPress and Poll act on that player, so a failed start leaves
 * the previous kind in place. current_ is set before every attempt, even a failing one, and
 * ToolbarPress and ReplayMod replay that path.
 */
#include "audio/music_players.h"

#include <algorithm>
#include <cctype>

#include "audio/midi_decoder.h"
#include "audio/mp3_decoder.h"
#include "audio/ogg_decoder.h"
#include "audio/sx_mod.h"

namespace mizuto::audio {

bool NameContains(const std::filesystem::path& path, std::string_view part) {
  // Only the file name is searched, lower-cased so ".MP3" matches ".mp3".
  std::string name = path.filename().string();
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name.find(part) != std::string::npos;
}

MusicPlayers::MusicPlayers(Mixer* mixer, std::function<void()> wake, TSXMod* mod,
                           std::filesystem::path sound_font)
    : mixer_(mixer),
      mod_(mod),
      sound_font_(std::move(sound_font)),
      engine_(mixer, wake),
      media_player_(mixer, wake),
      ogg_(mixer, wake) {}

MusicPlayers::~MusicPlayers() {
  // Stops only the player of the current kind.
  Stop();
}

std::string MusicPlayers::Start(StreamPlayer& player, OpenedDecoder opened, MusicKind kind) {
  std::string error = player.Start(std::move(opened));
  // The kind changes only on success.
  if (error.empty()) kind_ = kind;
  return error;
}

std::string MusicPlayers::PlayMod(const std::filesystem::path& path, bool looping) {
  if (!mod_) return "MOD music is disabled";
  current_ = path;
  // The module is loaded before the mixer check, so a missing sound device reports after a
  // successful load.
  if (!mod_->LoadFromFile(path)) return "This module cannot be played: " + path.filename().string();
  if (mixer_ == nullptr) return "No sound device";
  mod_->Play(looping);
  kind_ = MusicKind::kMod;
  mod_mode_ = true;
  mod_was_playing_ = true;
  return {};
}

std::string MusicPlayers::PlayOgg(const std::filesystem::path& path) {
  current_ = path;
  // The Ogg player is stopped before the new file is opened, so its stream is released first.
  ogg_.Stop();
  return Start(ogg_, OpenOgg(path), MusicKind::kOgg);
}

std::string MusicPlayers::PlayMediaPlayer(const std::filesystem::path& path) {
  current_ = path;
  OpenedDecoder opened =
      NameContains(path, ".mp3") ? OpenMp3(path) : OpenMidi(path, sound_font_);
  return Start(media_player_, std::move(opened), MusicKind::kMediaPlayer);
}

std::string MusicPlayers::PlayEngine(const std::filesystem::path& path) {
  current_ = path;
  OpenedDecoder opened = OpenMidi(path, sound_font_);
  if (!opened.decoder) {
    // Only an open failure turns the engine off; a failing StreamPlayer::Start does not.
    engine_available_ = false;
    return opened.error;
  }
  return Start(engine_, std::move(opened), MusicKind::kEngine);
}

void MusicPlayers::Stop() {
  switch (kind_) {
    case MusicKind::kEngine:
      engine_.Stop();
      break;
    case MusicKind::kMediaPlayer:
      media_player_.Stop();
      break;
    case MusicKind::kOgg:
      ogg_.Stop();
      break;
    case MusicKind::kMod:
      if (mod_ && mod_->playing()) mod_->Stop();
      mod_was_playing_ = false;
      break;
    case MusicKind::kNone:
      break;
  }
}

void MusicPlayers::ToolbarPress(bool looping) {
  // The MOD branch runs only in MOD mode while the last piece started was a module.
  if (mod_mode_ && kind_ == MusicKind::kMod) {
    if (mod_ && mod_->playing()) {
      mod_->Stop();
      mod_was_playing_ = false;
    } else {
      // A stopped module restarts by loading current_ from disk again.
      PlayMod(current_, looping);
    }
    return;
  }
  // With the engine off, a press while the kind is the engine does nothing.
  if (kind_ == MusicKind::kEngine && engine_available_) {
    // A finished engine piece counts as not playing, so the press plays it again.
    if (engine_.running() && !engine_.finished()) {
      engine_.Stop();
    } else {
      PlayEngine(current_);
    }
  } else if (kind_ == MusicKind::kMediaPlayer) {
    media_player_.TogglePause();
  } else if (kind_ == MusicKind::kOgg) {
    ogg_.TogglePause();
  }
}

void MusicPlayers::ReplayMod(bool looping) {
  if (!current_.empty()) PlayMod(current_, looping);
}

bool MusicPlayers::engine_playing() const {
  return engine_.running() && !engine_.finished();
}

bool MusicPlayers::mod_playing() const {
  return mod_ && mod_->playing();
}

bool MusicPlayers::paused() const {
  return media_player_.paused() || ogg_.paused();
}

PieceEnd MusicPlayers::Poll() {
  PieceEnd end = PieceEnd::kNone;
  // Every player's completions are processed on each poll, but only the current kind's end is
  // reported; later checks override earlier ones.
  if (engine_.ProcessCompletions() && kind_ == MusicKind::kEngine) end = PieceEnd::kEngine;
  if (media_player_.ProcessCompletions() && kind_ == MusicKind::kMediaPlayer)
    end = PieceEnd::kMediaPlayer;
  if (ogg_.ProcessCompletions() && kind_ == MusicKind::kOgg) end = PieceEnd::kOgg;
  if (mod_ && mod_->TakeFinished() && kind_ == MusicKind::kMod) {
    mod_was_playing_ = false;
    end = PieceEnd::kMod;
  }
  return end;
}

}  // namespace mizuto::audio
