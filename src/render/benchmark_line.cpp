// Benchmark line text.
#include "render/benchmark_line.h"

#include <epoxy/gl.h>

#include <cstdio>

namespace mizuto::render {

namespace {

// The depth and stencil bit counts are mapped to a format tag. Any other pair, such as 32 and 8,
// gives " (no Z-Buffer)".
std::string_view DepthFormat(int depth, int stencil) {
  if (depth == 32 && stencil == 0) return " (D32)";
  if (depth == 15 && stencil == 1) return " (D15S1)";
  if (depth == 24 && stencil == 8) return " (D24S8)";
  if (depth == 24 && stencil == 0) return " (D24X8)";
  if (depth == 24 && stencil == 4) return " (D24X4S4)";
  if (depth == 16 && stencil == 0) return " (D16)";
  return " (no Z-Buffer)";
}

}  // namespace

// Example: 60 fps, 1024×768×32, depth 24 with stencil 8, 4 samples gives "60 fps (1024x768x32)
// (D24S8) (FSAA)", then the device.
std::string BenchmarkLine(int fps, const BufferFormat& format, std::string_view device) {
  char head[96];
  std::snprintf(head, sizeof(head), "%d fps (%dx%dx%d)", fps, format.width, format.height,
                format.colour_bits);
  std::string line = head;
  if (format.depth_bits > 0) line += DepthFormat(format.depth_bits, format.stencil_bits);
  // The tag is added only for 2 to 16 samples, so 1 or 32 samples add nothing.
  if (format.samples >= 2 && format.samples <= 16) line += " (FSAA)";
  if (!device.empty()) line.append(" ").append(device);
  return line;
}

std::string CurrentDeviceDescription() {
  // glGetString gives null when it fails; an empty string is returned then.
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name ? std::string(name) : std::string();
}

}  // namespace mizuto::render
