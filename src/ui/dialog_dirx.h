// TDirX: the display settings — display, device, full-screen mode or desktop window, and
// multisampling — chosen on working values that OK hands back only when they differ.
#pragma once

#include "platform/video_devices.h"
#include "ui/bar_text.h"
#include "ui/control_combo_box.h"
#include "ui/control_radio_button.h"
#include "ui/form.h"

namespace mizuto::ui {

class TDirX : public Form {
 public:
  // translate turns the list's own words ("None", "samples") into the player's language.
  explicit TDirX(const platform::DeviceList& devices, Translator translate = {});

  // The working values as the lists and buttons left them.
  const platform::DeviceList& chosen() const { return working_; }
  // OK with something changed; OK without a change counts as Cancel.
  bool Accepted() const;

  // The choices as the player makes them (each refills the lists).
  void ChooseAdapter(int index);
  void ChooseDevice(int index);
  void ChooseMode(int index);
  void ChooseWindowed(bool windowed);
  void ChooseSamples(int list_index);

  TComboBox& adapter_box() const { return *adapter_; }
  TComboBox& device_box() const { return *device_; }
  TComboBox& mode_box() const { return *mode_; }
  TComboBox& samples_box() const { return *samples_; }
  TRadioButton& window_button() const { return *window_; }
  TRadioButton& full_screen_button() const { return *full_screen_; }

 private:
  void FillLists();

  platform::DeviceList opened_;
  platform::DeviceList working_;
  TComboBox* adapter_ = nullptr;
  TComboBox* device_ = nullptr;
  TComboBox* mode_ = nullptr;
  TComboBox* samples_ = nullptr;
  TRadioButton* window_ = nullptr;
  TRadioButton* full_screen_ = nullptr;
  bool filling_ = false;
  Translator translate_;
};

}  // namespace mizuto::ui
