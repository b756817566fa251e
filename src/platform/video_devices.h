// The display devices offered by the display settings: each display is an adapter, each adapter
// has a device with the full rules ("HAL") and one with the software rules ("REF"), each device
// the display's full-screen modes, a desktop window and the multisampling levels of the driver.
#pragma once

#include <string>
#include <vector>

namespace mizuto::platform {

struct VideoMode {
  int width = 0;
  int height = 0;
  int bits = 32;  // 16, or 32 for 24- and 32-bit formats
  bool operator==(const VideoMode&) const = default;
};

struct VideoDevice {
  std::string type;  // "HAL" or "REF"
  bool can_render_windowed = true;
  bool windowed = true;
  std::vector<VideoMode> modes;
  int current_mode = 0;
  int samples_windowed = 0;  // 0: none
  int samples_full_screen = 0;
  bool operator==(const VideoDevice&) const = default;
};

struct VideoAdapter {
  std::string description;
  VideoMode desktop;
  std::vector<VideoDevice> devices;
  int current_device = 0;
  bool operator==(const VideoAdapter&) const = default;
};

// What the system reports of one display.
struct DisplayReport {
  std::string name;
  VideoMode desktop;
  std::vector<VideoMode> modes;  // every mode, refresh rates ignored
};

// The stored choices (-1: none).
struct VideoChoice {
  int adapter = -1;
  int device = -1;
  int mode = -1;
  int windowed = -1;
  int aliasing = -1;
  bool operator==(const VideoChoice&) const = default;
};

struct DeviceList {
  std::vector<VideoAdapter> adapters;
  int current_adapter = 0;
  // The multisampling levels the driver takes: 0, then 2, 4, 8, 16 up to its most.
  std::vector<int> sample_levels{0};

  bool empty() const { return adapters.empty(); }
  const VideoAdapter& adapter() const { return adapters[static_cast<size_t>(current_adapter)]; }
  VideoAdapter& adapter() { return adapters[static_cast<size_t>(current_adapter)]; }
  const VideoDevice& device() const {
    return adapter().devices[static_cast<size_t>(adapter().current_device)];
  }
  VideoDevice& device() { return adapter().devices[static_cast<size_t>(adapter().current_device)]; }
  const VideoMode& mode() const {
    return device().modes[static_cast<size_t>(device().current_mode)];
  }
  // The multisampling of the device as it will run (windowed or full screen).
  int samples() const {
    return device().windowed ? device().samples_windowed : device().samples_full_screen;
  }
  bool operator==(const DeviceList&) const = default;
};

// Modes of 640 x 400 and up, one per size and depth, the deeper first, then by width and height.
std::vector<VideoMode> UsableModes(const std::vector<VideoMode>& modes);
// The first 640 x 480 mode in 16 bits, else the last 640 x 480 mode, else the first mode.
int DefaultModeIndex(const std::vector<VideoMode>& modes);
// 0, and 2, 4, 8, 16 up to the driver's most samples.
std::vector<int> SampleLevels(int most_samples);

// Displays without a usable mode are left out; a software driver starts on "REF".
DeviceList BuildDeviceList(const std::vector<DisplayReport>& displays, int most_samples,
                           bool software_driver);
// Stored indices outside the lists keep the defaults; a stored multisampling goes to the slot of
// the resulting windowed flag, when the driver takes it.
void ApplyStoredChoice(DeviceList& list, const VideoChoice& stored);
VideoChoice StoredChoiceOf(const DeviceList& list);

// "%d x %d x %d" of the full-screen mode list.
std::string ModeCaption(const VideoMode& mode);

}  // namespace mizuto::platform
