// Walking the menus for their translatable captions.
#include "ui/content_menu_texts.h"

#include <set>

namespace mizuto::ui {

namespace {

// Visits an item before its children, so entries follow menu order. The set keeps the first
// occurrence of a path, so when two items share a name, the caption met first is kept.
void Collect(const MenuItem& item, std::set<std::string>& seen,
             std::vector<TranslatableText>& out) {
  if (!item.name.empty() && !item.IsSeparator() && !item.caption.empty()) {
    std::string path = "Mizuto." + item.name + ".Caption";
    if (seen.insert(path).second) out.push_back({std::move(path), item.caption});
  }
  for (int i = 0; i < item.Count(); ++i) Collect(item[i], seen, out);
}

}  // namespace

std::vector<TranslatableText> MenuTranslatables(const MenuModel& menus) {
  std::set<std::string> seen;
  std::vector<TranslatableText> out;
  // Only the items under each root are collected, never the roots themselves. Main comes before
  // editor and editor before popup, so a name in more than one menu keeps the main menu's caption.
  for (const MenuItem* root : {&menus.main(), &menus.editor(), &menus.popup()}) {
    for (int i = 0; i < root->Count(); ++i) Collect((*root)[i], seen, out);
  }
  return out;
}

}  // namespace mizuto::ui
