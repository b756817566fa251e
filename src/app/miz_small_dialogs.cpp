// TMz: the tile-set viewer ("View Tileset") and the font chooser ("Set Main Font").
#include <memory>

#include "app/miz.h"
#include "platform/font_families.h"
#include "ui/dialog_font.h"
#include "ui/dialog_tile_viewer.h"

namespace mizuto::app {

void TMz::ViewTileset1Click() {
  // Before the first frame the board has no copy yet; the loaded picture is the same set.
  const ui::Picture& tile_set =
      pictures_.tile_set().empty() ? board_view_.tile_set() : pictures_.tile_set();
  dialogs_->ShowTileViewer(std::make_shared<ui::TTileViewer>(tile_set));
}

void TMz::SetMainFont1Click() {
  // The setting follows every family applied, so Exit saves what the chooser left.
  dialogs_->ChooseFont(std::make_shared<ui::TChooseFont>(
      platform::InstalledFontFamilies(), settings_.font.name,
      [this](const std::string& family) { SetMainFont(family); }, font_read_at_start_));
}

void TMz::SetMainFont(const std::string& family) {
  settings_.font.name = family;
  const ui::BarFont font{family, charset_};
  bars_.menu_ui().bar().set_font(font);
  bars_.toolbar().set_font(font);
  bars_.status_bar().set_font(font);
  bars_.menu_ui().bar().Invalidate();
  bars_.toolbar().Invalidate();
  bars_.status_bar().Invalidate();
}

}  // namespace mizuto::app
