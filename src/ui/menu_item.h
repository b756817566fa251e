// One entry of a drawn menu: a node of the menu tree with its caption, command and marks.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/picture.h"

namespace mizuto::ui {

class MenuItem {
 public:
  MenuItem() = default;
  MenuItem(std::string name, std::string caption, std::string command = {});
  // Children point back at their parent, so an item stays where it was made.
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  // Component name, used for lookups and translation by property path ("NewGame1").
  std::string name;
  // Caption as the form defines it, "&" accelerators included; "-" makes a separator.
  std::string caption;
  // Handler the main form dispatches ("RandomSolitaireGame1Click"); empty for none.
  std::string command;
  // Boolean setting whose value is this item's check mark; empty when the item keeps its own.
  std::string setting;
  // The mark is the opposite of the setting (an item paired with another on one key).
  bool setting_inverted = false;
  int tag = 0;
  // False for items the form hides (and the app hides or shows); see also simplified_hidden.
  bool visible = true;
  // Hidden by "Simplified Menu"; kept apart so that unticking it does not show hidden items.
  bool simplified_hidden = false;
  bool enabled = true;
  // The mark of an item without a setting, and the default of one with a setting.
  bool checked = false;
  // Radio items of one group_index under one parent exclude each other and show a dot.
  bool radio = false;
  int group_index = 0;
  // A click flips the mark (a radio item is set) before the command runs.
  bool auto_tick = false;
  // Optional picture drawn at the left of the entry.
  std::shared_ptr<const Picture> picture;
  // Number of items the form defines before a generated content list.
  int fixed_count = 0;

  bool IsSeparator() const { return caption == "-"; }
  // Shown in its list: neither hidden by the form nor by "Simplified Menu".
  bool Shown() const { return visible && !simplified_hidden; }
  bool HasItems() const { return !items_.empty(); }
  int Count() const { return static_cast<int>(items_.size()); }
  MenuItem& operator[](int index) { return *items_[static_cast<std::size_t>(index)]; }
  const MenuItem& operator[](int index) const { return *items_[static_cast<std::size_t>(index)]; }
  MenuItem* parent() const { return parent_; }
  // Position among the parent's items, or -1 for a root.
  int Index() const;

  MenuItem& Add(std::string item_name, std::string item_caption, std::string item_command = {});
  // Removes the items from index on.
  void Truncate(int count);
  // Indices of the items that are shown, in order.
  std::vector<int> ShownItems() const;

  // Depth-first search of this item and everything under it; names compare without case.
  MenuItem* Find(std::string_view item_name);
  const MenuItem* Find(std::string_view item_name) const;

 private:
  std::vector<std::unique_ptr<MenuItem>> items_;
  MenuItem* parent_ = nullptr;
};

// The caption as the menu bar shows it: every "&" removed.
std::string StripAccelerators(std::string_view caption);

}  // namespace mizuto::ui
