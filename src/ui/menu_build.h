// Small helpers that keep the menu definitions as short as the form data they copy.
#pragma once

#include <string>

#include "ui/menu_item.h"

namespace mizuto::ui::menu_build {

// A plain entry; its command is its name + "Click" unless one is given.
inline MenuItem& Entry(MenuItem& parent, std::string name, std::string caption,
                       std::string command = {}) {
  if (command.empty()) command.append(name).append("Click");
  return parent.Add(std::move(name), std::move(caption), std::move(command));
}

// An entry that opens a list; it has no command of its own.
inline MenuItem& Sub(MenuItem& parent, std::string name, std::string caption) {
  return parent.Add(std::move(name), std::move(caption));
}

// Separators are numbered N1, N2, ... across one menu, as the form names them.
class Separators {
 public:
  explicit Separators(int first = 1) : next_(first) {}
  MenuItem& operator()(MenuItem& parent) {
    std::string name(1, 'N');
    name += std::to_string(next_++);
    return parent.Add(std::move(name), "-");
  }

 private:
  int next_;
};

// A check mark mirrored from a Boolean setting; a click flips it, then the command runs.
inline MenuItem& Tick(MenuItem& parent, std::string name, std::string caption, std::string key,
                      bool default_mark, std::string command = {}) {
  MenuItem& item = Entry(parent, std::move(name), std::move(caption), std::move(command));
  item.setting = std::move(key);
  item.checked = default_mark;
  item.auto_tick = true;
  return item;
}

// A check mark the item keeps itself.
inline MenuItem& LocalTick(MenuItem& parent, std::string name, std::string caption,
                           bool default_mark = false, std::string command = {}) {
  MenuItem& item = Entry(parent, std::move(name), std::move(caption), std::move(command));
  item.checked = default_mark;
  item.auto_tick = true;
  return item;
}

// One choice of a radio group; the group's handler reads the tag.
inline MenuItem& Radio(MenuItem& parent, std::string name, std::string caption, int tag,
                       std::string command, bool default_mark = false, int group = 1) {
  MenuItem& item =
      LocalTick(parent, std::move(name), std::move(caption), default_mark, std::move(command));
  item.radio = true;
  item.group_index = group;
  item.tag = tag;
  return item;
}

}  // namespace mizuto::ui::menu_build
