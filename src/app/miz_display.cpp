// TMz: the display device — the rules the board is drawn with, the display settings, and the
// device objects made again on a new GL context.
#include <cstdio>

#include "app/miz.h"
#include "render/gl_texture.h"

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

platform::VideoChoice StoredVideo(const persist::VideoSettings& video) {
  return {video.adapter, video.device, video.mode, video.windowed, video.aliasing};
}

}  // namespace

void TMz::ApplyDeviceChoice() {
  board_view_.ChooseDevice(DeviceChoiceOf(settings_.video.device));
  high_quality_scores_ = !settings_.flags[persist::MenuFlag::kColKey];
  render::SetForce16BitTextures(settings_.flags[persist::MenuFlag::kForce16]);
  // Without its pictures the sky box cannot be had: the box stands in for it.
  persist::MenuFlags& flags = settings_.flags;
  if (!board_view_.has_sky_box() && flags[persist::MenuFlag::kSkyBox]) {
    flags[persist::MenuFlag::kSkyBox] = false;
    flags[persist::MenuFlag::kCube] = true;
  }
  if (ui::MenuItem* sky = bars_.menus().Find("SkyBox")) sky->enabled = board_view_.has_sky_box();
  // A full-screen mode chosen in an earlier session is taken again.
  const platform::DeviceList devices = DisplayDevices();
  if (!devices.empty() && (!devices.device().windowed || devices.samples() > 0)) {
    SetDisplay(devices);
  }
  VSyncOnClick();
}

platform::DeviceList TMz::DisplayDevices() const {
  platform::DeviceList devices = platform::BuildDeviceList(host_.Displays(), host_.MostSamples(),
                                                           board_view_.software_driver());
  platform::ApplyStoredChoice(devices, StoredVideo(settings_.video));
  return devices;
}

void TMz::DirectXSettings1Click() {
  if (!ready_ || closing_) return;
  const platform::DeviceList devices = DisplayDevices();
  if (devices.empty()) return;
  CheckPause();
  const std::optional<platform::DeviceList> chosen = dialogs_->ChooseDisplay(devices);
  UnCheckPause();
  // OK without a change keeps the device as it is.
  if (!chosen) return;
  SetDisplay(*chosen);
  // The device is released and made again with every object it held.
  RecreateDevice();
  settings_.video.can_render_windowed = chosen->device().can_render_windowed;
}

void TMz::SetDisplay(const platform::DeviceList& devices) {
  const platform::VideoChoice choice = platform::StoredChoiceOf(devices);
  settings_.video.adapter = choice.adapter;
  settings_.video.device = choice.device;
  settings_.video.mode = choice.mode;
  settings_.video.windowed = choice.windowed;
  settings_.video.aliasing = choice.aliasing;
  board_view_.ChooseDevice(devices.device().type == "REF" ? BoardView::DeviceChoice::kSoftware
                                                          : BoardView::DeviceChoice::kHardware);
  const bool windowed = devices.device().windowed;
  // The desktop window keeps its place for the return from full screen.
  if (!windowed && !host_.IsFullScreen()) {
    host_.GetWindowRect(&window_rect_[0], &window_rect_[1], &window_rect_[2], &window_rect_[3]);
  }
  const bool was_full_screen = host_.IsFullScreen();
  if (!host_.SetDisplay(devices.current_adapter, windowed, devices.mode(), devices.samples())) {
    // A mode the display refuses: the game goes on in a desktop window.
    settings_.video.windowed = 1;
    host_.SetDisplay(devices.current_adapter, true, devices.mode(), devices.samples());
    ShowMessage(core::MessageKind::kWarning,
                Translate("The display refused this mode: the game stays in a window."));
  }
  if (was_full_screen && !host_.IsFullScreen() && window_rect_[2] > 0) {
    host_.SetWindowRect(window_rect_[0], window_rect_[1], window_rect_[2], window_rect_[3]);
  }
  device_description_.clear();
  VSyncOnClick();
  CalcRects();
  tiles_stale_ = true;
  frames_.Request();
}

void TMz::ColKeyClick() {
  // The digits are chosen when their painter is made, at start.
  ShowMessage(core::MessageKind::kInformation,
              Translate("You need to restart Mizuto before changes are applied."));
}

void TMz::Force16Click() {
  render::SetForce16BitTextures(settings_.flags[persist::MenuFlag::kForce16]);
  RecreateDevice();
}

void TMz::ReleaseGraphics() {
  board_view_.ReleaseRenderer();
  score_painter_.reset();
  window_texture_ = render::ScreenTexture();
  window_revision_ = ~std::uint64_t{0};
  panel_texture_ = render::ScreenTexture();
  panel_revision_shown_ = ~std::uint64_t{0};
  for (render::ScreenTexture& pointer : pointer_textures_) pointer = render::ScreenTexture();
  pointer_uploaded_ = false;
  splash_texture_ = render::ScreenTexture();
  splash_revision_ = -1;
  splash_background_texture_ = render::ScreenTexture();
  bars_.ReleaseTextures();
  pictures_.ReleaseTextures();
}

void TMz::RecreateDevice() {
  ReleaseGraphics();
  std::string error;
  if (!host_.RecreateGraphics()) {
    error = host_.GraphicsError();
  } else if (host_.painter()) {
    error = board_view_.InitRenderer();
  }
  if (!error.empty()) {
    // Nothing can be drawn any more: the game ends as on a close, its files whole.
    std::fprintf(stderr, "Display device: %s\n", error.c_str());
    host_.ShowSystemMessage(platform::SystemMessageKind::kError, kApplicationTitle,
                            error + "\n\nThis program will now exit.");
    Terminate();
    return;
  }
  ++devices_created_;
  device_description_.clear();
  // A new context swaps as it was told last.
  VSyncOnClick();
  tiles_stale_ = true;
  frames_.Request();
}

}  // namespace mizuto::app
