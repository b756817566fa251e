// Boards the render tests share: a dealt full layout and small hand-placed boards.
#pragma once

#include <initializer_list>

#include "core/board.h"

namespace mizuto::render::testing {

// The 144-tile pagoda layout dealt with a fixed game number.
core::Board DealtPagoda(int game_number = 7);

struct Placed {
  int tile;
  int x, y, z;
};
// A board holding exactly the given tiles.
core::Board BoardOf(std::initializer_list<Placed> tiles);

}  // namespace mizuto::render::testing
