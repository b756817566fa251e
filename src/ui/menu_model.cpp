// Check marks through the settings binding, radio groups, lookups and content lists.
#include "ui/menu_model.h"

#include <cassert>
#include <set>
#include <utility>

#include "ui/menu_editor.h"
#include "ui/menu_main.h"
#include "ui/menu_popup.h"

namespace mizuto::ui {

namespace {

const char* ContentName(ContentMenu menu) {
  switch (menu) {
    case ContentMenu::kTheme:
      return "Theme1";
    case ContentMenu::kBackground:
      return "Background1";
    case ContentMenu::kTileset:
      return "Tileset1";
    case ContentMenu::kSmallTileset:
      return "SmallTileset1";
    case ContentMenu::kLayout:
      return "Layout1";
    case ContentMenu::kMusic:
      return "Music1";
    case ContentMenu::kLanguage:
      return "Language1";
    case ContentMenu::kSoundEffects:
      return "SoundEffects1";
    case ContentMenu::kWindowBackground:
      return "WindowBackground1";
  }
  return "";
}

// Walks depth-first, parent before children, so keys come out in menu order. Inverted items are
// skipped, so a key bound only through inverted items is never listed. The set keeps the first
// item met for each key, and that item's own mark becomes the default.
void CollectBound(const MenuItem& item, std::set<std::string>& seen,
                  std::vector<BoundSetting>& out) {
  if (!item.setting.empty() && !item.setting_inverted && seen.insert(item.setting).second) {
    out.push_back({item.setting, item.name, item.checked});
  }
  for (int i = 0; i < item.Count(); ++i) CollectBound(item[i], seen, out);
}

}  // namespace

MenuModel::MenuModel() {
  BuildMainMenu(main_);
  BuildEditorMenu(editor_);
  BuildPopupMenu(popup_);
}

// With no binding, or for an unbound item, the item's stored mark is used. Otherwise the live
// value is XORed with the inversion: an inverted item whose key is true shows unchecked.
bool MenuModel::Checked(const MenuItem& item) const {
  if (item.setting.empty() || settings_ == nullptr) return item.checked;
  return settings_->GetBool(item.setting) != item.setting_inverted;
}

void MenuModel::SetChecked(MenuItem& item, bool checked) {
  // Only setting a radio mark clears siblings. Clearing never recurses further, because the inner
  // calls pass false.
  if (checked && item.radio && item.parent() != nullptr) {
    MenuItem& parent = *item.parent();
    for (int i = 0; i < parent.Count(); ++i) {
      MenuItem& other = parent[i];
      // Two items on one key (DD/MM/YY and MM/DD/YY) are settled by the write below.
      if (&other == &item || !other.radio || other.group_index != item.group_index) continue;
      // A sibling on the same key must not be cleared here, or its write of false could overwrite
      // the key after the item's own write.
      if (settings_ != nullptr && !other.setting.empty() && other.setting == item.setting) {
        continue;
      }
      SetChecked(other, false);
    }
  }
  // The stored mark is updated even when a binding exists, so it is still right if the binding is
  // later removed.
  item.checked = checked;
  if (!item.setting.empty() && settings_ != nullptr) {
    settings_->SetBool(item.setting, checked != item.setting_inverted);
  }
}

bool MenuModel::Click(MenuItem& item) {
  if (!Actionable(item)) return false;
  // A radio item is always set, so clicking an already checked radio leaves it checked. Any other
  // auto-tick item flips its live mark, not its stored one.
  if (item.auto_tick) SetChecked(item, item.radio ? true : !Checked(item));
  return true;
}

bool MenuModel::Actionable(const MenuItem& item) {
  // Separators and submenu openers never act, even if they carry a command or auto-tick.
  return item.enabled && !item.IsSeparator() && !item.HasItems() &&
         (!item.command.empty() || item.auto_tick);
}

MenuItem* MenuModel::Find(std::string_view name) {
  // The non-const lookup reuses the const one, so the search order is written once.
  return const_cast<MenuItem*>(std::as_const(*this).Find(name));
}

const MenuItem* MenuModel::Find(std::string_view name) const {
  // Menus are searched main, then editor, then popup, and the first match wins.
  for (const MenuItem* menu : {&main_, &editor_, &popup_}) {
    if (const MenuItem* found = menu->Find(name)) return found;
  }
  return nullptr;
}

MenuItem& MenuModel::Item(std::string_view name) {
  MenuItem* item = Find(name);
  assert(item != nullptr && "menu item name not defined");
  return *item;
}

MenuItem& MenuModel::Content(ContentMenu menu) {
  return Item(ContentName(menu));
}

const char* MenuModel::ContentCommand(ContentMenu menu) {
  switch (menu) {
    case ContentMenu::kTheme:
      return "LoadThemeClick";
    case ContentMenu::kBackground:
      return "LoadBackgroundClick";
    case ContentMenu::kTileset:
      return "LoadTilesetClick";
    case ContentMenu::kSmallTileset:
      return "LoadSmallTilesetClick";
    case ContentMenu::kLayout:
      return "LoadLayoutClick";
    case ContentMenu::kMusic:
      return "LoadMidiClick";
    case ContentMenu::kLanguage:
      return "LoadLanguageClick";
    case ContentMenu::kSoundEffects:
      return "SoundEffectsClick";
    case ContentMenu::kWindowBackground:
      return "LoadSkinClick";
  }
  return "";
}

void MenuModel::SetContentList(ContentMenu menu, const std::vector<std::string>& captions) {
  MenuItem& parent = Content(menu);
  // Drops the list generated last time and keeps the menu's own fixed items.
  parent.Truncate(parent.fixed_count);
  int position = 0;
  for (const std::string& caption : captions) {
    // Positions count separators too: captions {"a", "-", "b"} get tags 1, 2 and 3.
    ++position;
    // Generated items carry no component name: file names are never translated.
    MenuItem& item = parent.Add("", caption, caption == "-" ? "" : ContentCommand(menu));
    item.tag = position;
    if (caption == "-") continue;
    item.radio = true;
    item.group_index = 1;
  }
}

std::vector<MenuItem*> MenuModel::ContentItems(ContentMenu menu) {
  MenuItem& parent = Content(menu);
  std::vector<MenuItem*> items;
  for (int i = parent.fixed_count; i < parent.Count(); ++i) items.push_back(&parent[i]);
  return items;
}

std::vector<BoundSetting> MenuModel::BoundSettings() const {
  std::set<std::string> seen;
  std::vector<BoundSetting> out;
  // The editor menu is not scanned. Main comes before popup, so a key bound in both is reported
  // with the main menu's item.
  CollectBound(main_, seen, out);
  CollectBound(popup_, seen, out);
  return out;
}

}  // namespace mizuto::ui
