// Menu check marks read and write the live settings, so a mark is the setting itself.
#pragma once

#include "persist/settings_values.h"
#include "ui/menu_settings.h"

namespace mizuto::app {

class SettingsFlagsBinding final : public ui::SettingsBinding {
 public:
  explicit SettingsFlagsBinding(persist::Settings& settings) : settings_(settings) {}
  bool GetBool(std::string_view key) const override;
  void SetBool(std::string_view key, bool value) override;

 private:
  persist::Settings& settings_;
};

}  // namespace mizuto::app
