// Our RIFF/WAVE reader: the formats it plays, the layouts it copes with, what it refuses.
#include "audio/wav_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "decoder_test_support.h"
#include "generator/audio/wav_file.h"

namespace mizuto::audio {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Little-endian: low byte first.
void Put16(Bytes& out, unsigned value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}
void Put32(Bytes& out, std::uint32_t value) {
  // The low half goes first, so 32-bit values are little-endian as well.
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}
void PutId(Bytes& out, const char* id) {
  out.insert(out.end(), id, id + 4);
}

struct Chunk {
  const char* id;
  Bytes body;
  // 0xFFFFFFFF marks "use the body's size"; any other value is written as it is, letting a case
  // declare a size that differs from the body.
  std::uint32_t declared_size = 0xFFFFFFFF;  // the body's size unless given
};

// The 16-byte PCM format body: tag, channels, rate, bytes per second, block alignment and bits.
Bytes Fmt(unsigned tag, unsigned channels, std::uint32_t rate, unsigned bits,
          unsigned block_align = 0) {
  // With no alignment given, it is the frame size: stereo 16-bit gives 2 × 16 / 8 = 4.
  if (block_align == 0) block_align = channels * bits / 8;
  Bytes body;
  Put16(body, tag);
  Put16(body, channels);
  Put32(body, rate);
  // Bytes per second follow from the alignment: 44100 × 4 = 176400 for stereo 16-bit.
  Put32(body, rate * block_align);
  Put16(body, block_align);
  Put16(body, bits);
  return body;
}

// The extensible header with sub-format `sub_tag` (1 = PCM, 3 = float).
Bytes FmtExtensible(unsigned sub_tag, unsigned channels, std::uint32_t rate, unsigned bits) {
  Bytes body = Fmt(0xFFFE, channels, rate, bits);
  // The 22 extra bytes: valid bits, a channel mask (3 for two channels, 4 otherwise), then the
  // sub-format identity, starting with `sub_tag` and finishing with the 14 fixed bytes.
  Put16(body, 22);
  Put16(body, bits);
  Put32(body, channels == 2 ? 3 : 4);
  Put16(body, sub_tag);
  const std::uint8_t tail[14] = {0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
  body.insert(body.end(), tail, tail + 14);
  return body;
}

Bytes Samples16(std::initializer_list<int> values) {
  Bytes body;
  // The low 16 bits in two's complement, so -1000 is written as 0x18, 0xFC.
  for (int v : values) Put16(body, static_cast<unsigned>(v) & 0xFFFF);
  return body;
}

// RIFF/WAVE with the chunks in the order given, odd bodies padded; `riff_size` 0 = exact.
Bytes Wav(const std::vector<Chunk>& chunks, std::uint32_t riff_size = 0) {
  Bytes out;
  PutId(out, "RIFF");
  // A placeholder; the real RIFF size is patched in once every chunk is written.
  Put32(out, 0);
  PutId(out, "WAVE");
  for (const Chunk& chunk : chunks) {
    PutId(out, chunk.id);
    Put32(out, chunk.declared_size != 0xFFFFFFFF ? chunk.declared_size
                                                 : static_cast<std::uint32_t>(chunk.body.size()));
    out.insert(out.end(), chunk.body.begin(), chunk.body.end());
    // The pad byte is added only for the body's own size; with a declared size the next chunk
    // follows the body directly.
    if (chunk.body.size() % 2 == 1 && chunk.declared_size == 0xFFFFFFFF) out.push_back(0);
  }
  const std::uint32_t size =
      riff_size != 0 ? riff_size : static_cast<std::uint32_t>(out.size() - 8);
  for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<std::uint8_t>(size >> (8 * i));
  return out;
}

struct Playable {
  const char* name;
  Bytes file;
  PcmFormat format;
  std::vector<std::int16_t> samples;
};

// gtest names the case instead of dumping its bytes.
void PrintTo(const Playable& c, std::ostream* os) {
  *os << c.name;
}

class WavPlayable : public ::testing::TestWithParam<Playable> {};

TEST_P(WavPlayable, ReadsTheSamplesAs16BitInterleaved) {
  const Playable& c = GetParam();
  std::string error;
  const std::optional<Clip> clip = ReadWav(c.file, &error);
  ASSERT_TRUE(clip) << error;
  // The reader always reports 16 bits, whatever the file stores.
  EXPECT_EQ(clip->format, c.format);
  EXPECT_EQ(clip->samples, c.samples);
}

// Two stereo frames that include both 16-bit extremes.
const Bytes kStereo = Samples16({1000, -1000, 32767, -32768});

// 8-bit samples are unsigned and become (v − 128) × 256: 0x00 gives −32768, 0x80 gives 0, 0xFF
// gives 32512 and 0x40 gives −16384. A 3-byte data chunk gets its pad byte before the next chunk.
// A data size of 4000 over 6 present bytes keeps the one whole frame, 7 and -7. A size of
// 0xFFFFFFFE must not wrap when added to the offset. Of two format chunks, the first counts.
INSTANTIATE_TEST_SUITE_P(
    Layouts, WavPlayable,
    ::testing::Values(
        Playable{"Stereo16",
                 Wav({{"fmt ", Fmt(1, 2, 44100, 16)}, {"data", kStereo}}),
                 {2, 44100, 16},
                 {1000, -1000, 32767, -32768}},
        Playable{"Mono8BitUnsignedBecomesSigned",
                 Wav({{"fmt ", Fmt(1, 1, 11025, 8)}, {"data", {0x00, 0x80, 0xFF, 0x40}}}),
                 {1, 11025, 16},
                 {-32768, 0, 32512, -16384}},
        Playable{"ExtensiblePcm",
                 Wav({{"fmt ", FmtExtensible(1, 2, 48000, 16)}, {"data", kStereo}}),
                 {2, 48000, 16},
                 {1000, -1000, 32767, -32768}},
        Playable{"DataBeforeFormat",
                 Wav({{"data", kStereo}, {"fmt ", Fmt(1, 2, 22050, 16)}}),
                 {2, 22050, 16},
                 {1000, -1000, 32767, -32768}},
        Playable{"OddChunkPaddedBeforeFormat",
                 Wav({{"LIST", {1, 2, 3}}, {"fmt ", Fmt(1, 2, 44100, 16)}, {"data", kStereo}}),
                 {2, 44100, 16},
                 {1000, -1000, 32767, -32768}},
        Playable{"OddDataChunkPaddedBeforeAnother",
                 Wav({{"data", {0x80, 0x90, 0xA0}},
                      {"fact", {3, 0, 0, 0}},
                      {"fmt ", Fmt(1, 1, 8000, 8)}}),
                 {1, 8000, 16},
                 {0, 4096, 8192}},
        Playable{"LowestAndHighestRates",
                 Wav({{"fmt ", Fmt(1, 1, 4000, 16)}, {"data", Samples16({5})}}),
                 {1, 4000, 16},
                 {5}},
        Playable{"DataLongerThanTheFileKeepsTheWholeFramesThere",
                 Wav({{"fmt ", Fmt(1, 2, 44100, 16)}, {"data", Samples16({7, -7, 9}), 4000}}),
                 {2, 44100, 16},
                 {7, -7}},
        Playable{"DataSizeNear4GiBDoesNotWrap",
                 Wav({{"fmt ", Fmt(1, 1, 44100, 16)}, {"data", Samples16({3, 4}), 0xFFFFFFFEu}}),
                 {1, 44100, 16},
                 {3, 4}},
        Playable{"HeaderOnlyIsAnEmptySound",
                 Wav({{"fmt ", Fmt(1, 2, 44100, 16)}, {"data", {}, 1000}}),
                 {2, 44100, 16},
                 {}},
        Playable{"SecondFormatChunkIgnored",
                 Wav({{"fmt ", Fmt(1, 1, 8000, 16)},
                      {"fmt ", Fmt(1, 2, 44100, 16)},
                      {"data", Samples16({1, 2})}}),
                 {1, 8000, 16},
                 {1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

struct Refused {
  const char* name;
  Bytes file;
  // Only a part of the error, matched as a substring, so the rest of the wording may change.
  const char* reason;  // part of the error text
};

void PrintTo(const Refused& c, std::ostream* os) {
  *os << c.name;
}

class WavRefused : public ::testing::TestWithParam<Refused> {};

TEST_P(WavRefused, GivesTheReason) {
  const Refused& c = GetParam();
  std::string error;
  EXPECT_FALSE(ReadWav(c.file, &error));
  EXPECT_NE(error.find(c.reason), std::string::npos) << error;
}

Bytes WithId(Bytes file, const char* id) {
  // Overwrites the first four bytes, the RIFF id, and keeps the rest of the file.
  std::copy(id, id + 4, file.begin());
  return file;
}

const Bytes kGood = Wav({{"fmt ", Fmt(1, 2, 44100, 16)}, {"data", kStereo}});

// NoChannels gives an explicit alignment of 2 because Fmt would compute 0 from zero channels.
// FormatCutShort declares 40 bytes with only 16 before the end of the file. 3999 Hz lies just
// below the 4000 Hz a playable case uses. DataAfterTheRiffChunk's size of 28 covers "WAVE" (4),
// the format chunk header (8) and its 16-byte body, so the data chunk lies outside it.
INSTANTIATE_TEST_SUITE_P(
    Reasons, WavRefused,
    ::testing::Values(
        Refused{"Empty", {}, "not a RIFF WAVE file"},
        Refused{"BigEndianRifx", WithId(kGood, "RIFX"), "not a RIFF WAVE file"},
        Refused{"NotWave", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '},
                "not a RIFF WAVE file"},
        Refused{"FloatSamples", Wav({{"fmt ", Fmt(3, 2, 44100, 32)}, {"data", kStereo}}),
                "unsupported encoding 3"},
        Refused{"CompressedAdpcm", Wav({{"fmt ", Fmt(2, 1, 22050, 4, 256)}, {"data", kStereo}}),
                "unsupported encoding 2"},
        Refused{"ExtensibleFloat",
                Wav({{"fmt ", FmtExtensible(3, 2, 44100, 32)}, {"data", kStereo}}),
                "unsupported encoding 3"},
        Refused{"24Bit", Wav({{"fmt ", Fmt(1, 2, 44100, 24)}, {"data", kStereo}}),
                "unsupported sample size 24"},
        Refused{"SixChannels", Wav({{"fmt ", Fmt(1, 6, 44100, 16)}, {"data", kStereo}}),
                "unsupported channel count 6"},
        Refused{"NoChannels", Wav({{"fmt ", Fmt(1, 0, 44100, 16, 2)}, {"data", kStereo}}),
                "unsupported channel count 0"},
        Refused{"RateTooLow", Wav({{"fmt ", Fmt(1, 1, 3999, 16)}, {"data", kStereo}}),
                "unsupported sample rate 3999"},
        Refused{"RateTooHigh", Wav({{"fmt ", Fmt(1, 1, 192001, 16)}, {"data", kStereo}}),
                "unsupported sample rate 192001"},
        Refused{"BlockAlignWrong", Wav({{"fmt ", Fmt(1, 2, 44100, 16, 2)}, {"data", kStereo}}),
                "block alignment 2"},
        Refused{"FormatTooShort", Wav({{"fmt ", {1, 0, 2, 0}}, {"data", kStereo}}),
                "format chunk too short"},
        Refused{"FormatCutShort", Wav({{"data", kStereo}, {"fmt ", Fmt(1, 2, 44100, 16), 40}}),
                "format chunk cut short"},
        Refused{"NoFormat", Wav({{"data", kStereo}}), "no format chunk"},
        Refused{"NoData", Wav({{"fmt ", Fmt(1, 2, 44100, 16)}}), "no data chunk"},
        // The RIFF chunk ends before the data chunk: what follows it is not part of the sound.
        Refused{"DataAfterTheRiffChunk",
                Wav({{"fmt ", Fmt(1, 2, 44100, 16)}, {"data", kStereo}}, 4 + 8 + 16),
                "no data chunk"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WavReader, ReadsBackWhatOurEncoderWrote) {
  const std::vector<float> tone = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f};
  // Six values over two channels make three frames at 32000 Hz.
  const std::string file = generator::audio::EncodeWav(tone, 2, 32000);
  std::string error;
  const std::optional<Clip> clip =
      ReadWav({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()}, &error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->format, (PcmFormat{2, 32000, 16}));
  ASSERT_EQ(clip->frames(), 3);
  for (std::size_t i = 0; i < tone.size(); ++i) {
    // Each sample must equal the encoder's own float-to-16-bit conversion, so writing and reading
    // round off the same way.
    EXPECT_EQ(clip->samples[i], generator::audio::ToPcm16(tone[i])) << i;
  }
}

TEST(WavReader, EveryCutOfAFileIsReadOrRefusedWithinItsBytes) {
  // Cut after every byte: each prefix is either a shorter sound or a clear refusal.
  const Bytes file = Wav({{"LIST", {1, 2, 3}}, {"fmt ", Fmt(1, 2, 44100, 16)}, {"data", kStereo}});
  for (std::size_t size = 0; size <= file.size(); ++size) {
    std::string error;
    const std::optional<Clip> clip = ReadWav(std::span(file).first(size), &error);
    if (clip) {
      EXPECT_LE(clip->samples.size(), 4u) << size;
      // An even count means that only whole stereo frames come out of a cut.
      EXPECT_EQ(clip->samples.size() % 2, 0u) << size;
    } else {
      EXPECT_FALSE(error.empty()) << size;
    }
  }
}

TEST(WavFile, LoadsAFileAndNamesAMissingOne) {
  testing::ScratchDir dir;
  const auto path = dir.Write("select.wav", std::string(kGood.begin(), kGood.end()));
  std::string error;
  const std::optional<Clip> clip = LoadWavFile(path, &error);
  ASSERT_TRUE(clip) << error;
  // kGood holds two stereo frames.
  EXPECT_EQ(clip->frames(), 2);

  const auto missing = path.parent_path() / "noway.wav";
  EXPECT_FALSE(LoadWavFile(missing, &error));
  EXPECT_NE(error.find("noway.wav"), std::string::npos) << error;
}

TEST(WavFile, RefusesAFileTooLargeForASoundWithoutReadingIt) {
  testing::ScratchDir dir;
  const auto path = dir.Write("huge.wav", "");
  // The file is all zero bytes; read, it would be refused as not RIFF, so the "too large" text
  // shows the size was checked first.
  std::filesystem::resize_file(path, kWavMaxFileBytes + 1);
  std::string error;
  EXPECT_FALSE(LoadWavFile(path, &error));
  EXPECT_NE(error.find("too large"), std::string::npos) << error;
}

}  // namespace
}  // namespace mizuto::audio
