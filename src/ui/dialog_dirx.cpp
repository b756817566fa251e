// Display settings: every change of one choice refills the lists that depend on it.
#include "ui/dialog_dirx.h"

#include <algorithm>

#include "ui/control_button.h"
#include "ui/control_group_box.h"
#include "ui/control_label.h"

namespace mizuto::ui {

namespace {

constexpr int kWidth = 420;
constexpr int kField = 150;  // where the lists start

}  // namespace

// opened_ keeps the device list as it came in, while working_ takes every change; Accepted
// compares the two. A missing translator becomes one that returns the English text unchanged.
TDirX::TDirX(const platform::DeviceList& devices, Translator translate)
    : Form("DirX", kWidth, 292),
      opened_(devices),
      working_(devices),
      translate_(std::move(translate)) {
  if (!translate_) translate_ = [](const std::string& english) { return english; };
  SetCaption("Display Settings");
  Add<TLabel>("AdapterLabel", Rect{14, 20, 130, 20}, "Adapter :");
  adapter_ = &Add<TComboBox>("AdapterCombo", Rect{kField, 16, 256, 24});
  adapter_->on_change = [this] { ChooseAdapter(adapter_->item_index()); };
  Add<TLabel>("DeviceLabel", Rect{14, 56, 130, 20}, "Device :");
  device_ = &Add<TComboBox>("DeviceCombo", Rect{kField, 52, 256, 24});
  device_->on_change = [this] { ChooseDevice(device_->item_index()); };
  Add<TGroupBox>("ModeBox", Rect{8, 88, 404, 88}, "");
  // Both radio buttons use group 1, so checking one clears the other.
  window_ = &Add<TRadioButton>("WindowedRadio", Rect{14, 100, 260, 22}, "Use Desktop Window", 1);
  window_->on_click = [this] { ChooseWindowed(true); };
  full_screen_ =
      &Add<TRadioButton>("FullscreenRadio", Rect{14, 138, 136, 22}, "Fullscreen mode :", 1);
  full_screen_->on_click = [this] { ChooseWindowed(false); };
  mode_ = &Add<TComboBox>("ModeCombo", Rect{kField, 136, 256, 24});
  mode_->on_change = [this] { ChooseMode(mode_->item_index()); };
  Add<TLabel>("MultisampleLabel", Rect{14, 196, 130, 20}, "Multisample Type :");
  samples_ = &Add<TComboBox>("MultisampleCombo", Rect{kField, 192, 256, 24});
  samples_->on_change = [this] { ChooseSamples(samples_->item_index()); };
  Add<TMizutoButton>("OkBtn", Rect{150, 244, 126, 30}, "OK", ModalResult::kOk, ButtonGlyph::kOk);
  Add<TMizutoButton>("CancelBtn", Rect{286, 244, 126, 30}, "Cancel", ModalResult::kCancel,
                     ButtonGlyph::kCancel);
  translatable = {"DirX.AdapterLabel.Caption",     "DirX.DeviceLabel.Caption",
                  "DirX.WindowedRadio.Caption",    "DirX.FullscreenRadio.Caption",
                  "DirX.MultisampleLabel.Caption", "DirX.OkBtn.Caption",
                  "DirX.CancelBtn.Caption"};
  FillLists();
}

// True only for OK with at least one setting changed; OK with nothing changed counts as not
// accepted.
bool TDirX::Accepted() const {
  return modal_result() == ModalResult::kOk && !(working_ == opened_);
}

void TDirX::ChooseAdapter(int index) {
  // While filling_ is set, every Choose handler returns at once, so the values FillLists puts into
  // the lists are never taken as a choice. Indices outside the list are ignored.
  if (filling_ || index < 0 || index >= static_cast<int>(working_.adapters.size())) return;
  working_.current_adapter = index;
  FillLists();
}

void TDirX::ChooseDevice(int index) {
  // An empty working_ returns before adapter() or device() is used.
  if (filling_ || working_.empty()) return;
  platform::VideoAdapter& adapter = working_.adapter();
  if (index < 0 || index >= static_cast<int>(adapter.devices.size())) return;
  adapter.current_device = index;
  FillLists();
}

void TDirX::ChooseMode(int index) {
  if (filling_ || working_.empty()) return;
  platform::VideoDevice& device = working_.device();
  if (index < 0 || index >= static_cast<int>(device.modes.size())) return;
  device.current_mode = index;
  FillLists();
}

void TDirX::ChooseWindowed(bool windowed) {
  if (filling_ || working_.empty()) return;
  platform::VideoDevice& device = working_.device();
  // A device that cannot render windowed keeps its mode. FillLists disables the windowed radio
  // button for such a device.
  if (windowed && !device.can_render_windowed) return;
  device.windowed = windowed;
  FillLists();
}

// The level is stored in the windowed or the full-screen setting, whichever the device uses now.
// For example, list index 2 with levels {0, 2, 4} stores 4.
void TDirX::ChooseSamples(int list_index) {
  if (filling_ || working_.empty()) return;
  if (list_index < 0 || list_index >= static_cast<int>(working_.sample_levels.size())) return;
  platform::VideoDevice& device = working_.device();
  (device.windowed ? device.samples_windowed : device.samples_full_screen) =
      working_.sample_levels[static_cast<size_t>(list_index)];
  FillLists();
}

// Rebuilds all four lists from working_, then sets their indices and the radio buttons. Devices
// and modes come from the current adapter and device, so choosing a new adapter refreshes them
// too.
void TDirX::FillLists() {
  filling_ = true;
  std::vector<std::string> adapters, devices, modes, samples;
  for (const platform::VideoAdapter& a : working_.adapters) adapters.push_back(a.description);
  if (!working_.empty()) {
    for (const platform::VideoDevice& d : working_.adapter().devices) devices.push_back(d.type);
    for (const platform::VideoMode& m : working_.device().modes)
      modes.push_back(platform::ModeCaption(m));
  }
  for (int k : working_.sample_levels) {
    // Level 0 reads as the translated "None", and other levels read like "4 samples".
    samples.push_back(k == 0 ? translate_("None")
                             : std::to_string(k) + " " + translate_("samples"));
  }
  adapter_->SetItems(adapters);
  device_->SetItems(devices);
  mode_->SetItems(modes);
  samples_->SetItems(samples);
  if (!working_.empty()) {
    const platform::VideoDevice& device = working_.device();
    adapter_->SetItemIndex(working_.current_adapter);
    device_->SetItemIndex(working_.adapter().current_device);
    mode_->SetItemIndex(device.current_mode);
    window_->SetChecked(device.windowed);
    full_screen_->SetChecked(!device.windowed);
    const auto& levels = working_.sample_levels;
    const auto at = std::find(levels.begin(), levels.end(), working_.samples());
    // A sample setting not among the levels shows the first entry.
    samples_->SetItemIndex(at == levels.end() ? 0 : static_cast<int>(at - levels.begin()));
    window_->SetEnabled(device.can_render_windowed);
  }
  // The mode list can be used only when full-screen mode is checked.
  mode_->SetEnabled(full_screen_->checked());
  // A single level offers no choice, so the list is disabled.
  samples_->SetEnabled(samples.size() > 1);
  filling_ = false;
  Invalidate();
}

}  // namespace mizuto::ui
