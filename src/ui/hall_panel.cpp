// Background, heading, mood picture and ranks of the side panel.
#include "ui/hall_panel.h"

#include "ui/bar_look.h"
#include "ui/hall_format.h"
#include "ui/hall_mood.h"

namespace mizuto::ui {

namespace {

constexpr Colour kEdge = Rgb(51, 51, 51);
constexpr Colour kHeading = Rgb(255, 218, 179);
constexpr Colour kName = Rgb(204, 204, 255);
constexpr Colour kValue = Rgb(255, 204, 204);
// The upper limit on how many stacked copies of the old-style picture fill the panel.
constexpr int kOldPanelCopies = 4;

void PaintBackground(Picture& panel, const HallPanelState& state,
                     const HallPanelPictures& pictures) {
  const Picture* old_panel = pictures.old_panel;
  // Old style falls back to the skin fill when its picture is missing or empty.
  if (state.old_style && old_panel != nullptr && !old_panel->empty()) {
    panel.Clear(kBlack);
    // Copies go down the panel one picture height apart and stop after four, or once the next copy
    // would start below the panel.
    for (int copy = 0; copy < kOldPanelCopies && copy * old_panel->height() < panel.height();
         ++copy) {
      panel.Copy(*old_panel, 0, copy * old_panel->height());
    }
  } else {
    // The panel's window position is handed to FillBar along with the skin.
    FillBar(panel, panel.Bounds(), pictures.skin, state.window_x, state.window_y);
  }
  // A one-unit dark column on the left edge is drawn over either background.
  panel.FillRect({0, 0, 1, panel.height()}, kEdge);
}

void DrawCentred(Picture& panel, int y, const std::string& text, const TextStyle& style,
                 Colour colour) {
  // A text wider than the panel gives a negative x and is cut off on both sides.
  const int x = (panel.width() - MeasureText(text, style).width) / 2;
  DrawShadowedText(panel, x, y, text, style, colour, 2);
}

// The offset v moves the heading up: with v = 10 the two lines sit at y 40 and 60.
void PaintHeading(Picture& panel, int v, const HallPanelState& state, const Translator& translate) {
  const TextStyle style{"Comic Sans MS", 10, true, false, state.charset};
  DrawCentred(panel, 50 - v, translate("HALL OF"), style, kHeading);
  DrawCentred(panel, 70 - v, translate("FAME"), style, kHeading);
}

void PaintRanks(Picture& panel, int v, const HallPanelState& state) {
  if (state.table == nullptr) return;
  // The panel shows only ranks 1 to 10 of the table and skips empty entries.
  for (int rank = 1; rank <= 10; ++rank) {
    const persist::THighScore& entry = (*state.table)[rank - 1];
    if (entry.Empty()) continue;
    // The fourth style flag is set only on the rank just entered; last_rank 0 matches no row.
    const TextStyle style{"Verdana", 9, true, rank == state.last_rank, state.charset};
    // Rows are 27 units apart. With v = 30, rank 1 gives y = -3, so its name is drawn at 78 and
    // its value at 91.
    const int y = 27 * rank - v;
    DrawShadowedText(panel, 15, y + 81, persist::ShownName(entry.Name), style, kName, 2);
    DrawShadowedText(panel, 28, y + 94, HallPanelValue(state.table_key, entry), style, kValue, 2);
  }
}

// The two-player lines sit at fixed heights and ignore the offset v.
void PaintTwoPlayer(Picture& panel, const HallPanelState& state, const TwoPlayerPanelLines& lines) {
  const TextStyle name_style{"Arial", 12, true, false, state.charset};
  const TextStyle value_style{"Arial", 10, false, false, state.charset};
  if (lines.show_name1) DrawCentred(panel, 382, lines.name1, name_style, kValue);
  DrawCentred(panel, 402, lines.value1, value_style, kHeading);
  if (lines.show_name2) DrawCentred(panel, 424, lines.name2, name_style, kName);
  DrawCentred(panel, 444, lines.value2, value_style, kHeading);
}

}  // namespace

// Short panels under 468 get 92 and tall ones from 568 on get 30. In between, a 500-high panel
// gets 90 when girls are shown outside two-player without a tile preview, 20 in two-player, 10
// with the current tile shown and -20 otherwise.
int HallPanelOffset(const HallPanelState& state) {
  const int h = state.height;
  if (h < 468) return 92;
  if (h >= 568) return 30;
  const bool tile_preview = state.game_previews_tile && state.show_current_tile;
  if (state.show_girls && state.mode != core::GameMode::kTwoPlayer && !tile_preview) {
    return 90;
  }
  if (state.mode == core::GameMode::kTwoPlayer) return 20;
  if (state.show_current_tile) return 10;
  return -20;
}

bool HallPanelShowsMood(const HallPanelState& state) {
  const int v = HallPanelOffset(state);
  // A mood is drawn only for offsets 30 or 90, so panels under 468 high (offset 92) never show
  // one.
  return (v == 30 || v == 90) && state.mode != core::GameMode::kNoGame && state.show_girls &&
         !state.loading_settings;
}

bool ShowPanelHOF(Picture& panel, const HallPanelState& state, const HallPanelPictures& pictures,
                  const std::function<int()>& choose_mood, const Translator& translate,
                  const TwoPlayerPanelLines* two_player) {
  const bool closed =
      state.mode == core::GameMode::kStartUp || state.mode == core::GameMode::kClosing;
  // These early returns happen before the panel is touched, so it keeps its old contents.
  if (!state.device_ready || closed || (state.total_immersion && !state.loading_settings)) {
    return false;
  }
  // The picture is reallocated only when its width, height or scale no longer match.
  if (panel.width() != kHallPanelWidth || panel.height() != state.height ||
      panel.scale() != state.scale) {
    panel = Picture(kHallPanelWidth, state.height, state.scale);
  }
  if (panel.empty()) return false;

  const int v = HallPanelOffset(state);
  PaintBackground(panel, state, pictures);
  // The heading is left out at offsets 90 and 92.
  if (v < 90) PaintHeading(panel, v, state, translate);
  if (HallPanelShowsMood(state) && pictures.moods != nullptr && choose_mood) {
    // choose_mood is called only when a mood will be drawn, and an index outside the list draws
    // nothing.
    const int index = choose_mood();
    if (index >= 0 && index < static_cast<int>(pictures.moods->size())) {
      // The mood is anchored to the panel's bottom edge: its 166-unit height ends at state.height.
      DrawMoodPicture(panel, (*pictures.moods)[index], 0, state.height - kMoodHeight);
    }
  }
  PaintRanks(panel, v, state);
  // The two-player lines need both the lines and two-player mode.
  if (two_player != nullptr && state.mode == core::GameMode::kTwoPlayer) {
    PaintTwoPlayer(panel, state, *two_player);
  }
  return true;
}

void DrawCurrentTilePreview(Picture& panel, const Picture& face_cell) {
  if (face_cell.empty()) return;
  // The face cell is stretched into the fixed 60 x 76 box whatever its own size.
  panel.StretchCopy(face_cell, face_cell.Bounds(), {17, 374, 60, 76});
}

}  // namespace mizuto::ui
