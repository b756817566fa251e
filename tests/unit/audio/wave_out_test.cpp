// TWaveOut: four buffers in flight, refilled as the device plays them out; the end of the data
// fires OnPlayingDone only after the last buffer has played; format rules and errors.
#include "audio/wave_out.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace mizuto::audio {
namespace {

// Each frame is two 16-bit samples, or four bytes, so a buffer of kBufferSize bytes holds
// kBufferSize / 4 frames. Rendering this many frames plays out one whole buffer.
constexpr int kFramesPerBuffer = static_cast<int>(TWaveOut::kBufferSize / 4);

class WaveOutTest : public ::testing::Test {
 protected:
  // A stream of `buffers` full buffers of constant samples, then the end.
  void Feed(int buffers) {
    // left_ counts how many more OnData calls still return data. Once it reaches zero, OnData
    // returns 0, which is how the stream signals its end.
    left_ = buffers;
    output_.OnData = [this](std::uint8_t* data, std::size_t size) -> std::size_t {
      if (left_ == 0) return 0;
      --left_;
      // The requested byte count is filled with 16-bit samples all equal to 3000, so any rendered
      // sample is either 3000 (data) or 0 (silence).
      std::vector<std::int16_t> samples(size / 2, 3000);
      std::memcpy(data, samples.data(), size);
      return size;
    };
    output_.OnPlayingDone = [this] { ++done_; };
  }
  // The device plays `frames`, then the main thread handles what was posted.
  std::vector<std::int16_t> Play(int frames) {
    // The output is interleaved stereo, two int16 values per frame, so index 2 * n is the left
    // sample of frame n.
    std::vector<std::int16_t> out(2 * static_cast<std::size_t>(frames));
    // The mixer renders first, so the device has finished a buffer before ProcessCompletions runs
    // on the main thread and refills it.
    mixer_.Render(out.data(), frames);
    output_.ProcessCompletions();
    return out;
  }

  Mixer mixer_;
  int wakes_ = 0;
  // Members are built in declaration order, so mixer_ and wakes_ already exist when output_ takes
  // the mixer's address and the wake callback.
  TWaveOut output_{&mixer_, [this] { ++wakes_; }};
  int left_ = 0;
  int done_ = 0;
};

TEST_F(WaveOutTest, FourBuffersGoOutAndEachOnePlayedIsRefilled) {
  Feed(10);
  output_.Open();
  output_.Play();
  // Right after Play, all kBufferCount buffers are queued and none has completed yet.
  EXPECT_EQ(output_.busy_count(), TWaveOut::kBufferCount);
  EXPECT_EQ(output_.buffers_sent(), 4);
  EXPECT_EQ(Play(kFramesPerBuffer)[0], 3000);
  EXPECT_EQ(wakes_, 1) << "the completion is posted to the main thread";
  // One buffer played and one refilled gives 4 + 1 = 5 sent, and the busy count returns to the
  // full set.
  EXPECT_EQ(output_.buffers_sent(), 5);
  EXPECT_EQ(output_.busy_count(), TWaveOut::kBufferCount);
}

TEST_F(WaveOutTest, TheLastBuffersPlayOutBeforeThePlayingDone) {
  // Only two buffers get data; the third OnData call returns 0, so filling stops while both
  // buffers are still queued.
  Feed(2);
  output_.Open();
  output_.Play();
  EXPECT_FALSE(output_.playing()) << "the data ended while filling";
  EXPECT_EQ(done_, 0);
  EXPECT_EQ(Play(kFramesPerBuffer)[0], 3000);
  EXPECT_EQ(done_, 0) << "one buffer is still playing";
  // Ten frames past the second buffer's end: frame kFramesPerBuffer - 1 is its last data frame
  // (3000), and frame kFramesPerBuffer + 5 lies beyond the data, so it is silence.
  const auto last = Play(kFramesPerBuffer + 10);
  EXPECT_EQ(last[2 * (kFramesPerBuffer - 1)], 3000);
  EXPECT_EQ(last[2 * (kFramesPerBuffer + 5)], 0);
  EXPECT_EQ(done_, 1);
}

TEST_F(WaveOutTest, PauseHoldsTheBuffersAndResumeGoesOn) {
  Feed(10);
  output_.Open();
  output_.Play();
  output_.Pause();
  // While paused, rendering yields silence and completes no buffer, so nothing is refilled.
  EXPECT_EQ(Play(1000)[0], 0);
  EXPECT_EQ(output_.buffers_sent(), 4);
  output_.Resume();
  EXPECT_EQ(Play(1000)[0], 3000);
}

TEST_F(WaveOutTest, TheFormatIsKeptUnchangedWhilePlayingAndRefusedWhenChanged) {
  // The first argument false selects mono, which shows up as one channel in the format.
  output_.SetFormat(false, 22050, 16);
  EXPECT_EQ(output_.format(), (PcmFormat{1, 22050, 16})) << "a mono piece at its own rate";
  Feed(10);
  output_.Open();
  output_.Play();
  // Setting the same format while playing is accepted. Only a different format throws.
  EXPECT_NO_THROW(output_.SetFormat(false, 22050, 16));
  try {
    output_.SetFormat(true, 44100, 16);
    FAIL() << "changed while playing";
  } catch (const EWaveOut& error) {
    EXPECT_STREQ(error.what(), "Cannot change waveOut device parameters while playing");
  }
}

TEST(WaveOut, ErrorsSayWhatFailed) {
  Mixer mixer;
  TWaveOut output(&mixer, nullptr);
  output.Open();
  // Opening twice without a Close in between throws.
  EXPECT_THROW(output.Open(), EWaveOut);
  output.Close();
  try {
    output.SetFormat(true, 44100, 8);
    FAIL();
  } catch (const EWaveOut& error) {
    // rfind(prefix, 0) == 0 tests that the message starts with the prefix; the text after it is
    // not checked.
    EXPECT_EQ(std::string(error.what())
                  .rfind("Wave format not supported (Stereo; 44.1 KHz; 8 bits (88200 kb/s)", 0),
              0u)
        << error.what();
  }
  // With no mixer, Open fails, and the message begins with the waveOutOpen prefix.
  TWaveOut without_device(nullptr, nullptr);
  try {
    without_device.Open();
    FAIL();
  } catch (const EWaveOut& error) {
    EXPECT_EQ(std::string(error.what()).rfind("Unable to open wave device - waveOutOpen: ", 0), 0u);
  }
}

}  // namespace
}  // namespace mizuto::audio
