// The MIDI decoder: our piece rendered with the General MIDI font, its ringing tail, the font
// shared between pieces, and the structural check that refuses damaged files.
#include "audio/midi_decoder.h"

#include <gtest/gtest.h>

#include "decoder_test_support.h"

namespace mizuto::audio {
namespace {

using testing::DecodeAll;
using testing::Rms;
using testing::ScratchDir;
using testing::ShortScore;

// Encoded once per process and shared by every test.
const std::string& MidiPiece() {
  static const std::string bytes = generator::audio::EncodeMidi(ShortScore());
  return bytes;
}

// Skipping in SetUp also skips the test body, so no test of this fixture runs without a font.
class MidiDecoderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    font_ = DefaultSoundFont();
    if (font_.empty()) GTEST_SKIP() << "no General MIDI sound font installed";
    piece_ = dir_.Write("Bamboo Garden.mid", MidiPiece());
  }

  ScratchDir dir_;
  std::filesystem::path font_;
  std::filesystem::path piece_;
};

TEST_F(MidiDecoderTest, PieceRendersToItsEndAndRingsOneSecondMore) {
  OpenedDecoder opened = OpenMidi(piece_, font_);
  ASSERT_TRUE(opened.decoder) << opened.error;
  EXPECT_EQ(opened.decoder->format(), (PcmFormat{2, 44100, 16}));
  // A 4099-byte buffer is three bytes more than a whole number of 4-byte stereo frames, so the
  // decoder must hold back the partial frame.
  const auto decoded = DecodeAll(*opened.decoder, 44100 * 20, 4099);
  EXPECT_TRUE(decoded.ended);
  EXPECT_TRUE(decoded.whole_frames);
  // Two samples a frame at 44100 frames a second.
  const double seconds = static_cast<double>(decoded.samples.size() / 2) / 44100;
  const double last_event = ShortScore().Seconds();
  // If the score's last event is at 4 s, the length must fall between 4.75 and 5.05 s: a second of
  // ringing, ending up to 0.25 s early or 0.05 s late.
  EXPECT_GE(seconds, last_event - 0.25 + 1.0);
  EXPECT_LE(seconds, last_event + 1.0 + 0.05);
  // A level above 300 rules out near-silence.
  EXPECT_GT(Rms(decoded.samples), 300);
  std::uint8_t more[64];
  // Once the end is reached, further reads keep returning nothing.
  EXPECT_EQ(opened.decoder->Read(more, sizeof more), 0u);
}

TEST_F(MidiDecoderTest, SoundFontIsLoadedOnceForPiecesOneAfterAnother) {
  std::size_t first_length = 0;
  {
    OpenedDecoder opened = OpenMidi(piece_, font_);
    ASSERT_TRUE(opened.decoder) << opened.error;
    first_length = DecodeAll(*opened.decoder, 44100 * 20).samples.size();
  }
  const int loads = MidiSoundFontLoads();
  for (int i = 0; i < 2; ++i) {
    OpenedDecoder again = OpenMidi(piece_, font_);
    ASSERT_TRUE(again.decoder) << again.error;
    // The reused synthesizer plays the piece from its start, as long and as loud.
    const auto decoded = DecodeAll(*again.decoder, 44100 * 20);
    EXPECT_EQ(decoded.samples.size(), first_length);
    EXPECT_GT(Rms(decoded.samples), 300);
  }
  // Neither later open loaded the font again.
  EXPECT_EQ(MidiSoundFontLoads(), loads);
}

TEST_F(MidiDecoderTest, TwoPiecesAtOnceEachHaveTheirOwnSynthesizer) {
  const int loads = MidiSoundFontLoads();
  OpenedDecoder first = OpenMidi(piece_, font_);
  OpenedDecoder second = OpenMidi(piece_, font_);
  ASSERT_TRUE(first.decoder) << first.error;
  ASSERT_TRUE(second.decoder) << second.error;
  // At most one idle synthesizer was kept, so the second piece needed a font of its own.
  EXPECT_GE(MidiSoundFontLoads() - loads, 1);
  const auto a = DecodeAll(*first.decoder, 44100 * 20);
  const auto b = DecodeAll(*second.decoder, 44100 * 20);
  // Each synthesizer renders the whole piece on its own, so both lengths agree.
  EXPECT_EQ(a.samples.size(), b.samples.size());
  EXPECT_GT(Rms(b.samples), 300);
}

TEST_F(MidiDecoderTest, MissingOrUnloadableFontIsAnError) {
  // An empty font path and a file that is not a sound font each get their own message.
  OpenedDecoder no_font = OpenMidi(piece_, {});
  EXPECT_FALSE(no_font.decoder);
  EXPECT_NE(no_font.error.find("No General MIDI sound font"), std::string::npos) << no_font.error;

  OpenedDecoder bad_font = OpenMidi(piece_, dir_.Write("font.sf2", "not a sound font"));
  EXPECT_FALSE(bad_font.decoder);
  EXPECT_NE(bad_font.error.find("font.sf2 did not load"), std::string::npos) << bad_font.error;
}

// A plain test outside the fixture, so it runs even when no font is installed.
TEST(MidiDecoder, MissingFileIsNamed) {
  OpenedDecoder opened = OpenMidi("/nonexistent/Bamboo Garden.mid", DefaultSoundFont());
  EXPECT_FALSE(opened.decoder);
  EXPECT_NE(opened.error.find("Bamboo Garden.mid"), std::string::npos) << opened.error;
}

TEST(MidiDecoder, DefaultSoundFontIsAnInstalledGeneralMidiFont) {
  const std::filesystem::path font = DefaultSoundFont();
  if (font.empty()) GTEST_SKIP() << "no General MIDI sound font installed";
  EXPECT_TRUE(std::filesystem::is_regular_file(font)) << font;
  // Pins the default to the system's sf2 folder.
  EXPECT_EQ(font.parent_path(), "/usr/share/sounds/sf2");
}

// A Standard MIDI File of the given tracks (format 1, 480 ticks a quarter note).
std::string Smf(const std::vector<std::string>& tracks, int declared_tracks = -1,
                std::string division = "\x01\xE0") {
  // A negative count declares as many tracks as are given; any other value lets a case declare
  // more or fewer, as TracksMissing and NoTracks do.
  const int count = declared_tracks >= 0 ? declared_tracks : static_cast<int>(tracks.size());
  std::string out = std::string("MThd\0\0\0\6\0\1", 10);
  // The track count as two bytes, high byte first.
  out += static_cast<char>(count >> 8);
  out += static_cast<char>(count);
  out += division;
  for (const std::string& track : tracks) {
    const auto n = static_cast<std::uint32_t>(track.size());
    out += "MTrk";
    // Each chunk length is four bytes, high byte first: a 13-byte track writes 0, 0, 0, 13.
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(n >> shift);
    out += track;
  }
  return out;
}

// Four bytes that close a track; cases leave them out or put events after them to test those
// faults.
const std::string kEnd("\x00\xFF\x2F\x00", 4);
const std::string kNote("\x00\x90\x3C\x64\x83\x60\x80\x3C\x00", 9);  // a quarter note C

// One file for the structural check, named in the test output.
struct MidiCase {
  const char* name;
  std::string bytes;
  const char* reason;  // empty: the file is sound
};

// gtest names the case instead of dumping its bytes.
void PrintTo(const MidiCase& c, std::ostream* os) {
  *os << c.name;
}

class MidiCheck : public ::testing::TestWithParam<MidiCase> {};

// CheckMidiFile takes only the bytes, so these cases run without a sound font.
TEST_P(MidiCheck, FindsWhatIsWrong) {
  const std::string& bytes = GetParam().bytes;
  const std::string reason =
      CheckMidiFile({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  // An empty expected reason means the check must return an empty string; otherwise its message
  // must contain that phrase.
  if (*GetParam().reason == '\0') {
    EXPECT_EQ(reason, "");
  } else {
    EXPECT_NE(reason.find(GetParam().reason), std::string::npos) << reason;
  }
}

// The first five files are sound and each of the rest carries one fault; TrackPastTheEnd keeps 30
// of 35 bytes, which is 14 of header and 8 of chunk head, leaving 8 of the 13 track bytes that its
// length declares.
INSTANTIATE_TEST_SUITE_P(
    Files, MidiCheck,
    ::testing::Values(
        MidiCase{"OneNote", Smf({kNote + kEnd}), ""},
        MidiCase{"RunningStatus", Smf({std::string("\x00\x90\x3C\x64\x60\x3C\x00", 7) + kEnd}), ""},
        MidiCase{"ProgramChangeOneDataByte", Smf({std::string("\x00\xC0\x05", 3) + kNote + kEnd}),
                 ""},
        MidiCase{"MetaAndSysex",
                 Smf({std::string("\x00\xFF\x51\x03\x07\xA1\x20\x00\xF0\x02\x7E\xF7", 12) + kEnd}),
                 ""},
        MidiCase{"UnknownChunkBetweenTracksSkipped",
                 Smf({kNote + kEnd}) + std::string("XTRA\0\0\0\2ab", 10) + "MTrk" +
                     std::string("\0\0\0\4", 4) + kEnd,
                 ""},
        MidiCase{"NotMidi", "RIFF....WAVEfmt ", "not a MIDI file"},
        MidiCase{"HeaderOnly", std::string("MThd\0\0\0\6\0\1", 10), "not a MIDI file"},
        MidiCase{"FormatThree", std::string("MThd\0\0\0\6\0\3\0\1\1\xE0", 14), "format 3"},
        MidiCase{"NoTracks", Smf({}, 0), "without tracks"},
        MidiCase{"SmpteDivision", Smf({kNote + kEnd}, -1, "\xE7\x28"), "time division"},
        MidiCase{"TracksMissing", Smf({kNote + kEnd}, 2), "only 1 of 2 tracks"},
        MidiCase{"TrackPastTheEnd", Smf({kNote + kEnd}).substr(0, 30), "past the end"},
        MidiCase{"DataWithoutStatus", Smf({std::string("\x00\x3C\x64", 3) + kEnd}),
                 "without a status"},
        MidiCase{"StatusWhereDataBelongs", Smf({std::string("\x00\x90\x3C\x90", 4) + kEnd}),
                 "bad channel message"},
        MidiCase{"MetaCutShort",
                 Smf({std::string("\x00\xFF\x01\x10"
                                  "abc",
                                  7)}),
                 "meta event"},
        MidiCase{"SysexCutShort", Smf({std::string("\x00\xF0\x10\x7E", 4)}), "system exclusive"},
        MidiCase{"DeltaTimeTooLong",
                 Smf({std::string("\xFF\xFF\xFF\xFF\x7F\x90\x3C\x64", 8) + kEnd}), "cut short"},
        MidiCase{"EventsAfterTheEnd", Smf({kEnd + kNote}), "after the end"},
        MidiCase{"NoEndOfTrack", Smf({kNote}), "without its end"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mizuto::audio
