/*
 * Turns grid cells and grid boards into client pixels. GridCellCentre projects the centre of one
 * cell's front face. GridBoardBounds and GridBoardChange both feed boxes into a ScreenBounds,
 * which projects the eight corners of each box and grows one rectangle around them.
 * GridBoardBounds takes every plain box, piece and line of a board. GridBoardChange takes only the
 * boxes that differ between two boards, compared place by place. A ScreenBounds keeps references
 * to the factors, matrix and viewport it is given, so these must outlive it.
 */
#include "render/grid_look.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace mizuto::render {

std::optional<glm::vec2> GridCellCentre(const games::GridLook& look, games::GridCell cell,
                                        const SceneFactors& f, bool go_3d, bool emphasize_3d,
                                        const glm::mat4& world_view_projection,
                                        const Viewport& viewport) {
  // Looks whose geometry has no picking are treated as having no cells to point at.
  if (look.geometry == nullptr || look.geometry->picking == games::GridPicking::kNone) {
    return std::nullopt;
  }
  // A cell counts as a hole only when the geometry has holes and the cell is empty; its box then
  // sits at the geometry's hole depth rather than at 0.
  const bool hole = look.geometry->holes && look.at(cell.column, cell.row) == 0;
  const TileBox box =
      GridCellBox(*look.geometry, static_cast<float>(cell.column), static_cast<float>(cell.row),
                  hole, f, GridLean(go_3d, emphasize_3d));
  // The face is taken at the box's lower z, half its depth in front of the centre.
  return ProjectToScreen(world_view_projection, box.centre - glm::vec3(0, 0, box.half.z), viewport);
}

namespace {

// The projected corners of boxes, gathered into one rectangle.
class ScreenBounds {
 public:
  // Extents start inverted (left at the largest float, right at the lowest), so the first corner
  // taken sets all four, and Rect() can tell that nothing was taken.
  ScreenBounds(const SceneFactors& f, const glm::mat4& world_view_projection,
               const Viewport& viewport)
      : f_(f), m_(world_view_projection), viewport_(viewport) {}

  // False when a corner lies behind the eye.
  bool Take(const TileBox& box) {
    // Both faces are projected, eight corners in all, because under perspective either face may
    // reach further out on screen.
    const BoxCorners corners = MakeBoxCorners(box, f_);
    for (const auto* face : {&corners.front, &corners.back}) {
      for (const glm::vec3& corner : *face) {
        const auto at = ProjectToScreen(m_, corner, viewport_);
        // Returns at the first corner behind the eye; corners projected before it have already
        // widened the extents.
        if (!at) return false;
        left_ = std::min(left_, at->x);
        right_ = std::max(right_, at->x);
        top_ = std::min(top_, at->y);
        bottom_ = std::max(bottom_, at->y);
      }
    }
    return true;
  }

  // With a pixel to spare for the edges' smoothing; empty when nothing was taken.
  ui::Rect Rect() const {
    // Example: left 10.3 and right 20.6 give x0 = floor(9.3) = 9 and x1 = ceil(21.6) = 22, so the
    // width is 13.
    if (left_ > right_ || top_ > bottom_) return {};
    constexpr float kSpare = 1.0f;
    const int x0 = static_cast<int>(std::floor(left_ - kSpare));
    const int y0 = static_cast<int>(std::floor(top_ - kSpare));
    const int x1 = static_cast<int>(std::ceil(right_ + kSpare));
    const int y1 = static_cast<int>(std::ceil(bottom_ + kSpare));
    return {x0, y0, x1 - x0, y1 - y0};
  }

 private:
  const SceneFactors& f_;
  const glm::mat4& m_;
  const Viewport& viewport_;
  float left_ = std::numeric_limits<float>::max();
  float top_ = std::numeric_limits<float>::max();
  float right_ = std::numeric_limits<float>::lowest();
  float bottom_ = std::numeric_limits<float>::lowest();
};

// Exact float comparison: a box that moved by any amount counts as changed.
bool Alike(const TileBox& a, const TileBox& b) {
  return a.centre == b.centre && a.half == b.half;
}

bool Alike(const GridPiece& a, const GridPiece& b) {
  return Alike(a.box, b.box) && a.piece == b.piece && a.material == b.material &&
         a.face_cut == b.face_cut;
}

// These overloads let TakeChanged read the box of a plain TileBox and of a GridPiece alike.
const TileBox& BoxOf(const TileBox& box) {
  return box;
}

const TileBox& BoxOf(const GridPiece& piece) {
  return piece.box;
}

// Takes the boxes of before and now that differ, place by place; false as Take.
template <typename Box>
bool TakeChanged(const std::vector<Box>& before, const std::vector<Box>& now,
                 ScreenBounds& bounds) {
  // Boxes are matched by index. Example: three pieces before and two now, with index 1 changed,
  // takes before[1], now[1] and before[2]. A box inserted early in a list therefore marks every
  // later box as changed.
  const std::size_t n = std::max(before.size(), now.size());
  for (std::size_t i = 0; i < n; ++i) {
    const bool in_before = i < before.size();
    const bool in_now = i < now.size();
    if (in_before && in_now && Alike(before[i], now[i])) continue;
    if (in_before && !bounds.Take(BoxOf(before[i]))) return false;
    if (in_now && !bounds.Take(BoxOf(now[i]))) return false;
  }
  return true;
}

}  // namespace

std::optional<ui::Rect> GridBoardBounds(const GridBoard& board, const SceneFactors& f,
                                        const glm::mat4& world_view_projection,
                                        const Viewport& viewport) {
  ScreenBounds bounds(f, world_view_projection, viewport);
  bool in_front = true;
  // Take() comes before && so that every box is taken even after one has failed; with the operands
  // swapped, the boxes after the first failure would be skipped.
  for (const TileBox& box : board.plain) in_front = bounds.Take(box) && in_front;
  for (const GridPiece& piece : board.pieces) in_front = bounds.Take(piece.box) && in_front;
  for (const TileBox& box : board.lines) in_front = bounds.Take(box) && in_front;
  const ui::Rect rect = bounds.Rect();
  if (!in_front || rect.Empty()) return std::nullopt;
  return rect;
}

// Stops at the first list that hits a box behind the eye. When nothing differs no box is taken, so
// the result is the empty rectangle, not none.
std::optional<ui::Rect> GridBoardChange(const GridBoard& before, const GridBoard& now,
                                        const SceneFactors& f,
                                        const glm::mat4& world_view_projection,
                                        const Viewport& viewport) {
  ScreenBounds bounds(f, world_view_projection, viewport);
  if (!TakeChanged(before.plain, now.plain, bounds) ||
      !TakeChanged(before.pieces, now.pieces, bounds) ||
      !TakeChanged(before.lines, now.lines, bounds)) {
    return std::nullopt;
  }
  return bounds.Rect();
}

}  // namespace mizuto::render
