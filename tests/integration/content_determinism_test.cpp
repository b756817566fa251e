// The generator's promise: two runs write the same files, byte for byte.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "generator/icon_step.h"
#include "integration/content_generated.h"
#include "platform/atomic_file.h"

namespace mizuto::testing {
namespace {

// Maps each regular file under root to its bytes, keyed by its path relative to root. Two runs in
// different scratch folders therefore share keys, and the sorted map makes the comparison
// independent of the directory iteration order.
std::map<std::string, std::string> Tree(const std::filesystem::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::string bytes;
    EXPECT_TRUE(platform::ReadWholeFile(entry.path(), bytes)) << entry.path();
    files[std::filesystem::relative(entry.path(), root).string()] = std::move(bytes);
  }
  return files;
}

TEST(ContentGenerator, TwoRunsWriteTheSameBytes) {
  ScratchFolder first("determinism"), second("determinism");
  ASSERT_EQ(RunGenerator(first.path()), 0);
  ASSERT_EQ(RunGenerator(second.path()), 0);
  const auto a = Tree(first.path()), b = Tree(second.path());
  // More than 50 files keeps two nearly empty trees from passing as equal.
  EXPECT_GT(a.size(), 50u);
  // The desktop's icons come from the same run and must keep the same promise.
  for (const int size : generator::kIconSizes)
    EXPECT_TRUE(a.contains(generator::IconPath(size).string())) << size;
  // Equal counts plus every name of a being found in b means both runs wrote exactly the same set
  // of names.
  ASSERT_EQ(a.size(), b.size());
  for (const auto& [name, bytes] : a) {
    const auto other = b.find(name);
    ASSERT_NE(other, b.end()) << name;
    EXPECT_TRUE(other->second == bytes) << name << " differs between runs";
  }
}

TEST(ContentGenerator, RefusesAnUnknownStep) {
  ScratchFolder folder("steps");
  // An unknown step name must give exit status 2, and the untouched empty folder shows the
  // generator refused before writing anything.
  EXPECT_EQ(RunGenerator(folder.path(), "no-such-step"), 2);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
}  // namespace mizuto::testing
