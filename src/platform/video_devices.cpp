/*
 * Turns display reports into the adapter, device and mode lists the video setup chooses from, and
 * converts the current choice to and from stored integers. Modes pass through UsableModes,
 * BuildDeviceList builds the lists, ApplyStoredChoice then overlays a saved choice, and
 * StoredChoiceOf reads it back for saving.
 */
#include "platform/video_devices.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

namespace mizuto::platform {

// Drops modes below 640x400, folds depths to 16 or 32 (24 becomes 32), drops the duplicates this
// makes, and sorts 32-bit modes first, each depth by width then height.
std::vector<VideoMode> UsableModes(const std::vector<VideoMode>& modes) {
  std::vector<VideoMode> out;
  for (VideoMode m : modes) {
    if (m.width < 640 || m.height < 400) continue;
    m.bits = m.bits <= 16 ? 16 : 32;
    if (std::find(out.begin(), out.end(), m) == out.end()) out.push_back(m);
  }
  std::sort(out.begin(), out.end(), [](const VideoMode& a, const VideoMode& b) {
    return std::tuple(-a.bits, a.width, a.height) < std::tuple(-b.bits, b.width, b.height);
  });
  return out;
}

// Prefers 640x480x16, else the last 640x480 entry, else index 0.
int DefaultModeIndex(const std::vector<VideoMode>& modes) {
  int last_640 = -1;
  for (int i = 0; i < static_cast<int>(modes.size()); ++i) {
    const VideoMode& m = modes[static_cast<size_t>(i)];
    if (m.width != 640 || m.height != 480) continue;
    if (m.bits == 16) return i;
    last_640 = i;
  }
  return std::max(last_640, 0);
}

std::vector<int> SampleLevels(int most_samples) {
  // Drivers keep to powers of two; another count would be rounded up unseen.
  std::vector<int> levels{0};
  // Example: 8 gives {0, 2, 4, 8}, 12 the same, 1 only {0}; the loop never goes past 16.
  for (int k = 2; k <= std::min(most_samples, 16); k *= 2) levels.push_back(k);
  return levels;
}

DeviceList BuildDeviceList(const std::vector<DisplayReport>& displays, int most_samples,
                           bool software_driver) {
  DeviceList list;
  list.sample_levels = SampleLevels(most_samples);
  for (const DisplayReport& display : displays) {
    const std::vector<VideoMode> modes = UsableModes(display.modes);
    if (modes.empty()) continue;
    VideoAdapter adapter;
    adapter.description = display.name;
    adapter.desktop = display.desktop;
    // Both devices share the modes; a software driver makes the second current.
    for (const char* type : {"HAL", "REF"}) {
      VideoDevice device;
      device.type = type;
      device.modes = modes;
      device.current_mode = DefaultModeIndex(modes);
      adapter.devices.push_back(std::move(device));
    }
    adapter.current_device = software_driver ? 1 : 0;
    list.adapters.push_back(std::move(adapter));
  }
  return list;
}

// Each stored field takes effect only when in range, else the built default stays; device and mode
// are checked against the adapter and device chosen just before, and the sample count must be one
// of sample_levels.
void ApplyStoredChoice(DeviceList& list, const VideoChoice& stored) {
  if (list.empty()) return;
  if (stored.adapter >= 0 && stored.adapter < static_cast<int>(list.adapters.size())) {
    list.current_adapter = stored.adapter;
  }
  VideoAdapter& adapter = list.adapter();
  if (stored.device >= 0 && stored.device < static_cast<int>(adapter.devices.size())) {
    adapter.current_device = stored.device;
  }
  VideoDevice& device = list.device();
  if (stored.mode >= 0 && stored.mode < static_cast<int>(device.modes.size())) {
    device.current_mode = stored.mode;
  }
  if (stored.windowed >= 0 && device.can_render_windowed) device.windowed = stored.windowed != 0;
  const auto& levels = list.sample_levels;
  if (stored.aliasing > 0 &&
      std::find(levels.begin(), levels.end(), stored.aliasing) != levels.end()) {
    (device.windowed ? device.samples_windowed : device.samples_full_screen) = stored.aliasing;
  }
}

VideoChoice StoredChoiceOf(const DeviceList& list) {
  if (list.empty()) return {};
  VideoChoice c;
  c.adapter = list.current_adapter;
  c.device = list.adapter().current_device;
  c.mode = list.device().current_mode;
  c.windowed = list.device().windowed ? 1 : 0;
  // -1 means no multisampling; ApplyStoredChoice ignores anything not above 0.
  c.aliasing = list.samples() > 0 ? list.samples() : -1;
  return c;
}

std::string ModeCaption(const VideoMode& mode) {
  char text[48];
  std::snprintf(text, sizeof text, "%d x %d x %d", mode.width, mode.height, mode.bits);
  return text;
}

}  // namespace mizuto::platform
