// The main form's translatable menu captions as property paths, for its translator.
#pragma once

#include <string>
#include <vector>

#include "ui/menu_model.h"

namespace mizuto::ui {

struct TranslatableText {
  std::string path;     // "Mizuto.File1.Caption"
  std::string english;  // the caption as the form defines it
};

// One entry per named item of the main, editor and popup menus that is not a separator, in
// menu order, each path once. Generated content items have no name and are never listed.
std::vector<TranslatableText> MenuTranslatables(const MenuModel& menus);

}  // namespace mizuto::ui
