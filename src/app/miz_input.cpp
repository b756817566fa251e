// TMz: pointer and keyboard routing — menus first, then windows, the toolbar, the caption
// buttons, the camera and finally the game in play.
#include "app/miz.h"
#include "platform/key_codes.h"

namespace mizuto::app {

using core::GameMode;
using platform::MouseButton;

namespace {

// With the touch-pad flag on, a left release sooner than this after the last accepted one is
// dropped. It is compared against differences of Now().
constexpr uint32_t kTouchPadIntervalMs = 1000;

// Half-open bounds: a rect at x=10 with width 5 contains x 10 to 14, but not 15.
bool Contains(const ui::Rect& rect, int x, int y) {
  return x >= rect.x && y >= rect.y && x < rect.x + rect.width && y < rect.y + rect.height;
}

bool InGameOrEditor(GameMode mode) {
  return core::InGame(mode) || mode == GameMode::kEditor;
}

}  // namespace

// The order decides who takes the press. The order is an exclusive window, then an open menu, then
// the toolbar, then other windows for a left press, then the camera for a right press, then a grid
// game's cell.
void TMz::HandDown(const platform::PointerEvent& event) {
  pointer_x_ = event.x;
  pointer_y_ = event.y;
  // An exclusive window takes every press: no menu, toolbar, caption or board behind it.
  if (windows_->exclusive()) {
    if (event.button == MouseButton::kLeft) windows_->CheckInterfaceInteraction(event);
    return;
  }
  ui::MenuController& menus = bars_.menu_ui();
  // While a menu is open or a popup is pending, the press goes nowhere. The release is left to
  // close or act on the menu.
  if (menus.open() || menus.popup_requested()) return;
  if (bars_.toolbar().hovered() != ui::ToolButton::kNone) bars_.toolbar().Press();
  // A left press a window takes stops here. A right press is never offered to windows, so it
  // always starts the camera drag.
  if (event.button == MouseButton::kLeft && windows_->CheckInterfaceInteraction(event)) return;
  if (event.button == MouseButton::kRight) {
    right_drag_ = true;
    right_press_x_ = event.x;
    // The x is kept in window coordinates but the y relative to the board top. HandMove and HandUp
    // compare in the same mixed form.
    right_press_y_ = event.y - bars_.rects().board.y;
    board_view_.BeginCameraDrag();
  }
  // A grid game may select by dragging from the pressed cell.
  const games::GridLook* grid = game_mode_ == game_->mode() ? game_->grid_look() : nullptr;
  if (event.button == MouseButton::kLeft && grid != nullptr &&
      Contains(bars_.rects().board, event.x, event.y)) {
    if (const auto cell = board_view_.PickCell(*grid, event.x, event.y)) {
      games::Services services = GameServices();
      game_->PressCell(*cell, services);
    }
  }
}

void TMz::HandMove(const platform::PointerEvent& event) {
  pointer_x_ = event.x;
  pointer_y_ = event.y;
  const ui::ScreenRects& rects = bars_.rects();
  // A dropped menu lies above the start screen: the screen under it is not pointed at.
  const bool under_menu = bars_.menu_ui().open() && !windows_->exclusive();
  // Windows are not asked about the pointer while a non-exclusive menu is dropped. The menu then
  // sees the pointer as not over a window.
  const bool over_window = !under_menu && windows_->CheckInterfaceMove(event);
  if (windows_->exclusive()) {
    bars_.caption().ClearHover();
    bars_.toolbar().ResetPointer();
    pointer_shape_ = ui::PointerShape::kArrow;
    return;
  }
  // The bars and menus take the pointer in their units.
  const ui::Point at = bars_.ToUnits(event.x, event.y);
  if (!over_window && Contains(rects.caption, event.x, event.y)) {
    bars_.caption().Hover(at.x, at.y);
  } else {
    bars_.caption().ClearHover();
  }
  const ui::MenuTrack track = bars_.menu_ui().Track(at.x, at.y, over_window);
  if (track.play_sound) PlaySound("menu");
  bars_.toolbar().Hover(at.x, at.y, bars_.menu_ui().hovered_bar() >= 0);
  // While loading, the bars still follow the pointer, but the pointer shape and the board are left
  // as they are.
  if (loading_) return;
  pointer_shape_ = ui::PointerShape::kArrow;
  if (!InGameOrEditor(game_mode_)) return;
  const int board_x = event.x - rects.board.x;
  const int board_y = event.y - rects.board.y;
  const bool follows = game_mode_ == GameMode::kEditor || game_->capabilities().follows_pointer;
  board_view_.FollowPointer(board_x, board_y, follows);
  // The drag ends as soon as a move arrives without the right button held, for example after a
  // release outside the window.
  if (right_drag_ && event.button != MouseButton::kRight) right_drag_ = false;
  if (right_drag_ && view_3d_) {
    board_view_.DragCamera(event.x - right_press_x_, board_y - right_press_y_);
  }
  if (game_mode_ == GameMode::kEditor) {
    EditorPointerMove(event.x, event.y);
    return;
  }

  const games::GridLook* grid = game_mode_ == game_->mode() ? game_->grid_look() : nullptr;
  if (grid != nullptr) {
    if (event.button == MouseButton::kLeft) {
      if (const auto cell = board_view_.PickCell(*grid, event.x, event.y)) {
        games::Services services = GameServices();
        game_->DragTo(*cell, services);
      }
    }
    DesignateCells(*grid, event);
    return;
  }
  if (!PlayingCapabilities().tiles_on_board) return;
  const FlowOptions flow = options();
  // TileAt is asked only inside the board rectangle. Outside it there is no tile under the
  // pointer.
  const int under = Contains(rects.board, event.x, event.y) ? TileAt(event.x, event.y) : 0;
  // "Only Possible Moves" belongs to the highlight: without it every tile may be pointed at.
  const bool only_free = flow.highlight_current && flow.only_possible_moves;
  // For example, with only_free on and non-free tile 17 under the pointer, tile becomes 0, so the
  // current tile is cleared and no hand is shown.
  const int tile = under != 0 && (!only_free || game_->Free(under, flow.core)) ? under : 0;
  core::SolitaireGame& played = table();
  // Only a change of tile repaints the panel and calls PointerTile, so moves within one tile cost
  // nothing.
  if (tile != played.current_tile) {
    played.current_tile = static_cast<core::TileNumber>(tile);
    if (settings_.flags[persist::MenuFlag::kShowTile]) RefreshSidePanel();
    games::Services services = GameServices();
    game_->PointerTile(services);
  }
  // "Cool Mouse": the open hand over what can be taken, closed while the button is held.
  if (settings_.flags[persist::MenuFlag::kCoolMouse] && tile != 0 && game_->Free(tile, flow.core)) {
    pointer_shape_ = event.button == MouseButton::kLeft ? ui::PointerShape::kPressedHand
                                                        : ui::PointerShape::kHand;
  }
}

// Pair games pick two cells at once. Other grids keep a single cell only when the grid holds a
// non-zero value there, so an empty cell leaves first at its zero value.
void TMz::DesignateCells(const games::GridLook& grid, const platform::PointerEvent& event) {
  games::GridCell first{};
  games::GridCell second{};
  if (grid.picks_pairs) {
    if (const auto pair = board_view_.PickPair(grid, event.x, event.y)) {
      first = pair->first;
      second = pair->second;
    }
  } else if (const auto cell = board_view_.PickCell(grid, event.x, event.y)) {
    if (grid.at(cell->column, cell->row) != 0) first = *cell;
  }
  // Only a pair is marked on the board: a single cell is the one under the pointer anyway.
  board_view_.SetDesignatedCells(grid.picks_pairs ? first : games::GridCell{}, second);
  // "Cool Mouse": the open hand over a tile a release would act on.
  if (settings_.flags[persist::MenuFlag::kCoolMouse] && first.column != 0) {
    pointer_shape_ = event.button == MouseButton::kLeft ? ui::PointerShape::kPressedHand
                                                        : ui::PointerShape::kHand;
  }
}

// Menus get the release first. Result 0 then offers it to windows and the toolbar. Any result
// other than 0 or 2 skips them and goes on to the caption and board.
void TMz::HandUp(const platform::PointerEvent& event) {
  pointer_x_ = event.x;
  pointer_y_ = event.y;
  ui::MenuController& menus = bars_.menu_ui();
  // The release goes to the window. The pressed toolbar button and any right drag are dropped, so
  // nothing behind the window acts.
  if (windows_->exclusive()) {
    windows_->CheckInterfaceInteraction2(event);
    bars_.toolbar().ClearPressed();
    right_drag_ = false;
    return;
  }
  const ui::Point at = bars_.ToUnits(event.x, event.y);
  const ui::MenuRelease release = menus.CheckMenuInteraction(at.x, at.y);
  if (release.play_sound) PlaySound("menu");
  if (release.command) RunCommand(release.command->command, release.command);
  // A menu result of 2 ends the release here, even after the menu's command has run.
  if (release.result == 2) return;
  if (release.result == 0) {
    windows_->CheckInterfaceInteraction2(event);
    // A menu still active with no exclusive window keeps the release from the toolbar and the
    // board.
    if (!windows_->exclusive() && menus.Active()) return;
    const ui::ToolButton button = bars_.toolbar().ClickOnRelease();
    bars_.toolbar().ClearPressed();
    if (button != ui::ToolButton::kNone) {
      // Shift with the Music button flips "Play music" before the button acts.
      if (button == ui::ToolButton::kMusic && event.modifiers.shift) {
        settings_.flags[persist::MenuFlag::kPlayMusic] =
            !settings_.flags[persist::MenuFlag::kPlayMusic];
      }
      RunCommand(ui::ToolCommand(button));
      return;
    }
  }
  bars_.toolbar().ClearPressed();
  // Once closing has begun, or a command above opened an exclusive window, the caption and board
  // take nothing more.
  if (closing_ || windows_->exclusive()) return;

  const ui::ScreenRects& rects = bars_.rects();
  if (Contains(rects.caption, event.x, event.y)) {
    switch (bars_.caption().ButtonAt(at.x, at.y)) {
      case ui::CaptionButton::kClose:
        RequestClose();
        break;
      case ui::CaptionButton::kMaximize:
        host_.ToggleMaximized();
        break;
      case ui::CaptionButton::kMinimize:
        host_.Minimize();
        break;
      default:
        // As on any title bar, a double click maximises or restores.
        if (event.button == MouseButton::kLeft && event.clicks >= 2) host_.ToggleMaximized();
        break;
    }
    return;
  }
  if (!Contains(rects.board, event.x, event.y)) return;
  // wheel_mode_ is read by FormMouseWheel, where Shift inverts it.
  if (event.button == MouseButton::kMiddle) wheel_mode_ = !wheel_mode_;

  if (game_mode_ == GameMode::kEditor) {
    // A right button released where it was pressed removes; a right drag turns the camera.
    const bool right_click =
        right_drag_ && event.x == right_press_x_ && event.y - rects.board.y == right_press_y_;
    right_drag_ = false;
    EditorRelease(event, right_click);
    return;
  }
  if (InGameOrEditor(game_mode_)) {
    // CheckPopup3D: a right click without moving opens the popup; a right drag opens nothing.
    const bool was_drag = right_drag_;
    right_drag_ = false;
    if (event.button == MouseButton::kRight) {
      const int board_y = event.y - rects.board.y;
      // The popup opens only when the release falls on the exact pixel of the press. Otherwise the
      // right button only turned the camera.
      if (was_drag && event.x == right_press_x_ && board_y == right_press_y_ &&
          game_mode_ != GameMode::kEditor) {
        menus.RequestPopup(at.x, at.y);
      }
      return;
    }
  }
  const games::GridLook* grid = game_mode_ == game_->mode() ? game_->grid_look() : nullptr;
  // With neither tiles on the board nor a grid, there is nothing a click could pick.
  if (!PlayingCapabilities().tiles_on_board && grid == nullptr) return;
  if (event.button != MouseButton::kLeft) return;
  if (settings_.flags[persist::MenuFlag::kTouchPad]) {
    // Only accepted clicks update last_click_tick_. For example, releases at 0, 600 and 1200 keep
    // the first and the third.
    if (has_clicked_ && Now() - last_click_tick_ < kTouchPadIntervalMs) return;
  }
  has_clicked_ = true;
  last_click_tick_ = Now();
  // Any accepted click clears the hint pair but keeps hint_index. That stops the pulse MotionNow
  // checks for.
  table().hint = core::HintState{table().hint.hint_index, 0, 0};
  games::Services services = GameServices();
  core::PickResult result = core::PickResult::kIgnored;
  if (grid != nullptr && grid->picks_pairs) {
    const auto pair = board_view_.PickPair(*grid, event.x, event.y);
    if (pair) result = game_->ClickPair(pair->first, pair->second, services);
  } else if (grid != nullptr) {
    const auto cell = board_view_.PickCell(*grid, event.x, event.y);
    if (cell) result = game_->ClickCell(*cell, services);
  } else {
    result = game_->Click(services);
  }
  // The tiles are marked for redrawing even when the click was ignored.
  tiles_stale_ = true;
  if (result == core::PickResult::kGameEnded) {
    GameOver();
    return;
  }
  RefreshMoveCommands();
}

void TMz::FormMouseWheel(const platform::WheelEvent& event) {
  if (windows_->HandleMouseWheel(event.delta, event.x, event.y)) return;
  if (!InGameOrEditor(game_mode_)) return;
  // 120 units make a notch, and integer division drops the rest. For example, delta 240 gives 2,
  // 60 gives 0 and is ignored, and -120 gives -1.
  const int notches = event.delta / 120;
  if (notches == 0) return;
  // Shift inverts the mode: wheel_mode_ false with Shift held tilts, and true with Shift held does
  // not.
  const bool tilt = wheel_mode_ != event.modifiers.shift;
  WheelCamera(notches, tilt);
}

void TMz::FormKeyDown(const platform::KeyEvent& event) {
  namespace vk = platform::vk;
  // Alt+Enter is handled before any window sees it, and it toggles full screen only once startup
  // has finished.
  if (event.key == vk::kReturn && event.modifiers.alt) {
    if (ready_) host_.ToggleFullScreen();
    return;
  }
  // Lists, edit fields and Enter/Esc of a shown window come first.
  if (windows_->KeyDown(event)) return;
  if (windows_->exclusive()) return;
  const bool menu_dropped = bars_.menu_ui().open();
  // The start screen's form gets keys only when no menu is dropped and no window above took the
  // key.
  if (!menu_dropped && windows_->start_screen_shown() && windows_->form()->KeyDown(event)) return;
  // Arrows go to the game only in its own mode. An arrow the game refuses is left alone, since no
  // case below handles it.
  if (!menu_dropped && game_mode_ == game_->mode()) {
    const struct {
      std::uint16_t key;
      games::ArrowKey arrow;
    } kArrows[] = {{vk::kLeft, games::ArrowKey::kLeft},
                   {vk::kRight, games::ArrowKey::kRight},
                   {vk::kUp, games::ArrowKey::kUp},
                   {vk::kDown, games::ArrowKey::kDown}};
    for (const auto& arrow : kArrows) {
      if (event.key != arrow.key) continue;
      games::Services services = GameServices();
      if (game_->KeyDown(arrow.arrow, services)) {
        RefreshMoveCommands();
        return;
      }
    }
  }
  // These command states gate Back, Insert and F12, so a disabled command does nothing from the
  // keyboard.
  const ui::CommandStates enabled = EnabledCommands();
  switch (event.key) {
    case vk::kEscape:
      // Alt+Esc is ignored, so it neither closes a menu nor leaves the game.
      if (event.modifiers.alt) return;
      // An open menu closes first, as menus do; the next Esc leaves the game or the program.
      if (menu_dropped || bars_.menu_ui().popup_requested()) {
        bars_.menu_ui().ExitMenu();
        return;
      }
      RequestClose();
      return;
    case vk::kBack:
      if (enabled.back) BackClick();
      return;
    case vk::kInsert:
      if (enabled.hint) HintClick();
      return;
    case vk::Function(1):
      if (!menu_dropped) RunCommand("ContentsClick");
      return;
    case vk::Function(2):
      if (!menu_dropped) RunCommand("DirectXSettings1Click");
      return;
    case vk::Function(5):
      if (!menu_dropped) ToggleTotalImmersion();
      return;
    case vk::Function(10):
      if (!menu_dropped) HallOfFameClick();
      return;
    case vk::Function(11):
      if (!menu_dropped) AboutClick();
      return;
    case vk::Function(12):
      if (enabled.pause) PauseClick();
      return;
    default:
      break;
  }
}

// Every key release asks for a frame, even when the game is not in its own mode.
void TMz::OnKeyUp(const platform::KeyEvent& /*event*/) {
  frames_.Request();
  if (game_mode_ != game_->mode()) return;
  games::Services services = GameServices();
  game_->KeyUp(services);
}

void TMz::FormKeyPress(char character) {
  // In the editor or behind an exclusive window, typed characters never move the camera.
  if (game_mode_ == GameMode::kEditor || windows_->exclusive()) return;
  KeyCamera(character);
}

// A window takes the whole text first. Otherwise only bytes 32 to 127 reach FormKeyPress, so every
// byte of a multi-byte UTF-8 character, being 128 or above, is skipped.
void TMz::OnTextInput(const std::string& utf8) {
  frames_.Request();
  if (windows_->TextInput(utf8)) return;
  for (char c : utf8) {
    if (static_cast<unsigned char>(c) >= 32 && static_cast<unsigned char>(c) < 128) {
      FormKeyPress(c);
    }
  }
}

}  // namespace mizuto::app
