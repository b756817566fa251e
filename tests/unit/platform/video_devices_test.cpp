// The display devices the settings offer, built from what the displays report.
#include "platform/video_devices.h"

#include <gtest/gtest.h>

namespace mizuto::platform {
namespace {

// Each test display reports 1920 x 1080 x 32 as its current mode; only its name and mode list
// vary.
DisplayReport Screen(std::string name, std::vector<VideoMode> modes) {
  return {std::move(name), {1920, 1080, 32}, std::move(modes)};
}

// From this input the 24-bit mode and the modes smaller than 640 x 400 are dropped. The 32-bit
// modes come out by increasing size, ahead of the 16-bit one.
TEST(VideoDevicesTest, ModesAreFilteredOncePerSizeAndDepthAndSortedDeepestFirst) {
  const std::vector<VideoMode> modes = UsableModes({{1024, 768, 32},
                                                    {640, 480, 16},
                                                    {320, 240, 32},
                                                    {1024, 768, 24},
                                                    {800, 600, 32},
                                                    {640, 480, 32},
                                                    {640, 350, 32}});
  const std::vector<VideoMode> expected = {
      {640, 480, 32}, {800, 600, 32}, {1024, 768, 32}, {640, 480, 16}};
  EXPECT_EQ(modes, expected);
  // In the first list the 640 x 480 x 16 mode is chosen, at index 3. In the second list, with no
  // 16-bit mode, index 0 is chosen, which after sorting is 640 x 480 x 32.
  EXPECT_EQ(DefaultModeIndex(modes), 3) << "the first 640 x 480 mode in 16 bits";
  EXPECT_EQ(DefaultModeIndex(UsableModes({{800, 600, 32}, {640, 480, 32}})), 0);
  EXPECT_EQ(ModeCaption({1024, 768, 32}), "1024 x 768 x 32");
}

TEST(VideoDevicesTest, EveryUsableDisplayIsAnAdapterWithBothDevices) {
  // Tiny offers only 320 x 200, so it is not an adapter and Right moves to index 1. The 8 yields
  // sample levels 0, 2, 4 and 8.
  const DeviceList list =
      BuildDeviceList({Screen("Left", {{1920, 1080, 32}}), Screen("Tiny", {{320, 200, 32}}),
                       Screen("Right", {{1280, 1024, 32}, {640, 480, 32}})},
                      8, /*software_driver=*/false);
  ASSERT_EQ(list.adapters.size(), 2u) << "a display with no mode of 640 x 400 is left out";
  EXPECT_EQ(list.adapters[1].description, "Right");
  // adapter() and device() return the current adapter and its current device. Each adapter here
  // gets two devices, and the current one is a windowed HAL device. The software-driver flag, set
  // in the next check, makes it REF.
  EXPECT_EQ(list.adapter().devices.size(), 2u);
  EXPECT_EQ(list.device().type, "HAL");
  EXPECT_TRUE(list.device().windowed);
  EXPECT_EQ(list.sample_levels, (std::vector<int>{0, 2, 4, 8}));
  EXPECT_EQ(BuildDeviceList({Screen("Soft", {{800, 600, 32}})}, 0, true).device().type, "REF");
  // When no display has a usable mode, the device list is empty.
  EXPECT_TRUE(BuildDeviceList({Screen("Tiny", {{320, 200, 32}})}, 4, false).empty());
}

// A stored choice holds the adapter, device, mode, a windowed value and samples. An index beyond
// the lists or below zero ends up at 0, 3 samples are not offered and become 0, and 2 samples
// survive even with negative indices.
TEST(VideoDevicesTest, StoredChoicesFromAnotherMachineFallBackToTheDefaults) {
  const std::vector<DisplayReport> displays = {Screen("One", {{1024, 768, 32}, {800, 600, 32}})};
  struct Case {
    VideoChoice stored;
    int adapter, device, mode;
    bool windowed;
    int samples;
  } cases[] = {
      {{0, 1, 1, 0, 4}, 0, 1, 1, false, 4},
      {{5, 7, 9, -1, 3}, 0, 0, 0, true, 0},  // indices beyond the lists, 3 samples not offered
      {{-1, -1, -1, 1, 2}, 0, 0, 0, true, 2},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh list, so a choice applied in one case cannot carry into the next.
    DeviceList list = BuildDeviceList(displays, 4, false);
    ApplyStoredChoice(list, c.stored);
    EXPECT_EQ(list.current_adapter, c.adapter);
    EXPECT_EQ(list.adapter().current_device, c.device);
    EXPECT_EQ(list.device().current_mode, c.mode);
    EXPECT_EQ(list.device().windowed, c.windowed);
    EXPECT_EQ(list.samples(), c.samples);
  }
  DeviceList list = BuildDeviceList(displays, 4, false);
  ApplyStoredChoice(list, {0, 1, 1, 0, 4});
  // A valid choice read back with StoredChoiceOf equals what was applied, so it survives a save
  // and reload unchanged.
  EXPECT_EQ(StoredChoiceOf(list), (VideoChoice{0, 1, 1, 0, 4}));
}

}  // namespace
}  // namespace mizuto::platform
