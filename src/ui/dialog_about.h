// The About window: title, version, credits and the eight games, closed by "OK".
#pragma once

#include "ui/form.h"

namespace mizuto::ui {

inline constexpr const char* kAboutTitle = "Mizuto Devozidu";
inline constexpr const char* kAboutVersion = "20.00";

class TAboutForm : public Form {
 public:
  TAboutForm();
};

}  // namespace mizuto::ui
