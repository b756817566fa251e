// The "tilesets" step: our tile sets as 9 x 5 face grids in "Tilesets/".
#pragma once

#include "generator/generator_context.h"
#include "generator/tileset_style.h"
#include "ui/picture.h"

namespace mizuto::generator {

// Cell size of the shipped sets; large enough for the 128-pixel face textures to stay sharp.
inline constexpr int kTileCellWidth = 80;
inline constexpr int kTileCellHeight = 100;

// The whole 9 x 5 sheet of one style; cells without a face show the blank face.
ui::Picture DrawTileSheet(const TileStyle& style, int cell_width = kTileCellWidth,
                          int cell_height = kTileCellHeight);

void GenerateTileSets(const GeneratorContext& context);

}  // namespace mizuto::generator
