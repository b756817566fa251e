/*
 * Checks that IsSoftwareRendererName flags Mesa's software rasterizer names, and leaves hardware
 * renderer strings unflagged even when they mention Mesa.
 */
#include "render/device_info.h"

#include <gtest/gtest.h>

namespace mizuto::render {
namespace {

TEST(DeviceInfoTest, MesaSoftwareRasterizersAreRecognisedAndHardwareIsNot) {
  EXPECT_TRUE(IsSoftwareRendererName("llvmpipe (LLVM 15.0.6, 256 bits)"));
  EXPECT_TRUE(IsSoftwareRendererName("softpipe"));
  EXPECT_FALSE(IsSoftwareRendererName("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
  EXPECT_FALSE(IsSoftwareRendererName("AMD Radeon RX 6600 (radeonsi, navi23)"));
}

}  // namespace
}  // namespace mizuto::render
