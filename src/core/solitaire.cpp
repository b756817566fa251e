// Solitaire commands: selection, removal, Back, Restart, Hint, Shuffle and the game's end.
#include "core/solitaire.h"

#include "core/free_rule.h"

namespace mizuto::core {

// Any move leaves the state and returns false. With no move, an empty board or an already entered
// state also returns false, so sound and text come once per stuck spell.
bool CheckNoMoreMoves(int tiles_left, int moves_left, bool& no_moves_state, Host& host) {
  if (moves_left > 0) {
    no_moves_state = false;
    return false;
  }
  if (tiles_left <= 0 || no_moves_state) return false;
  no_moves_state = true;
  host.PlaySound(kSoundNoMoves);
  host.ShowStatus("      " + host.Translate("SORRY, NO MORE MOVES !!"));
  host.SetStatusBounce(kNoMovesBounceStep);
  return true;
}

// The time shown is clock.Total(), formatted as minutes and seconds.
std::string FinalTimeText(const ClockValues& clock, Host& host) {
  return host.Translate("Your final time is") + " " + FormatMinSec(clock.Total());
}

// The penalty is handed over twice: as penalty_seconds and as second_number. score is
// clock.Total().
HallOfFameHandOver MakeHallOfFameHandOver(int layout_key, const std::string& player_name,
                                          const ClockValues& clock) {
  return {layout_key,    player_name,          clock.elapsed_seconds, clock.penalty_seconds,
          clock.Total(), clock.penalty_seconds};
}

void SolitaireGame::ResetForNewGame() {
  ClearSelection();
  current_tile = 0;
  hint = HintState{};
  no_moves_state = false;
  game_ended = false;
  end_processed = false;
  clock = ClockValues{};
  animation.End();
  history.Clear();
  analysis = MoveAnalysis{};
}

bool SolitaireGame::Free(int tile, const CoreOptions& options) const {
  return Dispo(board, tile, mode, options.vertical_variation);
}

PickResult SolitaireGame::ChoisitPai(const CoreOptions& options, RandomGenerator& rng, Host& host,
                                     bool players_turn) {
  // first_selected 0 means the click picks a first tile; otherwise it is the second of a pair.
  if (current_tile == 0 || !players_turn) return PickResult::kIgnored;
  PickResult result;
  if (first_selected == 0) {
    // The tile is stored before Free is checked, and it is cleared again when the tile is blocked.
    first_selected = current_tile;
    if (Free(first_selected, options)) {
      host.PlaySound(kSoundSelect);
      result = PickResult::kSelected;
    } else {
      first_selected = 0;
      host.PlaySound(kSoundNoWay);
      result = PickResult::kRefused;
    }
  } else {
    const TileNumber old_second = second_selected;
    second_selected = current_tile;
    if (!Free(second_selected, options)) {
      // A blocked second tile restores the earlier second, so the selection is unchanged.
      second_selected = old_second;
      host.PlaySound(kSoundNoWay);
      result = PickResult::kRefused;
    } else if (second_selected == first_selected) {
      ClearSelection();
      host.Redraw();
      host.PlaySound(kSoundSelect);
      result = PickResult::kDeselected;
    } else if (GroupOfTile(first_selected) == GroupOfTile(second_selected)) {
      host.OnPairMatched(first_selected, second_selected);
      RemoveTiles(first_selected, second_selected, options, rng, host);
      host.RebuildTiles();
      result = PickResult::kRemoved;
      // Only the last pair sets game_ended; FinishGame is run later by the caller.
      if (board.tiles_left == 0) {
        game_ended = true;
        result = PickResult::kGameEnded;
      }
    } else {
      // A free second tile that does not match becomes the new only selection.
      first_selected = second_selected;
      second_selected = 0;
      host.Redraw();
      host.PlaySound(kSoundSelect);
      result = PickResult::kSelected;
    }
  }
  // Every path except kIgnored reports the selection change, refusals included.
  host.OnSelectionChanged();
  return result;
}

bool SolitaireGame::RemoveTiles(TileNumber first, TileNumber second, const CoreOptions& options,
                                RandomGenerator& rng, Host& host) {
  // Pairs also arrive from the network and saved games: only a matching pair on the board.
  if (!TilesMatch(first, second)) return false;
  return RemovePair(first, second, options, rng, host);
}

bool SolitaireGame::RemovePair(TileNumber first, TileNumber second, const CoreOptions& options,
                               RandomGenerator& rng, Host& host) {
  // A tile paired with itself, a tile off the board, or fewer than two tiles left are refused
  // before anything changes.
  if (first == second || !board.OnBoard(first) || !board.OnBoard(second) ||
      board.tiles_left < 2) {
    return false;
  }
  host.PlaySound(kSoundDone);
  // The history is recorded while the board still holds both tiles' positions.
  history.RecordPair(board, first, second);
  // The positions are copied before they are cleared, so the animation starts with where the tiles
  // were.
  const Position pa = board.positions[first];
  const Position pb = board.positions[second];
  board.grid.at(pa.x, pa.y, pa.z) = 0;
  board.grid.at(pb.x, pb.y, pb.z) = 0;
  if (options.tile_animations) {
    animation.Start(first, pa, second, pb, options.animation_speed, options.animation_type, rng);
  }
  board.positions[first] = Position{};
  board.positions[second] = Position{};
  board.tiles_left = static_cast<std::uint16_t>(board.tiles_left - 2);
  ClearSelection();
  // Without animations, the moves and side panel are refreshed at once, but only when manga girls
  // are shown.
  if (!options.tile_animations && options.show_manga_girls) {
    RefreshMoves(options);
    host.RefreshSidePanel();
  }
  return true;
}

bool SolitaireGame::BackHistory(Host& host) {
  // When no pair has been removed yet, there is nothing to undo.
  if (board.tiles_left >= board.tile_count) return false;
  ClearSelection();
  hint.ClearPair();
  animation.End();
  if (!history.RestoreLastPair(board)) return false;
  host.RebuildTiles();
  host.Redraw();
  return true;
}

bool SolitaireGame::GoBack(Host& host) {
  if (mode != GameMode::kSolitaire) return false;
  // BackHistory has asked for the redraw already.
  return BackHistory(host);
}

void SolitaireGame::Back(Host& host) {
  // Only Solitaire on a partly played board steps back a pair. The no-moves state is left in every
  // mode.
  if (mode == GameMode::kSolitaire && board.tiles_left != 0 &&
      board.tiles_left != board.tile_count) {
    GoBack(host);
  }
  if (no_moves_state) {
    no_moves_state = false;
    host.ShowStatus("   ");
  }
}

bool SolitaireGame::Restart(Host& host) {
  if (mode != GameMode::kSolitaire || board.tiles_left == 0 ||
      board.tiles_left == board.tile_count) {
    return false;
  }
  // One pair comes back per GoBack until every tile is on the board.
  while (board.tiles_left < board.tile_count) {
    if (!GoBack(host)) break;  // a damaged history must not loop
  }
  // The clock is zeroed only after all pairs are back.
  clock = ClockValues{};
  current_tile = 0;
  host.RestartClock();
  host.ShowStatus(host.Translate("Game restarted."));
  return true;
}

void SolitaireGame::RefreshMoves(const CoreOptions& options) {
  IsItFree(board, mode, options.vertical_variation, analysis);
}

bool SolitaireGame::Hint(const CoreOptions& options, Host& host) {
  if (!core::Hint(board, mode, options.vertical_variation, analysis, hint)) return false;
  // The 40-second charge applies only when core::Hint found a pair.
  clock.penalty_seconds += kHintPenaltySeconds;
  host.Redraw();
  return true;
}

ShuffleReport SolitaireGame::Shuffle(RandomGenerator& rng, std::uint64_t randomize_counter,
                                     const CoreOptions& options, Host& host) {
  hint.ClearPair();
  ClearSelection();
  const ShuffleReport report = ShuffleNow(
      board, rng, randomize_counter, mode, options,
      [&](const Board& b) {
        IsItFree(b, mode, options.vertical_variation, analysis);
        return analysis.moves_left;
      },
      host);
  clock.penalty_seconds += report.penalty;
  return report;
}

bool SolitaireGame::CheckNoMoreMoves(Host& host) {
  if (mode != GameMode::kSolitaire) return false;
  return core::CheckNoMoreMoves(board.tiles_left, analysis.moves_left, no_moves_state, host);
}

std::optional<SolitaireGame::Result> SolitaireGame::FinishGame(Host& host) {
  // end_processed limits the result to one call per game; ResetForNewGame clears it.
  if (end_processed) return std::nullopt;
  end_processed = true;
  return Result{FinalTimeText(clock, host), clock};
}

}  // namespace mizuto::core
