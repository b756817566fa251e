// The MOD player driven through the mixer by hand, as the audio thread would pull it, with the
// service thread refilling the ring behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "audio/mixer.h"
#include "audio/sx_mod.h"
#include "unit/audio/mod_test_module.h"

namespace mizuto::audio {
namespace {

using namespace std::chrono_literals;

// 4410 frames at 44100 Hz.
constexpr int kChunkFrames = 4410;  // a tenth of a second
constexpr int kChunksPerSecond = 10;
constexpr auto kGenerousBound = 30s;  // only a guard against a hang, never reached in a pass
// The options value SetUp gives the player; a later test checks that it is kept.
constexpr int kProgramOptions = 122;

class SXModTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(library_.loaded()) << library_.error();
    // Each test gets its own file of the 480 ms module in a scratch folder.
    short_module_ = dir_.Write("short.mod", testing::TinyModule(4));  // 480 ms a pass
    mod_.SetOptions(kProgramOptions);
  }

  // The loudest sample of each tenth of a second the mixer plays; the service thread has
  // caught up after every tenth.
  std::vector<int> Play(int seconds) {
    std::vector<int> peaks;
    // Interleaved stereo, two values a frame.
    std::vector<std::int16_t> out(2 * kChunkFrames);
    for (int i = 0; i < seconds * kChunksPerSecond; ++i) {
      mixer_.Render(out.data(), kChunkFrames);
      // Waiting after each chunk makes the service thread's refill finish before the next pull, so
      // the results do not depend on thread timing.
      EXPECT_TRUE(mod_.WaitUntilRefilled(kGenerousBound));
      int peak = 0;
      for (std::int16_t s : out) peak = std::max(peak, std::abs(static_cast<int>(s)));
      peaks.push_back(peak);
    }
    return peaks;
  }

  static bool Audible(int peak) { return peak > 1000; }

  // Members are built in declaration order, so mixer_ and library_ exist before mod_, which takes
  // both, and outlive it.
  testing::ScratchDir dir_;
  std::string short_module_;
  Mixer mixer_;
  ModLibrary library_{testing::ModLibraryPath()};
  TSXMod mod_{mixer_, library_};
};

TEST_F(SXModTest, PlaysALoadedModuleThroughTheMixer) {
  ASSERT_TRUE(mod_.LoadFromFile(short_module_));
  mod_.Play(true);
  EXPECT_TRUE(mod_.playing());
  EXPECT_TRUE(mod_.refilling());
  const std::vector<int> peaks = Play(3);
  // The first half second is the silent ring; the module follows it without a gap.
  EXPECT_FALSE(Audible(peaks.front()));
  // From 0.6 s on, every tenth of the three seconds must be heard.
  EXPECT_TRUE(std::all_of(peaks.begin() + 6, peaks.end(), Audible));
}

TEST_F(SXModTest, WithoutLoopingStopsByItselfOnceTheEndHasPlayed) {
  ASSERT_TRUE(mod_.LoadFromFile(short_module_));
  mod_.Play(false);
  const std::vector<int> peaks = Play(5);
  EXPECT_FALSE(mod_.playing());
  EXPECT_FALSE(mod_.refilling()) << "the service thread is suspended";
  // The finish is reported once and then cleared.
  EXPECT_TRUE(mod_.TakeFinished());
  EXPECT_FALSE(mod_.TakeFinished()) << "told once";
  // The whole pass is heard before the player stops, and nothing after it.
  const auto heard = std::count_if(peaks.begin(), peaks.end(), Audible);
  // A 480 ms pass covers about five tenths; 4 to 6 allows for where the pass falls across chunk
  // edges.
  EXPECT_GE(heard, 4);
  EXPECT_LE(heard, 6);
  // From two seconds on, index 20 onward, the mixer must be silent.
  EXPECT_TRUE(std::none_of(peaks.begin() + 2 * kChunksPerSecond, peaks.end(), Audible));
}

TEST_F(SXModTest, WithLoopingKeepsPlaying) {
  ASSERT_TRUE(mod_.LoadFromFile(short_module_));
  mod_.Play(true);
  // Six seconds of a 480 ms pass is twelve and a half passes.
  const std::vector<int> peaks = Play(6);  // more than twelve passes
  EXPECT_TRUE(mod_.playing());
  EXPECT_FALSE(mod_.TakeFinished());
  EXPECT_TRUE(std::all_of(peaks.end() - kChunksPerSecond, peaks.end(), Audible));
}

TEST_F(SXModTest, StopSilencesAndSuspendsAlsoWhenNotPlaying) {
  ASSERT_TRUE(mod_.LoadFromFile(short_module_));
  mod_.Stop();  // loaded but never played
  EXPECT_FALSE(mod_.playing());
  EXPECT_FALSE(mod_.refilling());

  mod_.Play(true);
  Play(1);
  mod_.Stop();
  EXPECT_FALSE(mod_.playing());
  EXPECT_FALSE(mod_.refilling());
  EXPECT_FALSE(mod_.TakeFinished()) << "a stop asked for is no end of the module";
  // After a stop the mixer plays nothing, even though the module stays loaded.
  const std::vector<int> after = Play(1);
  EXPECT_TRUE(std::none_of(after.begin(), after.end(), Audible));

  mod_.Stop();  // again, while stopped
  EXPECT_FALSE(mod_.refilling());
  mod_.Play(true);
  const std::vector<int> again = Play(2);
  EXPECT_TRUE(Audible(again.back())) << "a stopped player plays again";
}

TEST_F(SXModTest, OptionsSetTheLibraryFlagsAndLoopingTogglesItsLoopFlag) {
  EXPECT_EQ(mod_.options(), kProgramOptions);
  // Until looping is asked for, the library flags are the option flags without the loop flag.
  EXPECT_EQ(library_.GetFlags(), TSXMod::kLibraryOptionFlags & ~TSXMod::kLibraryLoopFlag);
  ASSERT_TRUE(mod_.LoadFromFile(short_module_));
  mod_.Play(true);
  EXPECT_TRUE(mod_.looping());
  EXPECT_EQ(library_.GetFlags(), TSXMod::kLibraryOptionFlags);
  mod_.SetLooping(false);
  EXPECT_EQ(library_.GetFlags(), TSXMod::kLibraryOptionFlags & ~TSXMod::kLibraryLoopFlag);
  // The same options again change nothing; other ones set the flags anew with looping kept.
  library_.SetFlags(0x1);
  mod_.SetOptions(kProgramOptions);
  EXPECT_EQ(library_.GetFlags(), 0x1u);
  mod_.SetLooping(true);
  mod_.SetOptions(kProgramOptions + 1);
  EXPECT_EQ(library_.GetFlags(), TSXMod::kLibraryOptionFlags);
}

TEST_F(SXModTest, ABadFileIsReportedAndPlaysNothing) {
  testing::Bytes damaged = testing::TinyModule(4);
  // 700 bytes end among the sample headers, which run to byte 950.
  damaged.resize(700);
  const struct {
    const char* name;
    std::string path;
  } cases[] = {
      {"missing", dir_.File("missing.mod")},
      {"damaged", dir_.Write("damaged.mod", damaged)},
      {"a folder", dir_.File("")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A good load before each case shows that the failed one drops it.
    ASSERT_TRUE(mod_.LoadFromFile(short_module_));
    EXPECT_FALSE(mod_.LoadFromFile(c.path));
    mod_.Play(false);
    // Playing what is left after the failed load must end by itself with nothing heard.
    const std::vector<int> peaks = Play(3);
    EXPECT_TRUE(std::none_of(peaks.begin(), peaks.end(), Audible));
    EXPECT_FALSE(mod_.playing()) << "the library renders nothing, so the player ends";
    mod_.Stop();
  }
}

TEST_F(SXModTest, PlayBeforeAnyLoadDoesNothingAndCloseStartsOver) {
  mod_.Play(true);
  EXPECT_FALSE(mod_.playing());
  ASSERT_TRUE(mod_.LoadFromFile(short_module_));
  mod_.Play(true);
  Play(1);
  mod_.Close();
  EXPECT_FALSE(mod_.playing());
  EXPECT_FALSE(mod_.refilling());
  mod_.Play(true);
  EXPECT_FALSE(mod_.playing()) << "closed: nothing to play until the next load";
  ASSERT_TRUE(mod_.LoadFromFile(short_module_));
  mod_.Play(true);
  const std::vector<int> peaks = Play(2);
  EXPECT_TRUE(Audible(peaks.back()));
}

TEST_F(SXModTest, StopsAndLoadsWhileTheAudioThreadPlays) {
  ASSERT_TRUE(mod_.LoadFromFile(short_module_));
  std::atomic<bool> done{false};
  // The audio thread pulls 512 frames at a time without pause while the main thread changes the
  // player under it; the atomic flag ends the loop.
  std::thread audio([&] {
    std::vector<std::int16_t> out(2 * 512);
    while (!done) mixer_.Render(out.data(), 512);
  });
  for (int i = 0; i < 50; ++i) {
    // Play alternates looping and not, looping changes every third turn, and every tenth turn
    // closes the player.
    mod_.Play(i % 2 == 0);
    EXPECT_TRUE(mod_.LoadFromFile(short_module_));
    mod_.SetLooping(i % 3 == 0);
    mod_.Stop();
    if (i % 10 == 9) mod_.Close();
  }
  done = true;
  audio.join();
  EXPECT_FALSE(mod_.playing());
}

TEST(SXModWithoutLibrary, EveryOperationDoesNothing) {
  testing::ScratchDir dir;
  const std::string file = dir.Write("short.mod", testing::TinyModule(4));
  Mixer mixer;
  ModLibrary library("/nonexistent/libmppsdk.so");
  TSXMod mod(mixer, library);
  mod.SetOptions(kProgramOptions);
  mod.SetLooping(true);
  EXPECT_FALSE(mod.LoadFromFile(file));
  mod.Play(true);
  EXPECT_FALSE(mod.playing());
  EXPECT_FALSE(mod.refilling());
  // Without a library the options and looping are not kept: they read back as 0 and false.
  EXPECT_EQ(mod.options(), 0);
  EXPECT_FALSE(mod.looping());
  mod.Stop();
  mod.Close();
  // Filled with 1 so the check below proves that the mixer wrote zeros.
  std::vector<std::int16_t> out(2 * kChunkFrames, 1);
  mixer.Render(out.data(), kChunkFrames);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::int16_t s) { return s == 0; }));
  // With nothing to refill, the wait returns true at once.
  EXPECT_TRUE(mod.WaitUntilRefilled(0ms));
  EXPECT_FALSE(mod.TakeFinished());
}

TEST(SXEventThread, CallsItsCallbackOnlyWhileResumed) {
  std::mutex mutex;
  std::condition_variable changed;
  int calls = 0;
  TSXEventThread* self = nullptr;
  // The mutex guards `calls` and goes with the condition variable the test waits on.
  TSXEventThread thread([&] {
    std::lock_guard lock(mutex);
    // `self` is set before Resume, so the callback never sees it null.
    if (++calls == 3) self->Suspend();  // as the player does when its module ends
    changed.notify_all();
  });
  // Set after construction, while the thread is still suspended and runs no callbacks.
  self = &thread;
  // A new thread starts suspended and has made no calls.
  EXPECT_TRUE(thread.suspended());
  EXPECT_EQ(thread.calls(), 0u);
  thread.Resume();
  {
    std::unique_lock lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, kGenerousBound, [&] { return calls >= 3; }));
  }
  EXPECT_TRUE(thread.suspended());
  thread.Terminate();
  EXPECT_EQ(calls, 3) << "suspended from inside the third call, terminated while idle";
}

TEST(SXEventThread, WithoutACallbackEndsAtOnce) {
  // With no callback, Resume and then Terminate must return without a single call.
  TSXEventThread thread(nullptr);
  thread.Resume();
  thread.Terminate();
  EXPECT_EQ(thread.calls(), 0u);
}

}  // namespace
}  // namespace mizuto::audio
