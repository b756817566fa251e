// TMz: the Hall of Fame window (F10, toolbar "Hall", Help menu, after an insertion) and the
// side panel beside the board.
#include <cstdio>

#include "app/layout_keys.h"
#include "app/miz.h"
#include "core/tiles.h"
#include "ui/hall_mood.h"
#include "ui/hall_panel.h"
#include "ui/picture_file.h"

namespace mizuto::app {

using core::GameMode;

// Each mood picture is fetched by number through the loader handed to ui::BuildMoodPictures. An
// archive that is not open, a non-zero read result or a failed decode each give an empty Picture
// for that number instead of stopping the build.
void TMz::BuildMoodPictures() {
  mood_pictures_ = ui::BuildMoodPictures([this](int number) {
    std::vector<std::uint8_t> bytes;
    if (!archive_.IsOpen() || archive_.ReadBitmap(number, bytes) != 0) return ui::Picture();
    ui::PictureResult decoded = ui::LoadPicture(bytes);
    return decoded.ok() ? std::move(decoded.picture) : ui::Picture();
  });
  std::vector<std::uint8_t> bytes;
  // Emptied before the read, so a missing "pform" entry or a bad decode leaves the old-style panel
  // with no picture instead of one from an earlier call.
  old_panel_picture_ = ui::Picture();
  if (archive_.IsOpen() && archive_.ReadPicture("pform", bytes) == 0) {
    ui::PictureResult decoded = ui::LoadPicture(bytes);
    if (decoded.ok()) old_panel_picture_ = std::move(decoded.picture);
  }
}

// Any failure (archive closed, read error, bad decode) returns without touching the caption, which
// keeps whatever icon it had.
void TMz::LoadCaptionIcon() {
  constexpr int kProgramIcon = 34;
  std::vector<std::uint8_t> bytes;
  if (!archive_.IsOpen() || archive_.ReadBitmap(kProgramIcon, bytes) != 0) return;
  ui::PictureResult decoded = ui::LoadPicture(bytes);
  if (decoded.ok()) bars_.caption().set_icon(std::move(decoded.picture));
}

void TMz::HallOfFameClick() {
  ShowHallWindow(/*after_insertion=*/false);
}

// Returns true only when the window ended in a launch that LaunchFromHall accepted. A reset, a
// plain close or a refused launch return false.
bool TMz::ShowHallWindow(bool after_insertion) {
  ui::HallWindowSetup setup;
  setup.layout_names = layouts_.Names();
  setup.current_table = layout_key_;
  // The after-insertion state needs a recorded rank above zero. A call with after_insertion true
  // but no rank opens the window as the plain F10 command does.
  setup.after_insertion = after_insertion && hall_.last_rank() > 0;
  setup.last_rank = hall_.last_rank();
  setup.player_name = player_->values().current_player1;
  // Taken before setup is moved into the form, because the write after the modal window still
  // needs it.
  const bool renames_entry = setup.after_insertion;
  ui::HallWindowLinks links;
  // The form calls these links while it is open, and each captures this. The table link hands out
  // a reference into hall_.
  links.table = [this](int key) -> const persist::HallTable& { return hall_.Table(key); };
  links.player_name_changed = [this](const std::string& stored) {
    player_->values().current_player1 = stored;
  };
  links.rename_last_entry = [this](const std::string& typed) {
    hall_.RenameLastEntry(typed);
    RefreshSidePanel();
  };
  links.translate = [this](const std::string& english) { return Translate(english); };
  // A game not built yet has its table but cannot be started from it.
  links.launchable = [this](int key) {
    // Keys below kFirstGameKey are always launchable. From that key up, a game must be registered
    // under the key.
    return key < kFirstGameKey || games_.OfKey(key) != nullptr;
  };
  auto form = std::make_shared<ui::THallForm>(std::move(setup), std::move(links));
  TranslateForm(*form);

  // Blocks until the window closes. The form is held by shared_ptr, so its hall state can still be
  // read below for a reset or a launch.
  const ui::ModalResult result = dialogs_->ShowHallOfFame(form);
  // The new entry may have taken the name typed in the window.
  if (renames_entry) WriteHallOfFame();
  // The table is read from the form before the question is asked. Only a Yes clears it, saves at
  // once and marks the panel for repainting.
  if (result == ui::kHallReset) {
    const int table = form->hall().SelectedTable();
    const MessageAnswer answer =
        Ask(core::MessageKind::kConfirmation, Translate(form->hall().ResetQuestion()),
            MessageButtons::kYesNoSafe);
    if (answer == MessageAnswer::kYes) {
      hall_.ResetTable(table);
      WriteHallOfFame();
      RefreshSidePanel();
    }
  } else if (result == ui::kHallLaunch) {
    return LaunchFromHall(form->hall().launch());
  }
  return false;
}

// Both saves are attempted even when the first fails. Errors go to stderr only and the player is
// not told.
void TMz::WriteHallOfFame() {
  // A record must outlive a crash or a power cut, so it is not kept for the close alone.
  const std::string error = hall_.Save();
  if (!error.empty()) std::fprintf(stderr, "Hall of Fame: %s\n", error.c_str());
  const std::string player_error = player_->Save();
  if (!player_error.empty()) std::fprintf(stderr, "Player record: %s\n", player_error.c_str());
}

// A key of zero or below launches nothing. A positive difficulty is stored only for a game found
// by key that has a difficulty slot. Stop runs before layout_key_ changes. Keys below
// kFirstFixedTable load as layouts, and higher keys start a new game.
bool TMz::LaunchFromHall(const ui::HallLaunch& launch) {
  if (launch.key <= 0) return false;
  const games::Game* game = games_.OfKey(launch.key);
  int* stored = game != nullptr ? StoredDifficulty(*game) : nullptr;
  if (launch.difficulty > 0 && stored != nullptr) *stored = launch.difficulty;
  Stop();
  layout_key_ = launch.key;
  if (launch.key < persist::kFirstFixedTable) {
    LoadLayoutClick(launch.key);
  } else {
    NewGame();
  }
  return true;
}

// Only marks the panel. PaintSidePanel redraws it on its next call, and ShownNow carries the flag
// into the state passed to frames_.Needed.
void TMz::RefreshSidePanel() {
  panel_stale_ = true;
}

// Returns whether panel_ matches the area's height and scale once the call is done. It returns
// true at once when nothing is stale and the size fits, and false for an empty area.
bool TMz::PaintSidePanel() {
  // The panel is painted in the units of the interface.
  const ui::Rect& area = bars_.unit_rects().hall_of_fame;
  const double scale = bars_.scale().factor();
  if (area.width <= 0 || area.height <= 0) return false;
  const bool sized = panel_.height() == area.height && panel_.scale() == scale;
  if (!panel_stale_ && sized) return true;
  // A new height or interface scale discards the old picture before repainting. If the paint below
  // then draws nothing, the result is false.
  if (!sized) panel_ = ui::Picture();
  ui::HallPanelState state;
  state.height = area.height;
  state.scale = scale;
  state.window_x = area.x;
  state.window_y = area.y;
  state.mode = game_mode_;
  state.total_immersion = settings_.flags[persist::MenuFlag::kTotalImmersion];
  state.old_style = settings_.flags[persist::MenuFlag::kOldHOF];
  state.show_girls = settings_.flags[persist::MenuFlag::kShowGirls];
  state.show_current_tile = settings_.flags[persist::MenuFlag::kShowTile];
  state.game_previews_tile = PlayingCapabilities().current_tile_preview;
  state.charset = charset_;
  state.table_key = layout_key_;
  state.table = &hall_.Table(layout_key_);
  // The last rank is marked only in the table where it was earned. Any other table gets 0.
  state.last_rank = hall_.last_table() == layout_key_ ? hall_.last_rank() : 0;
  ui::HallPanelPictures pictures;
  pictures.skin = pictures_.skin();
  pictures.moods = &mood_pictures_;
  pictures.old_panel = &old_panel_picture_;
  // While paused, the mode saved at pause time is compared. A mode other than the game's own gives
  // picture 1. Otherwise the game chooses from moves left, tiles left, tile count and total clock
  // time, using random_.
  const auto mood = [this] {
    const GameMode mode = game_mode_ == GameMode::kPaused ? paused_mode_ : game_mode_;
    if (mode != game_->mode()) return 1;
    const core::SolitaireGame& played = table();
    const games::Progress progress{played.analysis.moves_left, played.board.tiles_left,
                                   played.board.tile_count, played.clock.Total()};
    return game_->MoodPicture(progress, random_);
  };
  const auto translate = [this](const std::string& english) { return Translate(english); };
  // When nothing may be drawn the panel keeps its last picture.
  const std::optional<ui::TwoPlayerPanelLines> players = PlayersPanelLines();
  // Only a successful paint draws the tile preview over it, clears the stale flag and increments
  // panel_revision_, which ShownNow reports for frame decisions.
  if (ui::ShowPanelHOF(panel_, state, pictures, mood, translate, players ? &*players : nullptr)) {
    DrawCurrentTilePreview();
    panel_stale_ = false;
    ++panel_revision_;
  }
  return panel_.height() == area.height && panel_.scale() == scale;
}

// previewed_tile_ is cleared first, so every early return leaves it 0. It is set to the tile only
// after the face is drawn.
void TMz::DrawCurrentTilePreview() {
  const core::SolitaireGame& played = table();
  const int tile = played.current_tile;
  previewed_tile_ = 0;
  if (!PlayingCapabilities().current_tile_preview ||
      !settings_.flags[persist::MenuFlag::kShowTile]) {
    return;
  }
  if (tile <= 0 || !played.board.OnBoard(tile)) return;
  const core::Position at = played.board.positions[tile];
  // A covered tile shows only its top: no preview of a face the player cannot see.
  if (at.z < core::kBoardLayers && played.board.grid.at(at.x, at.y, at.z + 1) != 0) return;
  const ui::Picture& tile_set = board_view_.tile_set();
  if (tile_set.empty()) return;
  // The cell size comes from the tile-set picture. For example, face column 3, row 1 with 64×80
  // cells is cut from (192, 80).
  const core::CellDimensions cell = core::CellSize(tile_set.width(), tile_set.height());
  const core::Cell face = core::FaceCell(core::FaceOfTile(tile));
  ui::Picture face_cell(cell.width, cell.height);
  face_cell.StretchCopy(tile_set,
                        {face.column * cell.width, face.row * cell.height, cell.width, cell.height},
                        face_cell.Bounds());
  ui::DrawCurrentTilePreview(panel_, face_cell);
  previewed_tile_ = tile;
}

}  // namespace mizuto::app
