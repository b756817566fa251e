// The Ogg Vorbis decoder on our own encoded pieces: format, length, level, chained streams and
// the names of the open errors.
#include "audio/ogg_decoder.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include "decoder_test_support.h"

namespace mizuto::audio {
namespace {

using testing::DecodeAll;
using testing::Rms;
using testing::ScratchDir;
using testing::ShortPiece;

// Encoded once per test run and shared by every test that plays the stereo piece.
const std::string& StereoOgg() {
  static const std::string bytes = generator::audio::EncodeOggVorbis(ShortPiece(), "Test");
  return bytes;
}

// Level of the left source channel, scaled to 16-bit full scale so it can be compared with the
// decoded samples.
double SourceRms() {
  double sum = 0;
  for (float s : ShortPiece().left) sum += static_cast<double>(s) * s * 32767.0 * 32767.0;
  return std::sqrt(sum / static_cast<double>(ShortPiece().left.size()));
}

TEST(OggDecoder, StereoPieceDecodesWholeAtItsLevel) {
  ScratchDir dir;
  OpenedDecoder opened = OpenOgg(dir.Write("Ice Palace.ogg", StereoOgg()));
  ASSERT_TRUE(opened.decoder) << opened.error;
  EXPECT_EQ(opened.decoder->format(), (PcmFormat{2, 44100, 16}));
  const auto decoded = DecodeAll(*opened.decoder, 44100 * 20);
  EXPECT_TRUE(decoded.ended);
  // Vorbis is lossy in level but not in length: exactly as many frames come out as went in.
  EXPECT_EQ(decoded.samples.size() / 2, ShortPiece().left.size());
  // A 15 % margin leaves room for the lossy encoding.
  EXPECT_NEAR(Rms(decoded.samples), SourceRms(), SourceRms() * 0.15);
  // At the end it stays at the end.
  std::uint8_t more[64];
  EXPECT_EQ(opened.decoder->Read(more, sizeof more), 0u);
}

TEST(OggDecoder, MonoStreamStaysMonoAtItsRate) {
  ScratchDir dir;
  // The 22050 samples expected below make this one second of mono at 22050 Hz.
  OpenedDecoder opened = OpenOgg(dir.Write("mono.ogg", testing::MonoOgg(22050, 1.0, 7)));
  ASSERT_TRUE(opened.decoder) << opened.error;
  EXPECT_EQ(opened.decoder->format(), (PcmFormat{1, 22050, 16}));
  const auto decoded = DecodeAll(*opened.decoder, 22050 * 5);
  EXPECT_TRUE(decoded.ended);
  EXPECT_EQ(decoded.samples.size(), 22050u);
  // The expected value is the level of a sine at half full scale, 0.5 × 32767 / √2 ≈ 11585.
  EXPECT_NEAR(Rms(decoded.samples), 0.5 * 32767 / std::sqrt(2.0), 1000);
}

struct BufferCase {
  const char* name;
  bool mono;
  std::size_t buffer_bytes;
};

// gtest names the case instead of dumping its bytes.
void PrintTo(const BufferCase& c, std::ostream* os) {
  *os << c.name;
}

class OggBufferSizes : public ::testing::TestWithParam<BufferCase> {};

// An odd 7-byte read holds three mono frames and one spare byte, and 4099 is not a multiple of the
// four-byte stereo frame; either way, every frame must arrive once and whole.
TEST_P(OggBufferSizes, EveryReadHoldsWholeFramesAndNothingIsLost) {
  const BufferCase& c = GetParam();
  ScratchDir dir;
  const std::string bytes = c.mono ? testing::MonoOgg(22050, 1.0, 7) : StereoOgg();
  OpenedDecoder opened = OpenOgg(dir.Write("piece.ogg", bytes));
  ASSERT_TRUE(opened.decoder) << opened.error;
  const auto decoded = DecodeAll(*opened.decoder, 44100 * 20, c.buffer_bytes);
  EXPECT_TRUE(decoded.whole_frames);
  EXPECT_TRUE(decoded.ended);
  EXPECT_EQ(decoded.samples.size(), c.mono ? 22050u : 2 * ShortPiece().left.size());
}

INSTANTIATE_TEST_SUITE_P(Sizes, OggBufferSizes,
                         ::testing::Values(BufferCase{"MonoOddSmall", true, 7},
                                           BufferCase{"StereoNotAFrameMultiple", false, 4099},
                                           BufferCase{"StereoWaveOutBuffer", false, 65536}),
                         [](const auto& info) { return std::string(info.param.name); });

// A chained file is simply the two encoded streams joined end to end.
TEST(OggDecoder, ChainedStreamEndsWhereTheLayoutChanges) {
  // A stereo link followed by a mono one: the mono samples must not play as stereo frames.
  ScratchDir dir;
  OpenedDecoder opened =
      OpenOgg(dir.Write("chained.ogg", StereoOgg() + testing::MonoOgg(22050, 1.0, 99)));
  ASSERT_TRUE(opened.decoder) << opened.error;
  const auto decoded = DecodeAll(*opened.decoder, 44100 * 20);
  EXPECT_TRUE(decoded.ended);
  // Only the stereo link's frames come out; the mono link after it is not played.
  EXPECT_EQ(decoded.samples.size() / 2, ShortPiece().left.size());
}

TEST(OggDecoder, OpenErrorsAreNamed) {
  ScratchDir dir;
  OpenedDecoder text = OpenOgg(dir.Write("notes.ogg", std::string(4096, 'x')));
  EXPECT_FALSE(text.decoder);
  // A file that is not Vorbis is refused at open, and the libvorbisfile code appears by name.
  EXPECT_EQ(text.error, "ov_open_callbacks failed: OV_ENOTVORBIS");

  OpenedDecoder missing = OpenOgg(dir.Write("x", "").parent_path() / "Missing.ogg");
  EXPECT_FALSE(missing.decoder);
  EXPECT_NE(missing.error.find("Missing.ogg"), std::string::npos) << missing.error;
  EXPECT_NE(missing.error.find("No such file"), std::string::npos) << missing.error;
}

TEST(OggDecoder, ErrorCodeNames) {
  const std::pair<int, const char*> table[] = {
      {-1, "OV_FALSE"},      {-2, "OV_EOF"},          {-3, "OV_HOLE"},
      {-128, "OV_EREAD"},    {-129, "OV_EFAULT"},     {-130, "OV_EIMPL"},
      {-131, "OV_EINVAL"},   {-132, "OV_ENOTVORBIS"}, {-133, "OV_EBADHEADER"},
      {-134, "OV_EVERSION"}, {-135, "OV_ENOTAUDIO"},  {-136, "OV_EBADPACKET"},
      {-137, "OV_EBADLINK"}, {-138, "OV_ENOSEEK"},    {-4, "Unknown"},
      {-127, "Unknown"},     {-139, "Unknown"},       {0, "Unknown"},
      {1, "Unknown"}};
  // Codes -1 to -3 and -128 to -138 have names; the gaps around them, 0 and positive values all
  // give "Unknown".
  for (const auto& [code, name] : table) EXPECT_EQ(OggOpenErrorName(code), name) << code;
}

}  // namespace
}  // namespace mizuto::audio
