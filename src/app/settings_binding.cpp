// Marks bound by settings key; a key the settings do not know reads as unticked.
#include "app/settings_binding.h"

namespace mizuto::app {

bool SettingsFlagsBinding::GetBool(std::string_view key) const {
  const auto flag = persist::FlagOfKey(key);
  return flag ? settings_.flags[*flag] : false;
}

void SettingsFlagsBinding::SetBool(std::string_view key, bool value) {
  if (const auto flag = persist::FlagOfKey(key)) settings_.flags[*flag] = value;
}

}  // namespace mizuto::app
