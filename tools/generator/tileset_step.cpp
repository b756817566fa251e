// Lays the faces out on the tile-set grid and writes one JPEG per style.
#include "generator/tileset_step.h"

#include "core/tiles.h"
#include "generator/paint.h"
#include "generator/tileset_faces.h"

namespace mizuto::generator {

// Every cell is first painted with the blank face. Then each face from 1 up to kBlankFace - 1 is
// drawn over the cell FaceCell gives it, so cells no face claims stay blank.
ui::Picture DrawTileSheet(const TileStyle& style, int cell_width, int cell_height) {
  // With the default 80 x 100 cells on a 9 x 5 grid, the sheet is 720 x 500 pixels.
  ui::Picture sheet(cell_width * core::kTileSetColumns, cell_height * core::kTileSetRows);
  Canvas canvas(sheet);
  for (int row = 0; row < core::kTileSetRows; ++row)
    for (int column = 0; column < core::kTileSetColumns; ++column)
      DrawFace(canvas.cr(), core::kBlankFace, style, column * cell_width, row * cell_height,
               cell_width, cell_height);
  for (core::TileFace face = 1; face < core::kBlankFace; ++face) {
    const core::Cell cell = core::FaceCell(face);
    DrawFace(canvas.cr(), face, style, cell.column * cell_width, cell.row * cell_height, cell_width,
             cell_height);
  }
  canvas.Flush();
  return sheet;
}

void GenerateTileSets(const GeneratorContext& context) {
  // Each style writes a sheet at the default cell size, named after style.name inside "Tilesets".
  for (const TileStyle& style : TileStyles())
    WriteJpeg(context, std::filesystem::path("Tilesets") / (style.name + ".jpg"),
              DrawTileSheet(style), 93);
}

}  // namespace mizuto::generator
