// A generated tile-set picture, so faces can be told apart before real tile sets are loaded.
#pragma once

#include "core/tiles.h"
#include "ui/picture.h"

namespace mizuto::render {

// The colour that fills face f (1..43) of the generated set; every face has its own.
ui::Colour TestFaceColour(core::TileFace face);

// A 9 x 5 grid of cells of the given size: each face filled with its colour, outlined and
// labelled with its short name; the blank face plain.
ui::Picture MakeTestTileSet(int cell_width = 64, int cell_height = 80);

}  // namespace mizuto::render
