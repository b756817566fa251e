/*
 * Checks the line that reports a frame rate, a buffer format and a device name. A 12-bit depth
 * buffer is reported as no Z-buffer, a zero depth adds no depth part, and multisampling adds FSAA.
 */
#include "render/benchmark_line.h"

#include <gtest/gtest.h>

namespace mizuto::render {
namespace {

TEST(BenchmarkLineTest, NamesRateBufferDepthMultisamplingAndDevice) {
  const struct {
    BufferFormat format;
    const char* expected;
  } cases[] = {
      {{1024, 768, 32, 24, 8, 0}, "83 fps (1024x768x32) (D24S8) llvmpipe"},
      {{800, 600, 16, 16, 0, 4}, "83 fps (800x600x16) (D16) (FSAA) llvmpipe"},
      {{800, 600, 32, 0, 0, 0}, "83 fps (800x600x32) llvmpipe"},
      {{800, 600, 32, 12, 0, 0}, "83 fps (800x600x32) (no Z-Buffer) llvmpipe"},
  };
  for (const auto& c : cases) EXPECT_EQ(BenchmarkLine(83, c.format, "llvmpipe"), c.expected);
}

}  // namespace
}  // namespace mizuto::render
