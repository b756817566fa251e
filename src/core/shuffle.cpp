// The winnable and random shuffles and the Shuffle command's report.
#include "core/shuffle.h"

#include <array>

#include "core/dismantle.h"
#include "core/free_rule.h"

namespace mizuto::core {

namespace {

// Clears the grid, copies every saved position back, and places again each tile whose saved
// position is on the board. Tiles that were off the board only get their position copied.
void RestoreSaved(Board& board, const std::array<Position, kMaxTiles + 1>& saved) {
  board.grid.Clear();
  for (int t = 1; t <= board.tile_count && t <= kMaxTiles; ++t) {
    board.positions[t] = saved[t];
    if (saved[t].OnBoard()) board.Place(t, saved[t]);
  }
}

// Step 7: the pairs of t (t[0]-t[1], t[2]-t[3], ...) go as units to the dismantled pairs.
void AssignListedPairs(Board& board, const TileNumber* t, int m, const Position* p,
                       RandomGenerator& rng) {
  // r is a 1-based list index. An odd r pairs with r+1 and an even r with r-1, so r 3 and r 4 both
  // pick t[2] and t[3].
  const auto span = static_cast<std::uint32_t>(m - 1);
  // k walks the dismantle positions from the end two at a time. It only moves once a
  // still-unplaced pair is drawn; a draw of an already placed pair is simply retried.
  for (int k = m - 2; k >= 0;) {
    const int r = static_cast<int>(rng.Random(span)) + 1;  // 1-based list index
    const int partner = (r % 2 == 1) ? r + 1 : r - 1;
    const TileNumber a = t[r - 1];
    const TileNumber b = t[partner - 1];
    if (board.positions[a].OnBoard() || board.positions[b].OnBoard()) continue;
    board.Place(a, p[k]);
    board.Place(b, p[k + 1]);
    k -= 2;
  }
}

}  // namespace

bool ShuffleBoard(Board& board, RandomGenerator& rng, std::uint64_t randomize_counter,
                  StackRule rule, DismantleOrder* order) {
  const int count = board.tile_count <= kMaxTiles ? board.tile_count : kMaxTiles;
  // The saved copy lets every failure path below put the board back exactly as it was.
  std::array<Position, kMaxTiles + 1> saved = board.positions;
  for (int t = 1; t <= count; ++t) board.positions[t] = Position{};

  // Occupied cells become placeholders; everything else, margins included, is cleared.
  std::array<Position, kMaxTiles> a;
  int m_cells = 0;
  bool overfull = false;
  for (int z = BoardGrid::kMinZ; z <= BoardGrid::kMaxZ; ++z) {
    for (int y = BoardGrid::kMinY; y <= BoardGrid::kMaxY; ++y) {
      for (int x = BoardGrid::kMinX; x <= BoardGrid::kMaxX; ++x) {
        std::uint16_t& cell = board.grid.at(x, y, z);
        if (cell != 0 && BoardGrid::InPlayArea(x, y, z)) {
          cell = kPlaceholder;
          // More occupied cells than kMaxTiles cannot be listed, so overfull makes the check below
          // refuse the shuffle.
          if (m_cells < kMaxTiles) {
            a[m_cells++] = MakePosition(x, y, z);
          } else {
            overfull = true;
          }
        } else {
          cell = 0;
        }
      }
    }
  }
  // Tiles on the board, in increasing order: neighbours in this list are matching pairs.
  std::array<TileNumber, kMaxTiles> tiles;
  int m = 0;
  for (int t = 1; t <= count; ++t) {
    const Position& s = saved[t];
    // A tile counts as on the board only when all three saved coordinates are positive.
    if (s.x > 0 && s.y > 0 && s.z > 0) tiles[m++] = static_cast<TileNumber>(t);
  }
  int free_count = 0;
  for (int k = 0; k < m_cells; ++k) {
    // Placeholders keep the board's shape, so freedom is judged without tile identities.
    if (IsFreeAt(board.grid, a[k].x, a[k].y, a[k].z)) ++free_count;
  }
  // A board whose cells and positions disagree is left alone rather than losing tiles.
  if (free_count < 2 || overfull || m != m_cells || m % 2 != 0) {
    RestoreSaved(board, saved);
    return false;
  }

  // rng is reseeded only after every check has passed, so a refused board leaves rng untouched.
  rng.Randomize(randomize_counter);
  std::array<Position, kMaxTiles> p;
  // Dismantle fills p with the order in which the m positions are removed, limited to
  // kMaxDismantleSteps passes. On failure the saved board comes back.
  if (!Dismantle(board.grid, a.data(), m, rng, p.data(),
                 DismantleLimits{.max_restarts = -1, .max_passes = kMaxDismantleSteps})) {
    RestoreSaved(board, saved);
    return false;
  }

  // The placeholders are cleared before real tiles are placed.
  board.grid.Clear();
  for (int t = 1; t <= count; ++t) board.positions[t] = Position{};
  AssignListedPairs(board, tiles.data(), m, p.data(), rng);
  // Pairs are dealt again while StackedMatchFound reports a hit under rule, at most
  // kMaxAssignments - 1 times. After the last try, the deal is kept as it is.
  for (int assignments = 1; assignments < kMaxAssignments && StackedMatchFound(board.grid, rule);
       ++assignments) {
    // Only the m dismantle cells and the listed tiles' positions were set, so only they are
    // cleared.
    for (int k = 0; k < m; ++k) {
      board.positions[tiles[k]] = Position{};
      board.grid.at(p[k].x, p[k].y, p[k].z) = 0;
    }
    AssignListedPairs(board, tiles.data(), m, p.data(), rng);
  }
  // order is filled only on success, with p and the count m.
  if (order != nullptr) {
    order->p = p;
    order->count = m;
  }
  return true;
}

int RandomShuffle(Board& board, RandomGenerator& rng, bool keep_layers,
                  const MoveCounter& count_moves) {
  int pass = 0;
  while (pass < kMaxShufflePasses) {
    ++pass;
    for (int z = 1; z <= kBoardLayers; ++z) {
      for (int x = 1; x <= kBoardColumns; ++x) {
        for (int y = 1; y <= kBoardRows; ++y) {
          // Each occupied cell swaps with a random occupied cell, possibly itself. The draw is
          // retried until it hits a tile, which ends because the scanned cell itself is occupied.
          const std::uint16_t a = board.grid.at(x, y, z);
          if (a == 0) continue;
          int c, d, l;
          do {
            c = static_cast<int>(rng.Random(kBoardColumns)) + 1;
            d = static_cast<int>(rng.Random(kBoardRows)) + 1;
            l = keep_layers ? z : static_cast<int>(rng.Random(kBoardLayers)) + 1;
          } while (board.grid.at(c, d, l) == 0);
          const std::uint16_t b = board.grid.at(c, d, l);
          board.grid.at(c, d, l) = a;
          board.grid.at(x, y, z) = b;
          // Grid values above kMaxTiles still move in the grid but have no position entry to
          // update.
          if (a <= kMaxTiles) board.positions[a] = MakePosition(c, d, l);
          if (b <= kMaxTiles) board.positions[b] = MakePosition(x, y, z);
        }
      }
    }
    // Passes stop after the first one that leaves a move; the count returned includes that pass.
    if (count_moves(board) > 0) break;
  }
  return pass;
}

ShuffleReport ShuffleNow(Board& board, RandomGenerator& rng, std::uint64_t randomize_counter,
                         GameMode mode, const CoreOptions& options, const MoveCounter& count_moves,
                         Host& host) {
  // The winnable shuffle's result is ignored. If it refuses, the board stays as it was and the
  // report below simply counts its moves.
  if (mode == GameMode::kSolitaire && options.winnable_shuffles) {
    ShuffleBoard(board, rng, randomize_counter,
                 StackRule{.allow_stacked_matching = options.allow_stacked_matching});
  } else {
    RandomShuffle(board, rng, /*keep_layers=*/false, count_moves);
  }

  ShuffleReport report;
  report.moves = count_moves(board);
  // The status text picks a plural, singular or no-move form from the recount.
  if (report.moves >= 2) {
    report.status = host.Translate("Tiles shuffled.") + " " + std::to_string(report.moves) + " " +
                    host.Translate("new moves found.");
  } else if (report.moves == 1) {
    report.status = host.Translate("Tiles shuffled. 1 new move found.");
  } else {
    report.status = host.Translate("No moves found. Try to press Back a few times.");
  }
  // Each counted move costs 10 seconds, so 6 moves cost 60, and a shuffle finding no moves costs
  // nothing. Two-player play is never charged.
  if (mode != GameMode::kTwoPlayer) report.penalty = 10u * static_cast<std::uint32_t>(report.moves);
  host.ShowStatus(report.status);
  host.RebuildTiles();
  host.Redraw();
  host.OnShuffled();
  return report;
}

}  // namespace mizuto::core
