// The "Show Benchmark" line over the board: frame rate, back buffer, depth buffer, device.
#pragma once

#include <string>
#include <string_view>

namespace mizuto::render {

struct BufferFormat {
  int width = 0;
  int height = 0;
  int colour_bits = 32;  // 24 for plain RGB, 16 for the 16-bit formats, else 32
  int depth_bits = 24;   // 0 without a depth buffer
  int stencil_bits = 8;
  int samples = 0;  // multisampling, 2 to 16 when on
};

// "%d fps (%dx%dx%d)", then the depth format (" (D24S8)" ...), " (FSAA)" when multisampling,
// then " " and the device description.
std::string BenchmarkLine(int fps, const BufferFormat& format, std::string_view device);

// The description of the current GL context's renderer; needs one.
std::string CurrentDeviceDescription();

}  // namespace mizuto::render
