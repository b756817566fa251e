// How a grid game's board stands in the scene, as numbers: the renderer draws and picks every
// grid game through them and knows none by name. Scene units are tile widths; E is the emphasis
// shift, D the depth scale and k the 3D view's lean (1 in the 3D view without "Emphasize 3D
// effect", else 0), as the board projection defines them.
#pragma once

#include <array>

namespace mizuto::games {

// A position along one axis: origin + step * u + emphasis * E + lean * k, u in grid units
// (a column or a row; fractions for pieces between cells).
struct GridAxis {
  float origin = 0.0f;
  float step = 1.0f;
  float emphasis = 0.0f;
  float lean = 0.0f;
};

// A box that stands apart from the cells (a frame part): its centre moves with E as given.
struct GridFrameBox {
  float x = 0.0f;
  float y = 0.0f;
  float emphasis_x = 0.0f;
  float emphasis_y = 0.0f;
  float half_x = 0.0f;
  float half_y = 0.0f;
  float half_depth = 0.0f;  // times D
};

// How the pointer designates what a release acts on.
enum class GridPicking {
  kFaces,  // the piece whose projected face holds the pointer; the empty cells after the pieces
  kPlane,  // the cell under the pointer on the board's plane; a pair by the nearest shared edge
  kNone,   // played with keys alone
};

struct GridGeometry {
  GridAxis x;  // of the columns
  GridAxis y;  // of the rows
  float half_x = 0.4f;
  float half_y = 0.4f;
  float half_depth = 0.33f;  // times D
  // Empty cells are holes: boxes without a face, sunk back to this depth.
  bool holes = false;
  float hole_z = 0.5f;
  // A plate behind the cells that covers them all with a margin, at its depth in the 2D and the
  // 3D view, with thin lines between the cells so that empty ones can be aimed at.
  bool plate = false;
  float plate_margin_2d = 0.0f;
  float plate_margin_3d = 0.0f;
  float plate_z_2d = 0.0f;
  float plate_z_3d = 0.0f;
  float plate_half_depth = 0.0f;  // times D
  // Pieces standing above the top edge of row 0 show only below it (a well filled from above).
  bool cut_above_row_0 = false;
  std::array<GridFrameBox, 4> frame{};
  int frame_count = 0;
  GridPicking picking = GridPicking::kFaces;
  // kPlane pairs: within this distance of a cell's centre (in cells) no edge is designated.
  float pair_dead_zone = 0.2f;
};

}  // namespace mizuto::games
