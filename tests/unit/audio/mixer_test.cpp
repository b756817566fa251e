// The mixer: sound effects overlap, a repeat starts over, the oldest gives way, other rates and
// mono are converted, and the sum is clipped.
#include "audio/mixer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace mizuto::audio {
namespace {

// A clip in which every sample is value, frames × channels samples long; stereo at the device rate
// unless told otherwise.
std::shared_ptr<const Clip> Constant(std::int16_t value, int frames, int rate = kDeviceRate,
                                     int channels = 2) {
  auto clip = std::make_shared<Clip>();
  clip->format = PcmFormat{channels, rate, 16};
  clip->samples.assign(static_cast<std::size_t>(frames * channels), value);
  return clip;
}

// Output is interleaved stereo, two samples a frame.
std::vector<std::int16_t> Render(Mixer& mixer, int frames) {
  std::vector<std::int16_t> out(2 * static_cast<std::size_t>(frames));
  mixer.Render(out.data(), frames);
  return out;
}

TEST(Mixer, SoundEffectsOverlapAndTheSumIsClipped) {
  Mixer mixer;
  mixer.PlayClip(Constant(8000, 100));
  mixer.PlayClip(Constant(4000, 100));
  EXPECT_EQ(mixer.playing_clips(), 2);
  // 8000 + 4000 mixed; the third clip below makes 42000, over the 16-bit top.
  EXPECT_NEAR(Render(mixer, 10)[0], 12000, 1);
  mixer.PlayClip(Constant(30000, 100));
  EXPECT_EQ(Render(mixer, 10)[1], 32767) << "clipped, not wrapped";
  // Twenty frames are already played, so 100 more run every clip out.
  Render(mixer, 100);
  EXPECT_EQ(mixer.playing_clips(), 0) << "each clip ends with its samples";
  EXPECT_EQ(Render(mixer, 10)[0], 0);
}

TEST(Mixer, ARepeatStartsOverAndTheOldestGivesWayWhenEveryVoiceIsBusy) {
  Mixer mixer;
  const auto click = Constant(1000, 100);
  mixer.PlayClip(click);
  Render(mixer, 60);
  mixer.PlayClip(click);
  EXPECT_EQ(mixer.playing_clips(), 1);
  EXPECT_EQ(Render(mixer, 90)[2 * 89], 1000) << "started over: 100 frames from the repeat";

  std::vector<std::shared_ptr<const Clip>> clips;
  // The click still has 10 of its 100 frames left, so it is the oldest voice and gives way first,
  // then the clip of 100; the expected sum leaves out both.
  for (int i = 0; i < Mixer::kVoices + 1; ++i) {
    clips.push_back(Constant(static_cast<std::int16_t>(100 * (i + 1)), 1000));
    mixer.PlayClip(clips.back());
  }
  EXPECT_EQ(mixer.playing_clips(), Mixer::kVoices);
  int sum = 0;
  for (int i = 1; i <= Mixer::kVoices; ++i) sum += 100 * (i + 1);
  EXPECT_NEAR(Render(mixer, 1)[0], sum, 2) << "the first clip gave way";
}

TEST(Mixer, AMonoClipAtHalfTheRateFillsBothSidesForTwiceAsLong) {
  Mixer mixer;
  mixer.PlayClip(Constant(5000, 100, kDeviceRate / 2, 1));
  const auto out = Render(mixer, 250);
  EXPECT_EQ(out[0], 5000);
  EXPECT_EQ(out[1], 5000);
  // 100 source frames at half rate last 200 device frames: frame 199 still plays and frame 201 is
  // silent, leaving frame 200 untested.
  EXPECT_EQ(out[2 * 199], 5000);
  EXPECT_EQ(out[2 * 201], 0);
}

}  // namespace
}  // namespace mizuto::audio
