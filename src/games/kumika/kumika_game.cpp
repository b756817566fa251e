/*
 * Connects the swap board to the game interface. Start chooses 6 or 7 kinds. Presses, drags and
 * pair clicks become Board::BeginSwap calls, and Frame advances the board on each tick and turns
 * its events into sounds and side-panel refreshes. After each change, Counted copies the score and
 * penalty into the table's clock fields and the move count into its analysis, which CheckEnd
 * reads. UpdateLook rebuilds the grid look from the tiles' drawn positions. SaveState and
 * RestoreState move the kinds, the queue and the score through the saved game's bottom-up,
 * row-major grid.
 */
#include "games/kumika/kumika_game.h"

#include <algorithm>

#include "core/saved_game.h"
#include "games/kumika/kumika_listing.h"

namespace mizuto::games {

std::unique_ptr<Game> MakeKumika() {
  return std::make_unique<Kumika>();
}

std::string Kumika::Start(const StartRequest& request, Services& services) {
  // Hard, with 7 kinds, unless the request names the first variant; a request without a variant
  // also gets Hard.
  const bool hard =
      request.variant == nullptr || request.variant->layout_key == kVariants[1].layout_key;
  table_.mode = core::GameMode::kKumika;
  // Kumika boards are not numbered: each one comes from the clock.
  services.random.Randomize(services.randomize_counter);
  board_.Start(hard ? 7 : 6, services.random);
  table_.board.tile_count = table_.board.tiles_left = kumika::kSize * kumika::kSize;
  FollowOptions(services);
  dragging_ = false;
  Counted();
  UpdateLook();
  return services.host.Translate(hard && !services.small_set_has_joker
                                     ? "Kumika started. Joker used as a normal tile."
                                     : "Kumika started.");
}

std::string Kumika::SmallSetNotice(const Services& services) const {
  // Empty unless the board uses 7 kinds and the small set lacks a joker, the same case in which
  // Start returns this message.
  if (board_.kinds() != 7 || services.small_set_has_joker) return {};
  return services.host.Translate("Kumika started. Joker used as a normal tile.");
}

void Kumika::FollowOptions(const Services& services) {
  drag_selection_ = services.settings.Checked("KumikaDrag");
  look_.picks_pairs = !drag_selection_;
}

void Kumika::PressCell(GridCell cell, Services& services) {
  FollowOptions(services);
  // A press during an animation starts no drag, so neither DragTo nor the release swaps anything.
  dragging_ = drag_selection_ && !board_.Animating();
  pressed_ = cell;
}

void Kumika::DragTo(GridCell cell, Services& services) {
  if (!dragging_) return;
  // At most one step each way, and across rather than diagonally.
  const int dc = std::clamp(cell.column - pressed_.column, -1, 1);
  // Example: pressed at (3, 3) with the pointer at (5, 4): dc = 1, so dr = 0 and the swap is with
  // (4, 3).
  const int dr = dc != 0 ? 0 : std::clamp(cell.row - pressed_.row, -1, 1);
  if (dc == 0 && dr == 0) return;
  // The drag ends before the swap, so the release that follows is ignored.
  dragging_ = false;
  // BeginSwap refuses a neighbour off the board, and the result is then kIgnored.
  ClickPair(pressed_, {pressed_.column + dc, pressed_.row + dr}, services);
}

core::PickResult Kumika::ClickCell(GridCell cell, Services& services) {
  if (!dragging_) return core::PickResult::kIgnored;
  dragging_ = false;
  // Released on the pressed cell: a swap with itself, which makes no line.
  if (cell != pressed_) return core::PickResult::kIgnored;
  return ClickPair(pressed_, pressed_, services);
}

core::PickResult Kumika::ClickPair(GridCell first, GridCell second, Services& services) {
  FollowOptions(services);
  // BeginSwap refuses during an animation, outside the board and beyond one step.
  if (!board_.BeginSwap({first.column, first.row}, {second.column, second.row})) {
    return core::PickResult::kIgnored;
  }
  UpdateLook();
  services.host.Redraw();
  return core::PickResult::kSelected;
}

bool Kumika::Frame(float frame_factor, Services& services) {
  // The return value says whether to keep calling: false at once when idle, otherwise whether the
  // board still animates after this frame.
  if (!board_.Animating()) return false;
  const kumika::FrameEvents events = board_.Frame(frame_factor, services.random);
  if (events.noway) services.host.PlaySound(core::kSoundNoWay);
  if (events.done) services.host.PlaySound(core::kSoundDone);
  // Runs every frame so the shown score follows each clear; the move count changes only once the
  // board is idle.
  Counted();
  if (events.sequence_ended && services.options.show_manga_girls) {
    services.host.RefreshSidePanel();
  }
  UpdateLook();
  return board_.Animating();
}

void Kumika::Settle(Services& services) {
  // Frames as they would come: a swap without a line slides back, a line falls and refills.
  // The bound only guards against a board that never rests.
  for (int frame = 0; frame < 100000 && board_.Animating(); ++frame) Frame(1.0f, services);
}

void Kumika::Back(Services& services) {
  // Nothing is redrawn when Board::Back has nothing to undo.
  if (!board_.Back()) return;
  Counted();
  UpdateLook();
  if (services.options.show_manga_girls) services.host.RefreshSidePanel();
  services.host.Redraw();
}

void Kumika::RefreshMoves(const core::CoreOptions& /*options*/) {
  // During an animation, moves_left keeps its last value.
  if (!board_.Animating()) table_.analysis.moves_left = board_.CountMoves();
}

void Kumika::Counted() {
  // The table's time fields carry the score and the penalty points.
  table_.clock.elapsed_seconds = board_.score();
  table_.clock.penalty_seconds = board_.penalty();
  if (!board_.Animating()) table_.analysis.moves_left = board_.CountMoves();
}

EndCheck Kumika::CheckEnd() {
  // moves_left is counted only at rest, so the game ends at the first idle moment in which no swap
  // makes a line.
  if (board_.Animating() || table_.analysis.moves_left > 0) return EndCheck::kPlaying;
  return EndCheck::kNoMoreMoves;
}

Outcome Kumika::Result(core::Host& host) const {
  // min keeps the unsigned subtraction from going below zero: a score of 40 with a penalty of 50
  // shows 0.
  const std::uint32_t shown = board_.score() - std::min(board_.penalty(), board_.score());
  const std::string value = std::to_string(shown);
  return {OutcomeKind::kScore, host.Translate("Your final score is") + " " + value, value,
          board_.score(), board_.penalty()};
}

int Kumika::MoodPicture(const Progress& progress, core::RandomGenerator& /*random*/) const {
  // Example: 3 moves left gives picture 2, 5 gives 0 and 7 gives 1.
  if (progress.moves_left < 4) return 2;
  if (progress.moves_left > 6) return 1;
  return 0;
}

void Kumika::Texts(std::vector<BoardText>& out, bool /*show_next*/) const {
  using Kind = BoardText::Kind;
  const std::uint32_t shown = board_.score() - std::min(board_.penalty(), board_.score());
  out.push_back({Kind::kLabel, 27, "SCORE", 0xFFFFFFFF, 0, 0, {}});
  out.push_back({Kind::kNumber, 50, "", 0xFFFFFFFF, static_cast<int>(shown), 32, {}});
}

void Kumika::UpdateLook() {
  look_.geometry = &kGeometry;
  look_.columns = kumika::kSize;
  look_.rows = kumika::kSize;
  // Flashing tiles blink every four frames of their count.
  const bool off_step = (board_.flash_counter() / 4) % 2 == 1;
  // Cleared and refilled on every call, column by column, up to 64 pieces.
  look_.piece_count = 0;
  for (int c = 1; c <= kumika::kSize; ++c) {
    for (int r = 1; r <= kumika::kSize; ++r) {
      const kumika::Cell& cell = board_.at({c, r});
      look_.at(c, r) = cell.kind;
      // The board moves its tiles in scene units; the look counts in cells.
      const GridAxis& x = kGeometry.x;
      const GridAxis& y = kGeometry.y;
      // Because the origin is TargetX(0), a tile at rest in column c maps to exactly c: column 3
      // rests at -2.2, and (-2.2 + 5.5) / 1.1 = 3.
      look_.pieces[static_cast<std::size_t>(look_.piece_count++)] = {
          (cell.x - x.origin) / x.step, (cell.y - y.origin) / y.step, cell.kind,
          cell.marked && off_step};
    }
  }
}

void Kumika::SaveState(core::SavedGame& out) const {
  out.kind = core::SavedKind::kKumika;
  core::SavedKumika& saved = out.kumika;
  // '3' for 7 kinds and '1' for 6; VariantOfSave maps '1' to Easy and anything else to Hard.
  saved.difficulty_line.assign(1, board_.kinds() == 7 ? '3' : '1');
  saved.has_score = true;
  saved.score = board_.score();
  saved.penalty = board_.penalty();
  for (std::size_t i = 0; i < saved.queue.size(); ++i) saved.queue[i] = board_.queue()[i];
  for (int r = 1; r <= kumika::kSize; ++r) {
    for (int c = 1; c <= kumika::kSize; ++c) {
      // Row-major from the bottom row, the layout Board::Restore reads.
      saved.grid[static_cast<std::size_t>((r - 1) * kumika::kSize + (c - 1))] =
          board_.at({c, r}).kind;
    }
  }
}

void Kumika::RestoreState(const core::SavedGame& saved, Services& /*services*/) {
  const core::SavedKumika& s = saved.kumika;
  kumika::Board::Saved state;
  for (int r = 1; r <= kumika::kSize; ++r) {
    for (int c = 1; c <= kumika::kSize; ++c) {
      state.kinds[static_cast<std::size_t>((r - 1) * kumika::kSize + (c - 1))] =
          static_cast<std::uint8_t>(
              s.grid[static_cast<std::size_t>((r - 1) * kumika::kSize + (c - 1))]);
    }
  }
  // Older files hold no score and no queue: those of the new game stay.
  state.score = s.has_score ? static_cast<std::uint32_t>(s.score) : board_.score();
  state.penalty = s.has_score ? static_cast<std::uint32_t>(s.penalty) : board_.penalty();
  for (std::size_t i = 0; i < state.queue.size(); ++i) {
    state.queue[i] = s.has_score ? static_cast<std::uint16_t>(s.queue[i]) : board_.queue()[i];
  }
  // Restore puts every tile at rest, so the restored game starts idle with nothing to undo.
  board_.Restore(state);
  dragging_ = false;
  pressed_ = {};
  // Recounts the moves on the restored board.
  Counted();
  UpdateLook();
}

}  // namespace mizuto::games
