// The "music" step: our composed pieces in "Musics/" as Ogg Vorbis, MOD module, MIDI and MP3.
#include "generator/music_step.h"

#include <cstdio>

#include "generator/audio/audio_check.h"
#include "generator/audio/midi_file.h"
#include "generator/audio/mod_file.h"
#include "generator/audio/mp3_encoder.h"
#include "generator/audio/music_composer.h"
#include "generator/audio/music_pieces.h"
#include "generator/audio/music_render.h"
#include "generator/audio/ogg_vorbis.h"

namespace mizuto::generator {

namespace fs = std::filesystem;

std::string IcePalaceOgg() {
  const audio::Score score = audio::Compose(audio::IcePalace());
  return audio::EncodeOggVorbis(audio::RenderScore(score), score.title);
}

std::string AWorldAgainstMe2Mod() {
  return audio::EncodeMod(audio::Compose(audio::AWorldAgainstMe2()));
}

std::string BambooGardenMidi() {
  return audio::EncodeMidi(audio::Compose(audio::BambooGarden()));
}

std::optional<std::string> LanternFestivalMp3() {
  return audio::EncodeMp3(audio::RenderScore(audio::Compose(audio::LanternFestival())));
}

namespace {
// Every piece is read back by an independent decoder before it ships, so a broken encoder fails
// the build rather than the player's evening.
void Check(const char* name, double seconds) {
  if (seconds < kMinimumPieceSeconds) {
    char message[160];
    std::snprintf(message, sizeof message, "%s plays only %.1f s when read back", name, seconds);
    throw GenerationError(message);
  }
}
}  // namespace

void GenerateMusic(const GeneratorContext& context) {
  const std::string ogg = IcePalaceOgg();
  Check("Ice Palace.ogg", audio::DecodeOgg(ogg).seconds);
  WriteOutputFile(context, fs::path("Musics") / kMusicFiles[0], ogg);

  const std::string mod = AWorldAgainstMe2Mod();
  Check("A World Against Me 2.mod", audio::PlayModule(mod).seconds);
  WriteOutputFile(context, fs::path("Musics") / kMusicFiles[1], mod);

  const std::string midi = BambooGardenMidi();
  Check("Bamboo Garden.mid", audio::ParseMidi(midi).seconds);
  WriteOutputFile(context, fs::path("Musics") / kMusicFiles[2], midi);

  if (const std::optional<std::string> mp3 = LanternFestivalMp3()) {
    Check("Lantern Festival.mp3", audio::DecodeMp3(*mp3).seconds);
    WriteOutputFile(context, "Musics/Lantern Festival.mp3", *mp3);
  } else {
    std::printf("mizuto-generate: no libmp3lame, \"Lantern Festival.mp3\" left out\n");
  }
}

}  // namespace mizuto::generator
