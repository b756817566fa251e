// TMz: the display device — which rules the board is drawn with, and the display settings.
#include "app/miz.h"

namespace mizuto::app {

namespace {

// The stored device: 0 the full rules ("HAL"), 1 the software rules ("REF"), else the driver's.
BoardView::DeviceChoice DeviceChoiceOf(int stored) {
  switch (stored) {
    case 0:
      return BoardView::DeviceChoice::kHardware;
    case 1:
      return BoardView::DeviceChoice::kSoftware;
    default:
      return BoardView::DeviceChoice::kDefault;
  }
}

}  // namespace

void TMz::ApplyDeviceChoice() {
  board_view_.ChooseDevice(DeviceChoiceOf(settings_.video.device));
  // Without its pictures the sky box cannot be had: the box stands in for it.
  persist::MenuFlags& flags = settings_.flags;
  if (!board_view_.has_sky_box() && flags[persist::MenuFlag::kSkyBox]) {
    flags[persist::MenuFlag::kSkyBox] = false;
    flags[persist::MenuFlag::kCube] = true;
  }
  if (ui::MenuItem* sky = bars_.menus().Find("SkyBox")) sky->enabled = board_view_.has_sky_box();
}

}  // namespace mizuto::app
