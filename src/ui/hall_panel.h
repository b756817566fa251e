// ShowPanelHOF: the Hall of Fame strip on the right of the game surface.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/game_mode.h"
#include "persist/hall_table.h"
#include "ui/bar_text.h"
#include "ui/picture.h"

namespace mizuto::ui {

inline constexpr int kHallPanelWidth = 92;

// The options and state the panel is drawn from.
struct HallPanelState {
  int height = 0;                  // the board area's height, in units
  double scale = 1;                // pixels to the unit of the panel's picture
  int window_x = 0, window_y = 0;  // the panel's top-left corner in the window
  core::GameMode mode = core::GameMode::kNoGame;
  bool device_ready = true;
  bool loading_settings = false;
  bool total_immersion = false;
  bool old_style = false;          // "Old Style Hall of Fame"
  bool show_girls = true;          // "Show Manga Girls"
  bool show_current_tile = false;  // "Show Current Tile"
  bool game_previews_tile = false;  // the game in play shows the current tile's face
  int charset = kDefaultCharset;   // of the main font
  int table_key = 0;               // the current table
  const persist::HallTable* table = nullptr;
  int last_rank = 0;  // of the current table; 0 for none
};

struct HallPanelPictures {
  const Picture* skin = nullptr;       // the window skin
  const Picture* old_panel = nullptr;  // the old-style panel picture
  const std::vector<Picture>* moods = nullptr;
};

// Two-player Solitaire's lines under the ranks; the caller builds the texts and blinks the
// name of the player in turn by leaving show_name off.
struct TwoPlayerPanelLines {
  std::string name1, value1, name2, value2;
  bool show_name1 = true, show_name2 = true;
  friend bool operator==(const TwoPlayerPanelLines&, const TwoPlayerPanelLines&) = default;
};

// The vertical offset V of the panel's contents for its height and options.
int HallPanelOffset(const HallPanelState& state);
// Whether a mood picture is drawn (the caller then recounts the moves before choosing it).
bool HallPanelShowsMood(const HallPanelState& state);

// Paints the panel into panel (resized to 92 x height). Returns false and leaves it as it was
// when nothing may be drawn: device not ready, GameMode 0 or 14, or Total Immersion (unless
// the settings are being loaded). choose_mood is asked for the picture index only when one is
// shown; two_player is drawn when given.
bool ShowPanelHOF(Picture& panel, const HallPanelState& state, const HallPanelPictures& pictures,
                  const std::function<int()>& choose_mood, const Translator& translate,
                  const TwoPlayerPanelLines* two_player = nullptr);

// The current-tile preview: the tile's face cell scaled to 60 x 76 at (17, 374).
void DrawCurrentTilePreview(Picture& panel, const Picture& face_cell);

}  // namespace mizuto::ui
