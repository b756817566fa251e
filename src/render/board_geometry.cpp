// Faces, boxes, per-layer side runs and shadow pieces of a layout board.
#include "render/board_geometry.h"

#include <algorithm>
#include <cmath>

#include "render/tile_culling.h"

namespace mizuto::render {

namespace {

// Turns p about the vertical axis through c, then about the viewing axis through c.
struct Turn {
  // The pivot for both turns; Point keeps it fixed, so a tile spins and rolls in place.
  glm::vec3 centre;
  // Cosines and sines of the two angles, computed once in the constructor so that all the vertices
  // and normals of a box reuse them.
  float cy, sy, cr, sr;

  Turn(glm::vec3 c, float angle, float roll)
      : centre(c),
        cy(std::cos(angle)),
        sy(std::sin(angle)),
        cr(std::cos(roll)),
        sr(std::sin(roll)) {}

  // A pure rotation with no offset, so it also turns normals: first about y by angle (x and z
  // mix), then about z by roll (x and y mix). Example: angle π/2 and roll 0 take (1, 0, 0) to (0,
  // 0, -1).
  glm::vec3 Direction(glm::vec3 v) const {
    const glm::vec3 a{v.x * cy + v.z * sy, v.y, -v.x * sy + v.z * cy};
    return {a.x * cr - a.y * sr, a.x * sr + a.y * cr, a.z};
  }
  // Takes the offset from the centre, turns it, and adds the centre back.
  glm::vec3 Point(glm::vec3 p) const { return centre + Direction(p - centre); }
};

// The last two floats of the 40-byte layout are always zero here.
LitVertex2 Lit2(glm::vec3 p, glm::vec3 n, float u, float v) {
  return {p.x, p.y, p.z, n.x, n.y, n.z, u, v, 0.0f, 0.0f};
}

// Drops those two trailing floats to fit the shorter side list.
LitVertex Lit(const LitVertex2& v) {
  return {v.x, v.y, v.z, v.nx, v.ny, v.nz, v.u, v.v};
}

// Two triangles of a quad given as top-left, top-right, bottom-left, bottom-right.
void Quad(const std::array<glm::vec3, 4>& q, glm::vec3 normal, const Turn& turn, LitVertex2* out) {
  // The normal is only turned, never moved, so Direction is used rather than Point.
  const glm::vec3 n = turn.Direction(normal);
  const glm::vec3 tl = turn.Point(q[0]), tr = turn.Point(q[1]), bl = turn.Point(q[2]),
                  br = turn.Point(q[3]);
  // Triangles tl, tr, bl and bl, tr, br share the tr–bl diagonal; u runs left to right and v runs
  // top to bottom.
  out[0] = Lit2(tl, n, 0, 0);
  out[1] = Lit2(tr, n, 1, 0);
  out[2] = Lit2(bl, n, 0, 1);
  out[3] = Lit2(bl, n, 0, 1);
  out[4] = Lit2(tr, n, 1, 0);
  out[5] = Lit2(br, n, 1, 1);
}

// Face k fills vertices 6k to 6k+5 of a box, so kBack = 1 starts at 6, which matches
// kBoxBackFirst.
enum Side { kFront, kBack, kRight, kLeft, kTop, kBottom };

// y1 is the top, so a is the top-left corner and the winding matches Quad. Every vertex shares one
// colour and one depth.
void AppendRect(std::vector<ColourVertex>& out, float x0, float y0, float x1, float y1, float z) {
  const ColourVertex a{x0, y1, z, kShadowColour, 0, 0}, b{x1, y1, z, kShadowColour, 1, 0},
      c{x0, y0, z, kShadowColour, 0, 1}, d{x1, y0, z, kShadowColour, 1, 1};
  out.insert(out.end(), {a, b, c, c, b, d});
}

// The play-area check comes before any grid read, so a stray position can never index outside the
// grid.
bool Positioned(const core::Position& p) {
  return p.OnBoard() && core::BoardGrid::InPlayArea(p.x, p.y, p.z);
}

// The shadow of an upper tile falls a little right and down onto the faces of the layer below;
// it is cut into one piece per lower face it touches, so nothing is laid beside the stack.
void AppendShadow(const core::Board& board, const GeometryOptions& o, const core::Position& up,
                  std::vector<ColourVertex>& out) {
  const SceneFactors& f = o.factors;
  const TileBox box = LayoutTileBox(up.x, up.y, up.z, f);
  // The shadow is the upper tile's outline slid right by 0.18 and down by 0.18 × aspect. With
  // aspect 1.25 it slides down 0.225.
  const float dx = 0.18f, dy = 0.18f * f.tile_aspect;
  const float sx0 = box.centre.x - box.half.x + dx, sx1 = box.centre.x + box.half.x + dx;
  const float sy0 = box.centre.y - box.half.y - dy, sy1 = box.centre.y + box.half.y - dy;
  const int below = up.z - 1;
  // The scan covers rows up.y-2 to up.y+2 and columns up.x-2 to up.x+3, clamped to the board. For
  // up.x = 1 that gives columns 1 to 4.
  for (int y = std::max(1, up.y - 2); y <= std::min(core::kBoardRows, up.y + 2); ++y) {
    for (int x = std::max(1, up.x - 2); x <= std::min(core::kBoardColumns, up.x + 3); ++x) {
      const int tile = board.grid.at(x, y, below);
      if (tile == 0) continue;
      const TileBox low = LayoutTileBox(x, y, below, f);
      // Clips the shadow to the lower tile's outline; where the two do not overlap, the test below
      // adds nothing.
      const float x0 = std::max(sx0, low.centre.x - low.half.x);
      const float x1 = std::min(sx1, low.centre.x + low.half.x);
      const float y0 = std::max(sy0, low.centre.y - low.half.y);
      const float y1 = std::min(sy1, low.centre.y + low.half.y);
      // The depth c.z - h.z is the plane of the lower tile's front corners in MakeBoxCorners.
      if (x0 < x1 && y0 < y1) AppendRect(out, x0, y0, x1, y1, low.centre.z - low.half.z);
    }
  }
}

}  // namespace

void WriteBox(const TileBox& box, const SceneFactors& f, float angle, float roll, LitVertex2* out36,
              LitVertex2* face_out4) {
  // out36 must hold 36 vertices. face_out4 may be null.
  const BoxCorners c = MakeBoxCorners(box, f);
  const Turn turn(box.centre, angle, roll);
  const auto& fr = c.front;
  const auto& bk = c.back;
  // Normals point into the box; the light is set up for that.
  Quad(fr, {0, 0, 1}, turn, out36 + 6 * kFront);
  // The back is listed mirrored, top-right first, because it is seen from behind the box.
  Quad({bk[1], bk[0], bk[3], bk[2]}, {0, 0, -1}, turn, out36 + 6 * kBack);
  // The right side joins the right corners (indices 1 and 3) of front and back; the left side uses
  // 0 and 2.
  Quad({fr[1], bk[1], fr[3], bk[3]}, {-1, 0, 0}, turn, out36 + 6 * kRight);
  Quad({bk[0], fr[0], bk[2], fr[2]}, {1, 0, 0}, turn, out36 + 6 * kLeft);
  Quad({bk[0], bk[1], fr[0], fr[1]}, {0, -1, 0}, turn, out36 + 6 * kTop);
  Quad({fr[2], fr[3], bk[2], bk[3]}, {0, 1, 0}, turn, out36 + 6 * kBottom);
  // The face is written as a strip in tl, tr, bl, br order with the same turned normal as the
  // front quad.
  if (face_out4) {
    const glm::vec3 n = turn.Direction({0, 0, 1});
    face_out4[0] = Lit2(turn.Point(fr[0]), n, 0, 0);
    face_out4[1] = Lit2(turn.Point(fr[1]), n, 1, 0);
    face_out4[2] = Lit2(turn.Point(fr[2]), n, 0, 1);
    face_out4[3] = Lit2(turn.Point(fr[3]), n, 1, 1);
  }
}

void BuildBoardGeometry(const core::Board& board, const GeometryOptions& o, BoardGeometry& out) {
  // Every array is reset, so a tile that has left the board keeps no stale vertices or present
  // flag.
  out.faces.fill({});
  out.boxes.fill({});
  out.tiles.fill({});
  out.sides.clear();
  out.shadows.clear();
  out.side_ranges.fill({});
  out.shadow_ranges.fill({});
  const bool realistic_2d = !o.simple_cubes && !o.go_3d;

  for (int t = 1; t <= core::kMaxTiles; ++t) {
    const core::Position p = board.positions[t];
    // A position whose grid cell holds another tile number is skipped as well, so each drawn tile
    // owns its cell.
    if (!Positioned(p) || board.grid.at(p.x, p.y, p.z) != t) continue;
    // Zeros in excluded never match, because t starts at 1.
    if (std::find(o.excluded.begin(), o.excluded.end(), t) != o.excluded.end()) continue;
    TileGeometry& g = out.tiles[t];
    g.present = true;
    g.layer = p.z;
    const TileBox box = LayoutTileBox(p.x, p.y, p.z, o.factors, realistic_2d);
    g.centre = box.centre;
    // While spinning, face_hidden stays false, so every face is drawn.
    g.face_hidden = !o.spinning && FaceHidden(board.grid, p.x, p.y, p.z, o.simple_cubes);
    // Tile t writes its box from (t-1)·36 and its face from (t-1)·4. For t = 3 these are 72 and 8.
    WriteBox(box, o.factors, o.spinning ? o.spin_angle : 0.0f, 0.0f,
             &out.boxes[(t - 1) * kBoxVertices], &out.faces[(t - 1) * kFaceVertices]);
  }

  for (int z = 1; z <= core::kBoardLayers; ++z) {
    // Each layer's sides form one contiguous run: first is the list size before the layer, and
    // count is how much it grew. If layer 1 adds 120 vertices, it gets {0, 120} and layer 2 starts
    // at 120.
    out.side_ranges[z].first = static_cast<int>(out.sides.size());
    for (int t = 1; t <= core::kMaxTiles; ++t) {
      const TileGeometry& g = out.tiles[t];
      if (!g.present || g.layer != z) continue;
      const core::Position p = board.positions[t];
      const VisibleSides v = SidesShown(board.grid, p.x, p.y, p.z, o.go_3d, o.spinning);
      const LitVertex2* box = &out.boxes[(t - 1) * kBoxVertices];
      // Front and back are never copied. The renderer draws faces from the face list and backs
      // straight from the boxes.
      const bool shown[6] = {false, false, v.right, v.left, v.top, v.bottom};
      for (int side = kRight; side <= kBottom; ++side) {
        if (!shown[side]) continue;
        for (int i = 0; i < 6; ++i) out.sides.push_back(Lit(box[6 * side + i]));
      }
    }
    out.side_ranges[z].count = static_cast<int>(out.sides.size()) - out.side_ranges[z].first;
  }

  // When shadows are off or the tiles spin, shadow_ranges stay at zero from the fill, so no shadow
  // is drawn.
  if (!o.shadows || o.spinning) return;
  // A shadow on layer z comes from tiles on layer z+1, so the top layer receives none and below is
  // never 0.
  for (int z = 1; z < core::kBoardLayers; ++z) {
    out.shadow_ranges[z].first = static_cast<int>(out.shadows.size());
    for (int t = 1; t <= core::kMaxTiles; ++t) {
      if (out.tiles[t].present && out.tiles[t].layer == z + 1) {
        AppendShadow(board, o, board.positions[t], out.shadows);
      }
    }
    out.shadow_ranges[z].count = static_cast<int>(out.shadows.size()) - out.shadow_ranges[z].first;
  }
}

}  // namespace mizuto::render
