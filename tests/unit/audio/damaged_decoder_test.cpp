// Every music decoder on damaged copies of a good piece: refused at open with a reason, or
// playing no longer than the whole piece and then ending. Never a crash, never an endless read.
#include <gtest/gtest.h>

#include <functional>

#include "audio/midi_decoder.h"
#include "audio/mp3_decoder.h"
#include "audio/ogg_decoder.h"
#include "decoder_test_support.h"
#include "generator/audio/mp3_encoder.h"

namespace mizuto::audio {
namespace {

using testing::Damage;
using testing::DecodeAll;
using testing::ScratchDir;

enum class Kind { kOgg, kMp3, kMidi };
enum class Expect {
  kRefused,       // an error at open
  kEndsEarly,     // opens, plays part of the piece, ends
  kRefusedOrEnds  // either, depending on what the damage hit; if it plays, it ends in time
};

struct Case {
  Kind kind;
  Damage damage;
  Expect expect;
};

struct Format {
  const char* extension;
  std::function<std::optional<std::string>()> good;  // nothing: cannot be made here
  std::string other_kind;                            // a whole file of another format
  std::function<OpenedDecoder(const std::filesystem::path&)> open;
};

const Format& FormatOf(Kind kind) {
  static const std::string ogg = generator::audio::EncodeOggVorbis(testing::ShortPiece(), "Test");
  static const std::optional<std::string> mp3 = generator::audio::EncodeMp3(testing::ShortPiece());
  static const std::string midi = generator::audio::EncodeMidi(testing::ShortScore());
  static const std::string wav =
      generator::audio::EncodeWav(std::vector<float>(8000, 0.25f), 1, 8000);
  static const Format formats[] = {
      {".ogg", [] { return std::optional(ogg); }, wav, OpenOgg},
      {".mp3", [] { return mp3; }, ogg, OpenMp3},
      {".mid", [] { return std::optional(midi); }, wav,
       [](const std::filesystem::path& path) { return OpenMidi(path, DefaultSoundFont()); }}};
  return formats[static_cast<int>(kind)];
}

std::int64_t DecodedFrames(const std::filesystem::path& path, Kind kind, bool* ended) {
  OpenedDecoder opened = FormatOf(kind).open(path);
  if (!opened.decoder) return -1;
  const auto decoded = DecodeAll(*opened.decoder, 44100 * 60);
  EXPECT_TRUE(decoded.whole_frames);
  *ended = decoded.ended;
  return static_cast<std::int64_t>(decoded.samples.size()) / opened.decoder->format().channels;
}

// gtest names the case instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* os) {
  *os << testing::DamageName(c.damage);
}

class DamagedPiece : public ::testing::TestWithParam<Case> {};

TEST_P(DamagedPiece, IsRefusedOrEndsInTime) {
  const Case& c = GetParam();
  const Format& format = FormatOf(c.kind);
  const std::optional<std::string> good = format.good();
  if (!good) GTEST_SKIP() << "this kind of file cannot be made here (no encoder library)";
  if (c.kind == Kind::kMidi && DefaultSoundFont().empty()) GTEST_SKIP() << "no sound font";

  ScratchDir dir;
  bool ended = false;
  const std::int64_t whole =
      DecodedFrames(dir.Write(std::string("good") + format.extension, *good), c.kind, &ended);
  ASSERT_GT(whole, 44100);

  const auto path = dir.Write(std::string("damaged") + format.extension,
                              testing::Damaged(*good, c.damage, format.other_kind));
  OpenedDecoder opened = format.open(path);
  if (c.expect == Expect::kRefused) {
    EXPECT_FALSE(opened.decoder);
    EXPECT_FALSE(opened.error.empty());
    return;
  }
  if (!opened.decoder) {
    EXPECT_EQ(c.expect, Expect::kRefusedOrEnds) << "refused: " << opened.error;
    EXPECT_FALSE(opened.error.empty());
    return;
  }
  opened.decoder.reset();
  const std::int64_t frames = DecodedFrames(path, c.kind, &ended);
  EXPECT_TRUE(ended);
  // A damaged stream may decode a few frames more around the damage, never a second more.
  EXPECT_LE(frames, whole + 44100);
  if (c.expect == Expect::kEndsEarly) {
    EXPECT_LT(frames, whole);
  }
}

std::vector<Case> AllCases() {
  return {{Kind::kOgg, Damage::kTruncated, Expect::kEndsEarly},
          {Kind::kOgg, Damage::kOverwrittenMiddle, Expect::kRefusedOrEnds},
          {Kind::kOgg, Damage::kEmpty, Expect::kRefused},
          {Kind::kOgg, Damage::kOtherKind, Expect::kRefused},
          {Kind::kMp3, Damage::kTruncated, Expect::kEndsEarly},
          {Kind::kMp3, Damage::kOverwrittenMiddle, Expect::kRefusedOrEnds},
          {Kind::kMp3, Damage::kEmpty, Expect::kRefused},
          {Kind::kMp3, Damage::kOtherKind, Expect::kRefused},
          {Kind::kMidi, Damage::kTruncated, Expect::kRefused},
          {Kind::kMidi, Damage::kOverwrittenMiddle, Expect::kRefusedOrEnds},
          {Kind::kMidi, Damage::kEmpty, Expect::kRefused},
          {Kind::kMidi, Damage::kOtherKind, Expect::kRefused}};
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  static const char* const kKinds[] = {"Ogg", "Mp3", "Midi"};
  return std::string(kKinds[static_cast<int>(info.param.kind)]) +
         testing::DamageName(info.param.damage);
}

INSTANTIATE_TEST_SUITE_P(Copies, DamagedPiece, ::testing::ValuesIn(AllCases()), CaseName);

}  // namespace
}  // namespace mizuto::audio
