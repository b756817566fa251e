// The MP3 decoder on a piece our encoder makes (when LAME is there) and on the shipped piece,
// and its refusal of files that are not MP3 at all.
#include "audio/mp3_decoder.h"

#include <gtest/gtest.h>

#include "decoder_test_support.h"
#include "generator/audio/mp3_encoder.h"

namespace mizuto::audio {
namespace {

using testing::DecodeAll;
using testing::Rms;
using testing::ScratchDir;
using testing::ShortPiece;

// A function-local static, so the piece is encoded once per test run; an empty optional means no
// encoder, and the tests using it skip.
const std::optional<std::string>& Mp3Piece() {
  static const std::optional<std::string> bytes = generator::audio::EncodeMp3(ShortPiece());
  return bytes;
}

TEST(Mp3Decoder, OurPieceDecodesWholeAtItsFormat) {
  if (!Mp3Piece()) GTEST_SKIP() << "libmp3lame cannot be loaded, so no MP3 can be made here";
  ScratchDir dir;
  OpenedDecoder opened = OpenMp3(dir.Write("piece.mp3", *Mp3Piece()));
  ASSERT_TRUE(opened.decoder) << opened.error;
  EXPECT_EQ(opened.decoder->format(), (PcmFormat{2, 44100, 16}));
  // The 4099-byte reads are not a multiple of the four-byte frame, so whole_frames checks that no
  // read splits a frame.
  const auto decoded = DecodeAll(*opened.decoder, 44100 * 20, 4099);
  EXPECT_TRUE(decoded.ended);
  EXPECT_TRUE(decoded.whole_frames);
  // The encoder adds its delay and pads the last frame: at most two frames of 1152 samples.
  const auto source_frames = static_cast<std::int64_t>(ShortPiece().left.size());
  const auto frames = static_cast<std::int64_t>(decoded.samples.size() / 2);
  EXPECT_GE(frames, source_frames);
  // The bound allows one frame of slack beyond the encoder's two frames of delay and padding.
  EXPECT_LE(frames, source_frames + 2 * 1152 + 1152);
  EXPECT_GT(Rms(decoded.samples), 1000);
}

TEST(Mp3Decoder, ShippedPiecePlays) {
  const std::filesystem::path shipped =
      std::filesystem::path(MIZUTO_PROGRAM_DIR) / "Musics" / "Lantern Festival.mp3";
  if (!std::filesystem::exists(shipped)) {
    GTEST_SKIP() << shipped << " was not generated (no libmp3lame at build time)";
  }
  OpenedDecoder opened = OpenMp3(shipped);
  ASSERT_TRUE(opened.decoder) << opened.error;
  EXPECT_EQ(opened.decoder->format(), (PcmFormat{2, 44100, 16}));
  const auto decoded = DecodeAll(*opened.decoder, 44100 * 3);
  // Decoding stops at the three-second limit, so the shipped piece must run longer than that.
  EXPECT_FALSE(decoded.ended);
  EXPECT_GE(decoded.samples.size() / 2, 44100u * 3);
  EXPECT_GT(Rms(decoded.samples), 300);  // the quiet opening bars, not silence
}

// A linear congruential generator keeps the top byte of each state; the same seed always gives the
// same bytes.
std::string Noise(std::size_t size, std::uint32_t seed) {
  std::string out(size, '\0');
  for (char& c : out) {
    seed = seed * 1664525u + 1013904223u;
    c = static_cast<char>(seed >> 24);
  }
  return out;
}

struct NotMp3 {
  const char* name;
  std::string bytes;
};

// gtest names the case instead of dumping its bytes.
void PrintTo(const NotMp3& c, std::ostream* os) {
  *os << c.name;
}

class Mp3Refuses : public ::testing::TestWithParam<NotMp3> {};

TEST_P(Mp3Refuses, AFileThatIsNotMp3AtOpen) {
  ScratchDir dir;
  // The error must carry both the reason and the file's name.
  OpenedDecoder opened = OpenMp3(dir.Write("song.mp3", GetParam().bytes));
  EXPECT_FALSE(opened.decoder);
  EXPECT_NE(opened.error.find("not a playable MP3 file"), std::string::npos) << opened.error;
  EXPECT_NE(opened.error.find("song.mp3"), std::string::npos) << opened.error;
}

// Besides empty, text and noise, real files of other formats must be refused too, not only bytes
// that look like nothing.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Mp3Refuses,
    ::testing::Values(NotMp3{"Empty", ""}, NotMp3{"Text", std::string(20000, 'a')},
                      NotMp3{"Noise", Noise(65536, 1)}, NotMp3{"OtherNoise", Noise(200000, 77)},
                      NotMp3{"OggVorbis", testing::MonoOgg(22050, 1.0, 5)},
                      NotMp3{"Midi", generator::audio::EncodeMidi(testing::ShortScore())},
                      NotMp3{"Wave", generator::audio::EncodeWav(std::vector<float>(40000, 0.25f),
                                                                 1, 22050)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Mp3Decoder, MissingFileIsNamed) {
  ScratchDir dir;
  // The parent of a file just written is the scratch folder, so Missing.mp3 lies in a folder that
  // exists but was never written; the system's own error text must come through.
  OpenedDecoder opened = OpenMp3(dir.Write("x", "").parent_path() / "Missing.mp3");
  EXPECT_FALSE(opened.decoder);
  EXPECT_NE(opened.error.find("Missing.mp3"), std::string::npos) << opened.error;
  EXPECT_NE(opened.error.find("No such file"), std::string::npos) << opened.error;
}

}  // namespace
}  // namespace mizuto::audio
