// The module library through the interface the player loads at run time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>

#include "audio/mod_library.h"
#include "unit/audio/mod_test_module.h"

namespace mizuto::audio {
namespace {

using testing::Bytes;
using testing::TinyModule;

// Bytes in one second of output at 44100 frames a second and four bytes a frame, the stereo 16-bit
// format these byte counts are measured in.
constexpr std::size_t kSecond = 44100 * 4;

// Loudest absolute sample; widening to int before std::abs turns -32768 into 32768 without
// overflow.
int Peak(const std::vector<std::int16_t>& samples) {
  int peak = 0;
  for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

class ModLibraryTest : public ::testing::Test {
 protected:
  // Every test needs the library, so a failed load stops the test here with the library's own
  // error text.
  void SetUp() override { ASSERT_TRUE(lib_.loaded()) << lib_.error(); }

  // Renders until the library reports the end or `limit` bytes; the bytes rendered.
  std::size_t RenderUntilEnd(std::size_t limit, std::size_t chunk = kSecond / 10) {
    // Reads in tenth-of-a-second chunks of 17640 bytes and takes a zero return as the end; when
    // `limit` is a whole number of chunks, as 5 × kSecond is, the total cannot pass it.
    std::vector<std::uint8_t> buffer(chunk);
    std::size_t total = 0;
    while (total < limit) {
      const std::size_t n = lib_.Render(buffer.data(), buffer.size());
      if (n == 0) break;
      total += n;
    }
    return total;
  }

  // Built anew for every test, since gtest creates a fresh fixture for each one.
  ModLibrary lib_{testing::ModLibraryPath()};
};

TEST_F(ModLibraryTest, RendersAudibleSoundForAModule) {
  const Bytes module = TinyModule(4);
  ASSERT_TRUE(lib_.Load(module.data(), module.size()));
  // 44100 values of 16 bits are 88200 bytes, half a second of stereo frames; Render counts bytes,
  // hence the doubling below.
  std::vector<std::int16_t> samples(kSecond / 2 / 2);
  EXPECT_EQ(lib_.Render(samples.data(), samples.size() * 2), samples.size() * 2);
  EXPECT_GT(Peak(samples), 1000);
}

TEST_F(ModLibraryTest, RefusesDamagedModulesAndThenRendersNothing) {
  const Bytes good = TinyModule(4);
  Bytes bad_tag_and_orders = good;
  // Bytes 950 to 1083 follow the title and the 31 sample headers (20 + 31 × 30 = 950) and cover
  // the song length, the restart byte, the order list and the tag.
  for (std::size_t i = 950; i < testing::kModHeaderBytes; ++i) bad_tag_and_orders.at(i) = 0xEE;
  Bytes noise(good.size());
  // A fixed seed makes the noise, and so the test, the same on every run.
  std::mt19937 random(7);
  for (auto& byte : noise) byte = static_cast<std::uint8_t>(random());
  // The cuts land in the title (10 bytes), among the sample headers (600 of 950) and 300 bytes
  // into the 1024-byte pattern.
  const struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"a few bytes", Bytes(good.begin(), good.begin() + 10)},
      {"cut in the sample headers", Bytes(good.begin(), good.begin() + 600)},
      {"cut in the pattern", Bytes(good.begin(), good.begin() + testing::kModHeaderBytes + 300)},
      {"orders and tag overwritten", bad_tag_and_orders},
      {"noise", noise},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A good module goes in first, so the refused load is also checked to drop what was loaded
    // before it.
    ASSERT_TRUE(lib_.Load(good.data(), good.size()));
    EXPECT_FALSE(lib_.Load(c.bytes.data(), c.bytes.size()));
    std::uint8_t buffer[64];
    EXPECT_EQ(lib_.Render(buffer, sizeof buffer), 0u) << "the refused load unloads the old one";
  }
}

TEST_F(ModLibraryTest, RendersWholeFramesAndNeverPastTheSize) {
  const Bytes module = TinyModule(4);
  // With four-byte frames the count rounds down to whole frames: 4003 gives 4000, while 3 or 1
  // gives nothing.
  const struct {
    std::size_t size;
    std::size_t rendered;
  } cases[] = {{4003, 4000}, {4, 4}, {3, 0}, {1, 0}, {0, 0}, {88200, 88200}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    // Reloaded for each case, so every render starts at the beginning of the module.
    ASSERT_TRUE(lib_.Load(module.data(), module.size()));
    // The 16 bytes of 0xA5 past the size are a sentinel: the check below catches any write past
    // the size and any leftover bytes of a partial frame.
    std::vector<std::uint8_t> buffer(c.size + 16, 0xA5);
    EXPECT_EQ(lib_.Render(buffer.data(), c.size), c.rendered);
    EXPECT_TRUE(std::all_of(buffer.begin() + static_cast<std::ptrdiff_t>(c.rendered), buffer.end(),
                            [](std::uint8_t b) { return b == 0xA5; }));
  }
}

TEST_F(ModLibraryTest, RendersNothingWithoutAModule) {
  std::uint8_t buffer[256];
  std::fill(std::begin(buffer), std::end(buffer), 0xA5);
  // With nothing ever loaded, and again after Unload, the render returns 0 and the sentinel bytes
  // stay untouched.
  EXPECT_EQ(lib_.Render(buffer, sizeof buffer), 0u);
  const Bytes module = TinyModule(4);
  ASSERT_TRUE(lib_.Load(module.data(), module.size()));
  lib_.Unload();
  EXPECT_EQ(lib_.Render(buffer, sizeof buffer), 0u);
  EXPECT_TRUE(std::all_of(std::begin(buffer), std::end(buffer), [](auto b) { return b == 0xA5; }));
}

TEST_F(ModLibraryTest, WithoutTheLoopFlagAModuleEndsAfterOnePass) {
  const Bytes module = TinyModule(4);  // 480 ms
  ASSERT_TRUE(lib_.Load(module.data(), module.size()));
  lib_.SetFlags(0);
  // One pass is 4 rows × 120 ms = 480 ms, or 84672 bytes; the bounds of 82908 and 88200 bytes
  // allow a little on either side.
  const std::size_t total = RenderUntilEnd(10 * kSecond);
  EXPECT_GE(total, kSecond * 47 / 100);
  EXPECT_LE(total, kSecond * 50 / 100);
}

TEST_F(ModLibraryTest, WithTheLoopFlagAModulePlaysOnAndFinishesItsPassWhenTheFlagGoes) {
  const Bytes module = TinyModule(4);
  ASSERT_TRUE(lib_.Load(module.data(), module.size()));
  lib_.SetFlags(MPP_FLAG_LOOP);
  // While looping, no render returns zero, so all of 5 × kSecond comes back.
  EXPECT_EQ(RenderUntilEnd(5 * kSecond), 5 * kSecond) << "ten passes and still going";
  lib_.SetFlags(0);
  const std::size_t rest = RenderUntilEnd(10 * kSecond);
  EXPECT_GT(rest, 0u);
  // kSecond / 2 is 88200 bytes, a little more than one 84672-byte pass.
  EXPECT_LE(rest, kSecond / 2) << "at most the rest of the pass under way";
}

TEST_F(ModLibraryTest, KeepsEveryFlagItIsGiven) {
  // No module is loaded and the flags are kept anyway; the second check passes only if the loop
  // flag's bits inside 0x3DA are exactly 0x10.
  lib_.SetFlags(0x3DA);
  EXPECT_EQ(lib_.GetFlags(), 0x3DAu);
  lib_.SetFlags(0x3DA & ~MPP_FLAG_LOOP);
  EXPECT_EQ(lib_.GetFlags(), 0x3CAu);
}

TEST_F(ModLibraryTest, OutputFormats) {
  const struct {
    int rate, channels, bits;
    bool accepted;
    // Bytes per frame, channels × bits / 8; it is 0 for refused formats, which never render.
    std::size_t frame;
  } cases[] = {
      {44100, 2, 16, true, 4}, {22050, 1, 16, true, 2}, {48000, 2, 8, true, 2},
      {8000, 1, 8, true, 1},   {4000, 2, 16, false, 0}, {44100, 3, 16, false, 0},
      {44100, 2, 24, false, 0}, {96000, 2, 16, false, 0},
  };
  const Bytes module = TinyModule(4);
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.rate << " Hz " << c.channels << " ch " << c.bits);
    // Each case starts from the same accepted format, so a refused case leaves a known format
    // behind.
    ASSERT_TRUE(lib_.SetOutputFormat(44100, 2, 16));
    EXPECT_EQ(lib_.SetOutputFormat(c.rate, c.channels, c.bits), c.accepted);
    if (!c.accepted) continue;
    ASSERT_TRUE(lib_.Load(module.data(), module.size()));
    std::vector<std::uint8_t> buffer(8001);
    const std::size_t n = lib_.Render(buffer.data(), buffer.size());
    // Of 8001 bytes, two- and four-byte frames give 8000, and the one-byte frame of 8-bit mono
    // gives all 8001.
    EXPECT_EQ(n, buffer.size() / c.frame * c.frame);
    if (c.bits == 8) {
      // Unsigned: silence is 0x80, so the wave swings on both sides of it and stays near it
      // (signed samples would sit near 0x00 and 0xFF). Only the first quarter: the short module
      // may end in the buffer, and libxmp pads what follows with zero bytes.
      const auto quarter = buffer.begin() + static_cast<std::ptrdiff_t>(n / 4);
      const auto [low, high] = std::minmax_element(buffer.begin(), quarter);
      EXPECT_LT(*low, 0x80);
      EXPECT_GT(*high, 0x80);
      EXPECT_GT(*low, 0x40);
      EXPECT_LT(*high, 0xC0);
    }
  }
}

TEST_F(ModLibraryTest, AnswersItsOwnIdentitiesOnly) {
  MppModApi* api = nullptr;
  MppGetModApiFunction get = nullptr;
  {
    platform::SharedLibrary so(testing::ModLibraryPath());
    get = so.Find<int(MppModApi**)>("MPP_GetModAPI");
    ASSERT_NE(get, nullptr);
    // Getting the interface hands back one reference.
    ASSERT_EQ(get(&api), MPP_OK);
    void* same = nullptr;
    EXPECT_EQ(api->vtbl->QueryInterface(api, &kMppIidModApi, &same), MPP_OK);
    EXPECT_EQ(same, api);
    const MppGuid base{};
    EXPECT_EQ(api->vtbl->QueryInterface(api, &base, &same), MPP_OK);
    MppGuid other = kMppIidModApi;
    // Flipping one bit makes an identity next to the library's own, and it must still be refused.
    other.data1 ^= 1;
    // Set to non-null first, so the check below proves that the refusal writes null.
    void* none = api;
    EXPECT_EQ(api->vtbl->QueryInterface(api, &other, &none), MPP_E_NOINTERFACE);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(api->vtbl->AddRef(api), 4u);  // one from the start, two from QueryInterface
    // Three releases count down 3, 2 and 1; the fourth drops the last reference.
    for (std::uint32_t left = 3; left > 0; --left) EXPECT_EQ(api->vtbl->Release(api), left);
    EXPECT_EQ(api->vtbl->Release(api), 0u);
  }
}

TEST(ModLibraryMissing, EveryOperationDoesNothing) {
  const struct {
    const char* name;
    std::string path;
  } cases[] = {
      {"no file", "/nonexistent/libmppsdk.so"},
      // A real shared library, but another one: the program's archive library.
      {"no entry point", std::filesystem::path(testing::ModLibraryPath()).parent_path() /
                             "libpdrawex.so"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The constructor alone finds the failure; after it every call fails or does nothing, and the
    // flags stay 0 even after SetFlags.
    ModLibrary lib(c.path);
    EXPECT_FALSE(lib.loaded());
    EXPECT_FALSE(lib.error().empty());
    const Bytes module = TinyModule(4);
    EXPECT_FALSE(lib.Load(module.data(), module.size()));
    EXPECT_FALSE(lib.SetOutputFormat(44100, 2, 16));
    lib.SetFlags(MPP_FLAG_LOOP);
    EXPECT_EQ(lib.GetFlags(), 0u);
    std::uint8_t buffer[16] = {};
    EXPECT_EQ(lib.Render(buffer, sizeof buffer), 0u);
    lib.Unload();
  }
}

}  // namespace
}  // namespace mizuto::audio
