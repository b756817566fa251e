// Locale mapping, the single-instance lock and the shared-library loader.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/locale_language.h"
#include "platform/shared_library.h"
#include "platform/single_instance.h"

namespace mizuto::platform {
namespace {

// Each case pairs a locale name with the identifier the mapping must give. The suffixes after a
// dot or an at-sign leave the result unchanged, and a bare language such as "ru" still maps. "C",
// "POSIX" and an unknown pair fall back to 0x0409.
TEST(LocaleLanguageTest, LocaleNamesMapToWindowsLanguageIdentifiers) {
  const struct {
    const char* locale;
    uint16_t id;
  } cases[] = {
      {"en_GB.UTF-8", 0x0809}, {"en_US.UTF-8", 0x0409}, {"fr_FR.UTF-8", 0x040C},
      {"fr_CA", 0x0C0C},       {"de_AT.UTF-8@euro", 0x0C07}, {"pt_BR.UTF-8", 0x0416},
      {"pt_PT", 0x0816},       {"es_MX.UTF-8", 0x080A},  {"zh_TW.UTF-8", 0x0404},
      {"ru", 0x0419},          {"C", 0x0409},            {"POSIX", 0x0409},
      {"xx_YY", 0x0409},       {"", 0x0409},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LanguageIdFromLocaleName(c.locale), c.id) << c.locale;
  }
}

// The inner braces end both `first` and `second` before `after` is built. So `after` can own the
// lock only if destroying the holder gives it up. All three use the same folder and name.
TEST(SingleInstanceLockTest, ASecondHolderIsRefusedUntilTheFirstEnds) {
  const auto folder = std::filesystem::temp_directory_path() / "mizuto-lock-test";
  {
    SingleInstanceLock first(folder, "MizutoMutex");
    ASSERT_TRUE(first.Owned());
    SingleInstanceLock second(folder, "MizutoMutex");
    EXPECT_FALSE(second.Owned());
  }
  SingleInstanceLock after(folder, "MizutoMutex");
  EXPECT_TRUE(after.Owned());
}

// A path that cannot exist must fail with a non-empty reason and find no symbol. libm is then
// loaded by its soname, and calling the found cos at 0 shows that Find returns a callable pointer
// of the requested function type.
TEST(SharedLibraryTest, AMissingLibraryReportsWhyAndFindsNothing) {
  SharedLibrary missing("/nonexistent/libnothing.so");
  EXPECT_FALSE(missing.Loaded());
  EXPECT_FALSE(missing.Error().empty());
  EXPECT_EQ(missing.Symbol("anything"), nullptr);

  SharedLibrary libm("libm.so.6");
  ASSERT_TRUE(libm.Loaded()) << libm.Error();
  using CosFn = double(double);
  auto* cosine = libm.Find<CosFn>("cos");
  ASSERT_NE(cosine, nullptr);
  EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
}

}  // namespace
}  // namespace mizuto::platform
