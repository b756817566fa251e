// The editor menu's definition: save, try, comment, exit and the four board shifts.
#include "ui/menu_editor.h"

#include "ui/menu_build.h"

namespace mizuto::ui {

void BuildEditorMenu(MenuItem& root) {
  using menu_build::Entry;
  // "Save" starts disabled: a new layout has no name to save under.
  Entry(root, "Saveandexit", "Save").enabled = false;
  Entry(root, "Saveasandexit", "Save as...");
  Entry(root, "Cancel1", "Try it");
  Entry(root, "Comment", "Comment");
  Entry(root, "Cancel2", "Exit");
  Entry(root, "Movetoleft1", "Move to left <");
  Entry(root, "Movetoright1", "Move to right >");
  Entry(root, "Movetotop1", "Move to top /\\");
  Entry(root, "Movetobottom1", "Move to bottom \\/");
}

}  // namespace mizuto::ui
