// Readable layout sources: one text picture per layer, turned into the anchors of a layout.
//
// A source is a comment line ("Comment: ..."), then for each used layer a line "Layer N" and 20
// rows of 34 characters. "." is an empty half-tile cell; any other character is covered by a
// tile, and each tile covers a 2 x 2 block of cells, so "[]" over "[]" draws one tile. Lines
// starting with "#" are notes.
#pragma once

#include <string>
#include <string_view>

#include "core/layout_file.h"

namespace mizuto::generator {

struct LayoutSource {
  std::string comment;
  core::LayoutCells cells;
};

// Parses a source; throws GenerationError naming the line for anything malformed: rows of the
// wrong length, a layer given twice, covered cells that do not split into whole tiles.
LayoutSource ParseLayoutSource(std::string_view text);

// Why the layout is not fit to ship (empty when it is): a count that is zero, not a multiple of
// 4 or above 144, or a tile above layer 1 that rests on nothing.
std::string CheckLayout(const core::LayoutCells& cells);

}  // namespace mizuto::generator
