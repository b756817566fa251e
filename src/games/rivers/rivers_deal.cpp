// Dealing the Rivers block cell by cell with the shared generator.
#include "games/rivers/rivers_deal.h"

namespace mizuto::games::rivers {

namespace {

constexpr int kColumns = 12;
constexpr int kFirstX = 6;

struct Block {
  int rows;
  int first_y;  // Easy keeps even rows, Hard odd ones: the route area follows this parity
  int layers;
};

constexpr Block BlockOf(Difficulty difficulty) {
  return difficulty == Difficulty::kEasy ? Block{.rows = 7, .first_y = 4, .layers = 1}
                                         : Block{.rows = 6, .first_y = 5, .layers = 2};
}

}  // namespace

int TileCountOf(Difficulty difficulty) {
  const Block block = BlockOf(difficulty);
  return kColumns * block.rows * block.layers;
}

void Deal(core::Board& board, Difficulty difficulty, core::RandomGenerator& rng) {
  const Block block = BlockOf(difficulty);
  const int per_layer = kColumns * block.rows;
  const int count = per_layer * block.layers;
  board.Clear();
  for (int t = 1; t <= count; ++t) {
    const int z = (t - 1) / per_layer + 1;
    int x, y;
    do {
      x = kFirstX + 2 * static_cast<int>(rng.Random(kColumns));
      y = block.first_y + 2 * static_cast<int>(rng.Random(static_cast<std::uint32_t>(block.rows)));
    } while (board.grid.at(x, y, z) != 0);
    board.Place(t, core::MakePosition(x, y, z));
  }
  board.tile_count = static_cast<std::uint16_t>(count);
  board.tiles_left = static_cast<std::uint16_t>(count);
}

}  // namespace mizuto::games::rivers
