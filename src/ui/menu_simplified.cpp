// The fixed list of entries "Simplified Menu" takes out, separators included.
#include "ui/menu_simplified.h"

#include <algorithm>

namespace mizuto::ui {

namespace {

// Entries by component name; "+" after a name also takes the separator that follows it, so
// that no two separators meet once the entries are gone.
constexpr const char* kHidden[] = {
    "Vertical+",    "CoolMouse",     "CoolStatus",   "ShowMenu",      "ToolbarLayout1+",
    "SetMainFont1", "ShowCaption",   "Toolbar1",     "ShowHallFame",  "ShowTitle+",
    "ShowTime",     "Moves",         "ShowNext+",    "OldHOF",        "SetVolume",
    "HideMoves",    "TexturedTiles", "AntiAlias",    "Ombres",        "Animations3D",
    "Platform",     "Progressive",   "AnimateChain", "AnimateClicks", "HashiraSpeed1",
    "Winnable",     "Shuffable",     "EnableHall",   "DateFormat1",   "GoCheckPause",
    "StartupGame",  "StartMusic",    "EnableMOD",
};

template <typename Model, typename Visit>
void ForEachHidden(Model& menus, Visit visit) {
  for (std::string_view entry : kHidden) {
    const bool with_separator = entry.back() == '+';
    if (with_separator) entry.remove_suffix(1);
    auto* item = menus.main().Find(entry);
    if (item == nullptr) continue;
    visit(item);
    MenuItem* parent = item->parent();
    const int next = item->Index() + 1;
    if (with_separator && parent != nullptr && next < parent->Count() &&
        (*parent)[next].IsSeparator()) {
      visit(&(*parent)[next]);
    }
  }
}

}  // namespace

void SetTextStyle(MenuModel& menus, bool simplified) {
  ForEachHidden(menus, [simplified](MenuItem* item) { item->simplified_hidden = simplified; });
}

std::vector<const MenuItem*> SimplifiedMenuItems(const MenuModel& menus) {
  std::vector<const MenuItem*> items;
  ForEachHidden(menus, [&items](const MenuItem* item) { items.push_back(item); });
  return items;
}

}  // namespace mizuto::ui
