// Fixture boards for the render tests.
#include "unit/render/board_fixtures.h"

#include <string>

#include "core/deal.h"
#include "core/layout_file.h"
#include "core/random.h"

namespace mizuto::render::testing {

// Builds boards for the render tests in two ways. DealtPagoda reads the pagoda layout from the
// test data directory, parses it and deals it with the given game number. BoardOf places the
// listed tiles directly and sets both tile counts to their number.
core::Board DealtPagoda(int game_number) {
  const std::string bytes =
      core::ReadFileBytes(std::string(MIZUTO_TEST_DATA_DIR) + "/pagoda144.lay");
  const core::LayoutText layout = core::ParseLayoutText(bytes);
  core::Board board;
  core::RandomGenerator rng;
  core::DealBoard(layout.cells, board, rng, {game_number, true, 0}, true, {});
  return board;
}

core::Board BoardOf(std::initializer_list<Placed> tiles) {
  core::Board board;
  for (const Placed& p : tiles) board.Place(p.tile, core::MakePosition(p.x, p.y, p.z));
  // Both counts are set at once: a hand-placed board starts with every one of its tiles still on
  // it.
  board.tile_count = board.tiles_left = static_cast<std::uint16_t>(tiles.size());
  return board;
}

}  // namespace mizuto::render::testing
