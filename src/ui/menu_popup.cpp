// The popup menu's definition; its commands are those of the matching toolbar buttons.
#include "ui/menu_popup.h"

#include "ui/menu_build.h"

namespace mizuto::ui {

void BuildPopupMenu(MenuItem& root) {
  using menu_build::Entry;
  Entry(root, "Pause1", "Pause", "PauseClick");
  Entry(root, "Back1", "Back", "BackClick");
  Entry(root, "Hint1", "Hint", "HintClick");
  Entry(root, "Shuffle1", "Shuffle", "ShuffleClick");
  menu_build::Separators sep(100);
  sep(root);
  menu_build::Tick(root, "ShowMen", "Menu", "ShowMenu", true, "ShowMenuClick");
  Entry(root, "Restart1", "Restart", "RestartClick");
  Entry(root, "Stop1", "Stop", "StopClick");
}

}  // namespace mizuto::ui
