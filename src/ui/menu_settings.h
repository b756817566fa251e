// The link between menu check marks and the Boolean settings they stand for.
#pragma once

#include <string_view>

namespace mizuto::ui {

// Implemented by the owner of the settings so that a bound item's mark is the live value:
// reading a mark asks here, ticking an item writes here.
class SettingsBinding {
 public:
  virtual ~SettingsBinding() = default;
  virtual bool GetBool(std::string_view key) const = 0;
  virtual void SetBool(std::string_view key, bool value) = 0;
};

}  // namespace mizuto::ui
