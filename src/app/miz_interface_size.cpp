// TMz: the size of the game's own bars, menus and windows on the screen.
#include "app/miz.h"

namespace mizuto::app {

ui::InterfaceScale TMz::InterfaceScaleNow() const {
  const int chosen = settings_.display.interface_size;
  return ui::InterfaceScale(chosen != 0 ? chosen : host_.DesktopScalePercent());
}

void TMz::InterfaceSizeClick(int percent) {
  settings_.display.interface_size = percent;
  // Every bar, the menus, the panel and a shown window are laid out and painted anew.
  CalcRects();
  frames_.Request();
}

}  // namespace mizuto::app
