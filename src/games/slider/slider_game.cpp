/*
 * The Slider game object. Start deals a board and draws the next three tiles; ClickCell either
 * selects a tile or, with a tile selected, moves it along FindPath to an empty cell after taking a
 * one-step undo snapshot. The move either completes at once or becomes slide_, which Frame
 * advances a cell at a time; both ways end in Arrive, which removes lines or brings in the next
 * tiles. The score lives in table_.clock.elapsed_seconds, and look_ is rebuilt by UpdateLook after
 * every change, with the sliding tile drawn over its current cell.
 */
#include "games/slider/slider_game.h"

#include "core/saved_game.h"
#include "games/slider/slider_listing.h"

namespace mizuto::games {

std::unique_ptr<Game> MakeSlider() {
  return std::make_unique<Slider>();
}

std::string Slider::Start(const StartRequest& request, Services& services) {
  // Easy when no variant is given or the variant's layout key is the first entry's.
  easy_ = request.variant == nullptr || request.variant->layout_key == kVariants[0].layout_key;
  table_.mode = core::GameMode::kSlider;
  // Slider boards are not numbered: each one comes from the clock.
  services.random.Randomize(services.randomize_counter);
  slider::DealStart(board_, easy_, services.random);
  next_ = slider::DrawNextTiles(easy_, services.random);
  selected_ = {};
  undo_ = Undo{};
  slide_ = Slide{};
  // elapsed_seconds holds the score, so a new game starts at 0 points.
  table_.clock.elapsed_seconds = 0;
  // The shared table counts: 81 cells, and tiles_left the occupied ones.
  table_.board.tile_count = slider::kSize * slider::kSize;
  table_.board.tiles_left = static_cast<std::uint16_t>(slider::Occupied(board_));
  UpdateLook();
  return services.host.Translate("Devozidu Slider started.");
}

core::PickResult Slider::ClickCell(GridCell cell, Services& services) {
  const slider::Cell at{cell.column, cell.row};
  // Clicks during a slide or outside the grid do nothing.
  if (slide_.active || !slider::Board::Inside(at)) return core::PickResult::kIgnored;
  core::PickResult result = core::PickResult::kSelected;
  // Clicking any tile selects it, replacing an earlier selection.
  if (board_.at(at) != 0) {
    selected_ = at;
    services.host.PlaySound(core::kSoundSelect);
  } else if (selected_.a == 0) {
    services.host.PlaySound(core::kSoundNoWay);
    result = core::PickResult::kRefused;
  } else {
    std::vector<slider::Cell> path = slider::FindPath(board_, selected_, at);
    if (path.empty()) {
      services.host.PlaySound(core::kSoundNoWay);
      result = core::PickResult::kRefused;
    } else {
      // The NEXT tiles shown now are the ones Back must show again.
      undo_ = {true, board_, table_.clock.elapsed_seconds, next_};
      const std::uint8_t kind = board_.at(selected_);
      // The tile leaves its start cell now; while sliding it is drawn only through look_.
      board_.at(selected_) = 0;
      selected_ = {};
      if (services.animate && services.settings.Checked("AnimateSlider") && path.size() > 1) {
        // Step 0 is the start cell of the path.
        slide_ = {true, std::move(path), kind, 0, 0.0f};
        result = core::PickResult::kRemoved;
      } else {
        // kGameEnded when Arrive reports a full board.
        result =
            Arrive(at, kind, services) ? core::PickResult::kGameEnded : core::PickResult::kRemoved;
      }
    }
  }
  table_.board.tiles_left = static_cast<std::uint16_t>(slider::Occupied(board_));
  UpdateLook();
  if (services.options.show_manga_girls) services.host.RefreshSidePanel();
  services.host.Redraw();
  return result;
}

bool Slider::Arrive(slider::Cell target, std::uint8_t kind, Services& services) {
  // The tile lands before lines are checked, so it can complete one.
  board_.at(target) = kind;
  std::uint32_t& score = table_.clock.elapsed_seconds;
  const int removed = slider::RemoveLines(board_);
  // A move that makes a line scores one point per tile removed and brings no new tiles.
  if (removed > 0) {
    score += static_cast<std::uint32_t>(removed);
    services.host.PlaySound(core::kSoundDone);
  } else {
    services.host.PlaySound(core::kSoundSelect);
    // A move with no line brings the three NEXT tiles, whose own lines score too.
    const slider::Arrival arrival = slider::PlaceNextTiles(board_, next_, services.random);
    score += static_cast<std::uint32_t>(arrival.removed);
    if (arrival.removed > 0) services.host.PlaySound(core::kSoundDone);
    if (arrival.board_full) {
      table_.game_ended = true;
    } else {
      // A new NEXT is drawn only while the game goes on.
      next_ = slider::DrawNextTiles(easy_, services.random);
    }
  }
  table_.board.tiles_left = static_cast<std::uint16_t>(slider::Occupied(board_));
  UpdateLook();
  return table_.game_ended;
}

bool Slider::Frame(float frame_factor, Services& services) {
  if (!slide_.active) return false;
  // A frame_factor of 1.0 adds about 12.05 ms, so with 20 ms per cell the tile advances about
  // every second frame.
  slide_.elapsed_ms += frame_factor * (1000.0f / 83.0f);
  // A large factor may take several cells in one call; Settle's 1000 gives about 12048 ms, over
  // 600 cells, more than any path on 81 cells, so one call finishes the slide.
  while (slide_.elapsed_ms >= kStepMilliseconds) {
    slide_.elapsed_ms -= kStepMilliseconds;
    // With a 4-cell path, steps 1 and 2 give sparks and step 3, the last index, lands the tile.
    if (++slide_.step + 1 >= slide_.path.size()) {
      const slider::Cell target = slide_.path.back();
      const std::uint8_t kind = slide_.kind;
      // slide_ is cleared before Arrive, so Moving() is false and UpdateLook draws no extra tile.
      slide_ = Slide{};
      Arrive(target, kind, services);
      services.host.Redraw();
      return false;
    }
    // Sparks fly off each cell the tile passes.
    const slider::Cell on = slide_.path[slide_.step];
    services.host.EmitParticlesAtCell(static_cast<float>(on.a), static_cast<float>(on.b), 5);
  }
  UpdateLook();
  return true;
}

void Slider::Settle(Services& services) {
  while (slide_.active) Frame(1000.0f, services);
}

void Slider::Back(Services& services) {
  Settle(services);
  // Back does nothing with no snapshot or after the game has ended.
  if (!undo_.available || table_.game_ended) return;
  board_ = undo_.board;
  table_.clock.elapsed_seconds = undo_.score;
  next_ = undo_.next;
  // Only one move can be taken back.
  undo_.available = false;
  selected_ = {};
  table_.board.tiles_left = static_cast<std::uint16_t>(slider::Occupied(board_));
  UpdateLook();
  services.host.Redraw();
}

Outcome Slider::Result(core::Host& host) const {
  const std::string value = std::to_string(table_.clock.elapsed_seconds);
  return {OutcomeKind::kScore, host.Translate("Your final score is") + " " + value, value,
          table_.clock.elapsed_seconds, 0};
}

int Slider::MoodPicture(const Progress& progress, core::RandomGenerator& /*random*/) const {
  // Under 30 tiles gives picture 10, over 60 gives 11, anything from 30 to 60 gives 9.
  if (progress.tiles_left < 30) return 10;
  if (progress.tiles_left > 60) return 11;
  return 9;
}

void Slider::Texts(std::vector<BoardText>& out, bool show_next) const {
  using Kind = BoardText::Kind;
  // One label serves both headings: SCORE at -14, then NEXT at 50.
  BoardText label{Kind::kLabel, -14, "SCORE", 0xFFFFEEDD, 0, 0, {}};
  out.push_back(label);
  out.push_back({Kind::kNumber, 10, "", 0xFFFFFFFF, score(), 28, {}});
  if (!show_next) return;
  label.dy = 50;
  label.label = "NEXT";
  label.colour = 0xFFDDEEFF;
  out.push_back(label);
  // The pieces are the stored kind - 1 values.
  out.push_back({Kind::kPieces, 50, "", 0xFFFFFFFF, 0, 0, {next_[0], next_[1], next_[2]}});
}

void Slider::UpdateLook() {
  look_.geometry = &kGeometry;
  look_.columns = slider::kSize;
  look_.rows = slider::kSize;
  for (int a = 1; a <= slider::kSize; ++a) {
    for (int b = 1; b <= slider::kSize; ++b) look_.at(a, b) = board_.at({a, b});
  }
  look_.selected = {selected_.a, selected_.b};
  if (slide_.active) {
    // The sliding tile is drawn over its current path cell.
    const slider::Cell on = slide_.path[slide_.step];
    look_.at(on.a, on.b) = slide_.kind;
  }
}

void Slider::SaveState(core::SavedGame& out) const {
  out.kind = core::SavedKind::kSlider;
  core::SavedSlider& saved = out.slider;
  // Marks the save as recording the difficulty in jokers, which VariantOfSave checks.
  saved.has_joker_line = true;
  saved.jokers = easy_;
  saved.tiles_left = slider::Occupied(board_);
  saved.score = table_.clock.elapsed_seconds;
  for (int b = 1; b <= slider::kSize; ++b) {
    for (int a = 1; a <= slider::kSize; ++a) {
      // Row-major, 9 values per row b.
      saved.grid[static_cast<std::size_t>((b - 1) * slider::kSize + (a - 1))] = board_.at({a, b});
    }
  }
  for (std::size_t i = 0; i < next_.size(); ++i) saved.next[i] = next_[i];
}

void Slider::RestoreState(const core::SavedGame& saved, Services& /*services*/) {
  const core::SavedSlider& s = saved.slider;
  for (int b = 1; b <= slider::kSize; ++b) {
    for (int a = 1; a <= slider::kSize; ++a) {
      board_.at({a, b}) = static_cast<std::uint8_t>(
          s.grid[static_cast<std::size_t>((b - 1) * slider::kSize + (a - 1))]);
    }
  }
  for (std::size_t i = 0; i < next_.size(); ++i) next_[i] = static_cast<std::uint8_t>(s.next[i]);
  // A restored game has no selection, no undo and no slide in progress.
  selected_ = {};
  undo_ = Undo{};
  slide_ = Slide{};
  table_.clock.elapsed_seconds = static_cast<std::uint32_t>(s.score);
  table_.board.tiles_left = static_cast<std::uint16_t>(slider::Occupied(board_));
  UpdateLook();
}

}  // namespace mizuto::games
