// The grid games' boards: every box in one draw, every face in one more.
#include <vector>

#include "render/board_geometry.h"
#include "render/board_renderer.h"

namespace mizuto::render {

namespace {

constexpr float kLineAlpha = 0.45f;

}  // namespace

void BoardRenderer::SetGridBoard(const GridBoard& board, const SceneFactors& factors) {
  std::vector<LitVertex2> boxes;
  std::vector<LitVertex2> faces;
  boxes.reserve((board.plain.size() + board.pieces.size()) * kBoxVertices);
  faces.reserve(board.pieces.size() * 6);
  LitVertex2 box[kBoxVertices];
  LitVertex2 quad[kFaceVertices];
  for (const TileBox& plain : board.plain) {
    WriteBox(plain, factors, 0.0f, 0.0f, box, nullptr);
    boxes.insert(boxes.end(), box, box + kBoxVertices);
  }
  for (const GridPiece& piece : board.pieces) {
    WriteBox(piece.box, factors, 0.0f, 0.0f, box, quad);
    // The front is the face, drawn with the small tile.
    boxes.insert(boxes.end(), box + kBoxBackFirst, box + kBoxVertices);
    // A clipped piece shows the lower part of its picture.
    quad[0].v = quad[1].v = piece.face_cut;
    for (int i : {0, 1, 2, 2, 1, 3}) {
      LitVertex2 v = quad[i];
      v.u2 = static_cast<float>(piece.piece);
      v.v2 = static_cast<float>(piece.material);  // the base (which the fade moves) or a mark
      faces.push_back(v);
    }
  }
  std::vector<LitVertex2> lines;
  lines.reserve(board.lines.size() * 6);
  for (const TileBox& line : board.lines) {
    WriteBox(line, factors, 0.0f, 0.0f, box, quad);
    for (int i : {0, 1, 2, 2, 1, 3}) lines.push_back(quad[i]);
  }
  grid_boxes_.Upload(boxes.data(), boxes.size() * sizeof(LitVertex2));
  grid_faces_.Upload(faces.data(), faces.size() * sizeof(LitVertex2));
  grid_lines_.Upload(lines.data(), lines.size() * sizeof(LitVertex2));
  grid_box_vertices_ = static_cast<int>(boxes.size());
  grid_face_vertices_ = static_cast<int>(faces.size());
  grid_line_vertices_ = static_cast<int>(lines.size());
}

void BoardRenderer::RenderGrid(const BoardScene& scene, const BoardLook& look, int client_width,
                               int client_height) {
  BeginScene(scene, look, client_height);
  // Flat shading: the grid games keep their boxes whatever the tile model.
  shader_.SetShading(false, 1.0f);
  DrawPlatform(look);
  const int base = fading_ ? kFadeBase : 0;
  const float alpha = fading_ ? fade_alpha_ : 1.0f;
  shader_.SetMaterial(PaletteMaterial(base + 1, alpha));
  BindBorder(look);
  grid_boxes_.Draw(GL_TRIANGLES, 0, grid_box_vertices_);
  if (grid_line_vertices_ > 0) {
    // Dark and half transparent over the marble; the pieces in front still hide them.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    shader_.SetMaterial(PaletteMaterial(kShadowMaterial, kLineAlpha * alpha));
    shader_.SetTexturing(Texturing::kNone);
    grid_lines_.Draw(GL_TRIANGLES, 0, grid_line_vertices_);
    if (!fading_) glDisable(GL_BLEND);
    shader_.SetMaterial(PaletteMaterial(base + 1, alpha));
  }

  std::array<glm::vec3, BoardShader::kPaletteSize> palette{};
  for (int i = 0; i < BoardShader::kPaletteSize; ++i) {
    // Faces name material 1; while fading it stands for the fade range.
    palette[i] = PaletteMaterial(i == 1 ? base + 1 : i).ambient;
  }
  shader_.SetPalette(palette);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D_ARRAY, textures_.small_tiles());
  shader_.SetMarkedFaces(true);
  shader_.SetTexturing(textures_.small_tiles() ? Texturing::kFaceArray : Texturing::kNone);
  grid_faces_.Draw(GL_TRIANGLES, 0, grid_face_vertices_);
  shader_.SetMarkedFaces(false);
  EndScene(client_width, client_height);
}

}  // namespace mizuto::render
