// TTileViewer: every face of the current tile set, grouped by kind under its heading.
#pragma once

#include <span>

#include "core/tiles.h"
#include "ui/control_image.h"
#include "ui/form.h"

namespace mizuto::ui {

inline constexpr int kViewerWidth = 583;
inline constexpr int kViewerHeight = 346;
inline constexpr int kViewerFaceWidth = 40;
inline constexpr int kViewerFaceHeight = 50;

// A run of faces shown side by side: face f at x = 45 * f - offset.
struct ViewerRow {
  core::TileFace first;
  core::TileFace last;
  int offset;
  int y;
};

// The rows in the order they are drawn.
std::span<const ViewerRow> ViewerRows();

// Top left corner of a face in the viewer; (-1, -1) for a face the viewer does not show.
struct ViewerPoint {
  int x = -1;
  int y = -1;
  friend bool operator==(const ViewerPoint&, const ViewerPoint&) = default;
};
ViewerPoint ViewerFacePosition(core::TileFace face);

// A transparent picture of the viewer's size with every face cut from the tile set at its
// cell and scaled to 40 x 50; empty faces when the tile set is empty.
Picture TileViewerPicture(const Picture& tile_set);

class TTileViewer : public Form {
 public:
  explicit TTileViewer(const Picture& tile_set);

  const TImage& faces() const { return *faces_; }

 private:
  TImage* faces_ = nullptr;
};

}  // namespace mizuto::ui
