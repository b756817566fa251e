// The generator's sounds, music, themes and help pages: they decode, last, and come out the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "generator/audio/audio_check.h"
#include "generator/audio/music_composer.h"
#include "generator/audio/music_pieces.h"
#include "generator/audio/music_render.h"
#include "generator/audio/ogg_vorbis.h"
#include "generator/audio/sound_effects.h"
#include "generator/generator_context.h"
#include "generator/help_step.h"
#include "generator/music_step.h"
#include "generator/sound_step.h"
#include "generator/theme_step.h"
#include "platform/atomic_file.h"

namespace mizuto::testing {
namespace {

namespace fs = std::filesystem;
using generator::GeneratorContext;

// A failed read is recorded, and whatever was read so far is returned.
std::string Read(const fs::path& path) {
  std::string bytes;
  EXPECT_TRUE(platform::ReadWholeFile(path, bytes)) << path;
  return bytes;
}

// Reads n bytes at `at` as an unsigned little-endian number, e.g. the bytes 0x44, 0xAC read as
// 0xAC44 = 44100.
uint32_t Le(const std::string& b, size_t at, int n) {
  uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
  return v;
}

// A scratch program folder per test: ctest runs every test in a process of its own, so each
// test generates only what it reads.
class ContentAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    context_.content = fs::path(MIZUTO_TEST_DATA_DIR) / ".." / ".." / "content";
    // The folder name carries the process id so tests running at the same time do not share
    // output; it is emptied before and after each test.
    context_.out = fs::temp_directory_path() / ("mizuto-audio-" + std::to_string(::getpid()));
    fs::remove_all(context_.out);
  }
  void TearDown() override { fs::remove_all(context_.out); }
  fs::path Out(const std::string& relative) const { return context_.out / relative; }

  GeneratorContext context_;
};

// Each file is read through the standard 44-byte WAV header: format at 20, channels at 22, rate at
// 24, bits at 34 and the data chunk at 36.
TEST_F(ContentAudioTest, EverySoundOfBothSetsIsAShortAudibleMono16BitWave) {
  generator::GenerateSounds(context_);
  for (const char* set : {"Mizuto", "Scratches"}) {
    for (const char* name : {"select", "noway", "done", "nomoves", "menu", "button"}) {
      SCOPED_TRACE(std::string(set) + "/" + name);
      const std::string wav = Read(Out(std::string("Sounds/") + set + "/" + name + ".wav"));
      ASSERT_GE(wav.size(), 44u);
      EXPECT_EQ(wav.substr(0, 4), "RIFF");
      // The RIFF size counts everything after its first 8 bytes.
      EXPECT_EQ(Le(wav, 4, 4), wav.size() - 8);
      EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
      EXPECT_EQ(Le(wav, 20, 2), 1u);  // PCM
      EXPECT_EQ(Le(wav, 22, 2), 1u);  // mono
      EXPECT_EQ(Le(wav, 24, 4), 44100u);
      EXPECT_EQ(Le(wav, 34, 2), 16u);
      EXPECT_EQ(wav.substr(36, 4), "data");
      const uint32_t bytes = Le(wav, 40, 4);
      // The data size must fill the file after the header, so no other chunk follows.
      ASSERT_EQ(bytes, wav.size() - 44);
      // Two bytes per mono sample, e.g. 88200 data bytes last 88200 / 2 / 44100 = 1 s.
      const double seconds = bytes / 2 / 44100.0;
      EXPECT_GT(seconds, 0.05);
      EXPECT_LT(seconds, 2.5);  // an effect, not a tune
      int peak = 0;
      for (size_t i = 44; i + 1 < wav.size(); i += 2) {
        peak = std::max(peak, std::abs(static_cast<int16_t>(Le(wav, i, 2))));
      }
      EXPECT_GT(peak, 8000);   // clearly audible
      // 32767 is the largest 16-bit sample, so a peak below it means no sample reached full scale;
      // abs(-32768) = 32768 fails too.
      EXPECT_LT(peak, 32767);  // and never clipped
    }
  }
}

TEST(ContentMusicTest, IcePalaceDecodesToOverAMinuteOfStereoMusic) {
  const auto info = generator::audio::DecodeOgg(generator::IcePalaceOgg());
  EXPECT_EQ(info.channels, 2);
  EXPECT_EQ(info.rate, 44100);
  EXPECT_GE(info.seconds, 60.0);
  EXPECT_GT(info.rms, 0.05);
}

TEST(ContentMusicTest, TheModuleLoadsInLibxmpAsFourChannelsPlayingOverAMinute) {
  const std::string mod = generator::AWorldAgainstMe2Mod();
  ASSERT_GT(mod.size(), 1084u);
  // The four bytes at 1080 are the four-channel tag of the classic module format.
  EXPECT_EQ(mod.substr(1080, 4), "M.K.");
  EXPECT_EQ(mod.substr(0, 20), "A World Against Me 2");  // the title fills its 20 bytes
  const auto info = generator::audio::PlayModule(mod);
  EXPECT_EQ(info.channels, 4);
  EXPECT_GE(info.seconds, 60.0);
  EXPECT_GT(info.rms, 0.05);
}

TEST(ContentMusicTest, TheMidiPieceParsesWithATrackPerVoiceAndLastsOverAMinute) {
  const auto info = generator::audio::ParseMidi(generator::BambooGardenMidi());
  EXPECT_EQ(info.format, 1);
  EXPECT_EQ(info.tracks, 6);  // tempo map, melody, arpeggio, bass, drums, pad
  EXPECT_GT(info.notes, 300);
  EXPECT_GE(info.seconds, 60.0);
}

TEST_F(ContentAudioTest, ThemesAreCrLfIniFilesNamingShippedMusicAndSoundSets) {
  generator::GenerateThemes(context_);
  std::vector<std::string> soundSets;
  for (const auto& set : generator::audio::MakeSoundSets()) soundSets.push_back(set.folder);
  ASSERT_TRUE(fs::exists(Out("Themes/Default.txt")));
  EXPECT_NE(Read(Out("Themes/Default.txt")).find("Name=default\r\n"), std::string::npos);
  int themes = 0;
  for (const auto& entry : fs::directory_iterator(Out("Themes"))) {
    SCOPED_TRACE(entry.path().filename().string());
    ++themes;
    const std::string text = Read(entry.path());
    std::map<std::string, std::string> keys;
    size_t at = 0;
    // Each line must end in CRLF; key=value lines fill the map, a later duplicate key replaces the
    // earlier value, and other lines are skipped.
    while (at < text.size()) {
      const size_t end = text.find('\n', at);
      ASSERT_NE(end, std::string::npos);
      // A bare "\n" at the start of a line stops here, before text[end - 1] would read outside the
      // line.
      ASSERT_GT(end, at);
      ASSERT_EQ(text[end - 1], '\r');
      const std::string line = text.substr(at, end - 1 - at);
      if (const size_t eq = line.find('='); eq != std::string::npos) {
        keys[line.substr(0, eq)] = line.substr(eq + 1);
      }
      at = end + 1;
    }
    // rfind from position 0 tests that the file starts with the section header.
    EXPECT_EQ(text.rfind("[Theme]\r\n", 0), 0u);
    for (const char* key : {"Name", "Background", "Tileset", "Small", "Skin"}) {
      EXPECT_FALSE(keys[key].empty()) << key;
    }
    EXPECT_NE(
        std::find(generator::kMusicFiles.begin(), generator::kMusicFiles.end(), keys["Music"]),
        generator::kMusicFiles.end())
        << keys["Music"];
    EXPECT_NE(std::find(soundSets.begin(), soundSets.end(), keys["Sounds"]), soundSets.end())
        << keys["Sounds"];
  }
  EXPECT_GE(themes, 3);
}

TEST_F(ContentAudioTest, TheSevenHelpPagesAreRichText) {
  generator::GenerateHelp(context_);
  for (std::string_view page : generator::kHelpPages) {
    const std::string text = Read(Out("Help/" + std::string(page) + ".rtf"));
    // Each page must start as an RTF document and hold at least one paragraph mark.
    EXPECT_EQ(text.rfind("{\\rtf1", 0), 0u) << page;
    EXPECT_NE(text.find("\\par"), std::string::npos) << page;
  }
}

TEST(ContentAudioDeterminismTest, SoundsModuleAndMidiComeOutByteForByteTheSame) {
  const fs::path base =
      fs::temp_directory_path() / ("mizuto-audio-det-" + std::to_string(::getpid()));
  std::string first[2];
  for (int run = 0; run < 2; ++run) {
    GeneratorContext context;
    // The two runs write into separate subfolders of one base removed at the end.
    context.out = base / std::to_string(run);
    generator::GenerateSounds(context);
    for (const auto& entry : fs::recursive_directory_iterator(context.out)) {
      if (entry.is_regular_file())
        first[run] += entry.path().lexically_relative(context.out).string() + Read(entry.path());
    }
    first[run] += generator::AWorldAgainstMe2Mod() + generator::BambooGardenMidi();
  }
  fs::remove_all(base);
  EXPECT_EQ(first[0], first[1]);
}

TEST(ContentAudioDeterminismTest, TheOggEncodingOfAnExcerptIsTheSameEachTime) {
  // The first eight bars stand for the piece: the whole one takes seconds to render twice.
  generator::audio::Score score = generator::audio::Compose(generator::audio::IcePalace());
  score.bars = 8;
  for (auto& part : score.parts) {
    // Notes at or past the step count of eight bars are dropped to match the shorter score.
    std::erase_if(part.notes, [&](const auto& n) { return n.step >= score.Steps(); });
  }
  const auto encode = [&] {
    return generator::audio::EncodeOggVorbis(generator::audio::RenderScore(score), score.title);
  };
  const std::string first = encode();
  EXPECT_EQ(first, encode());
  // The decoded length must pass eight bars of four beats at the score's tempo, e.g. at tempo 120
  // that is 8 * 4 * 60 / 120 = 16 s.
  EXPECT_GT(generator::audio::DecodeOgg(first).seconds, 8 * 4 * 60.0 / score.tempo);
}

}  // namespace
}  // namespace mizuto::testing
