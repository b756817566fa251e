// The form's three menus (main, editor, popup) with their live check marks and content lists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/menu_item.h"
#include "ui/menu_settings.h"

namespace mizuto::ui {

// The menus that list content found in folders; the list follows the menu's fixed items.
enum class ContentMenu {
  kTheme,
  kBackground,
  kTileset,
  kSmallTileset,
  kLayout,
  kMusic,
  kLanguage,
  kSoundEffects,
  kWindowBackground,
};

// A Boolean setting shown as a check mark, for the settings store's key list.
struct BoundSetting {
  std::string key;
  std::string item;  // component name
  bool default_value = false;
};

class MenuModel {
 public:
  MenuModel();
  MenuModel(const MenuModel&) = delete;
  MenuModel& operator=(const MenuModel&) = delete;

  MenuItem& main() { return main_; }
  const MenuItem& main() const { return main_; }
  MenuItem& editor() { return editor_; }
  const MenuItem& editor() const { return editor_; }
  MenuItem& popup() { return popup_; }
  const MenuItem& popup() const { return popup_; }

  // From now on bound marks read and write settings; null returns to the items' own marks.
  void set_settings(SettingsBinding* settings) { settings_ = settings; }

  bool Checked(const MenuItem& item) const;
  // Sets the mark; setting a radio item clears the others of its group.
  void SetChecked(MenuItem& item, bool checked);
  // What a click does to the mark before the command runs: an auto-tick item flips (a radio
  // item is set). Returns false for an item that runs nothing at all.
  bool Click(MenuItem& item);
  // Whether releasing on the item does something: it is enabled and has a command or ticks.
  static bool Actionable(const MenuItem& item);

  // The item of that component name in any of the three menus (case-insensitive), or null.
  MenuItem* Find(std::string_view name);
  const MenuItem* Find(std::string_view name) const;
  // Shorthand for a lookup that must succeed: the names come from our own definitions.
  MenuItem& Item(std::string_view name);

  MenuItem& Content(ContentMenu menu);
  // Replaces the generated list after the fixed items. Every caption becomes a radio item
  // whose tag is its 1-based position in the list ("-" stays a separator) and whose command
  // is the menu's load handler (LoadLayoutClick, LoadMidiClick, ...); marks start cleared.
  void SetContentList(ContentMenu menu, const std::vector<std::string>& captions);
  // The generated items of a content menu, in order.
  std::vector<MenuItem*> ContentItems(ContentMenu menu);
  static const char* ContentCommand(ContentMenu menu);

  // Every bound check mark of the main and popup menus, one per key, in menu order.
  std::vector<BoundSetting> BoundSettings() const;

 private:
  MenuItem main_;
  MenuItem editor_;
  MenuItem popup_;
  SettingsBinding* settings_ = nullptr;
};

}  // namespace mizuto::ui
