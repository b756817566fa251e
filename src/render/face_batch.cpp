// One draw per layer instead of one per tile: the software rasterizer pays for every draw call.
#include "render/face_batch.h"

#include "render/vertex_attributes.h"

namespace mizuto::render {

// All three buffers are created together in Init, so quads_ alone decides the delete; GL ignores
// zero names anyway.
FaceBatch::~FaceBatch() {
  const GLuint buffers[3] = {quads_, marks_, indices_};
  if (quads_) glDeleteBuffers(3, buffers);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

// Needs a current context. It reserves room for every tile's face quad and six 16-bit indices per
// tile, so Upload and SetMarks only overwrite. Attribute 4 carries each vertex's mark from a
// separate stream buffer.
void FaceBatch::Init() {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &quads_);
  glGenBuffers(1, &marks_);
  glGenBuffers(1, &indices_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, quads_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(LitVertex2) * core::kMaxTiles * kFaceVertices, nullptr,
               GL_DYNAMIC_DRAW);
  const GLsizei stride = sizeof(LitVertex2);
  EnableLitAttributes(stride);
  glBindBuffer(GL_ARRAY_BUFFER, marks_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(mark_vertices_), nullptr, GL_STREAM_DRAW);
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, sizeof(FaceMark), BufferOffset(0));
  // The element buffer binding is stored in the VAO, which is why Upload binds the VAO before
  // writing indices.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(std::uint16_t) * core::kMaxTiles * 6, nullptr,
               GL_DYNAMIC_DRAW);
  glBindVertexArray(0);
}

void FaceBatch::Upload(const BoardGeometry& g) {
  std::vector<std::uint16_t> indices;
  indices.reserve(core::kMaxTiles * 6);
  // Layers run from 1 to kBoardLayers, matching runs_ with index 0 unused.
  for (int z = 1; z <= core::kBoardLayers; ++z) {
    runs_[z].first = static_cast<int>(indices.size());
    for (int t = 1; t <= core::kMaxTiles; ++t) {
      const TileGeometry& tile = g.tiles[t];
      if (!tile.present || tile.layer != z || tile.face_hidden) continue;
      // Tile t's quad starts at (t - 1) * kFaceVertices, so tile 3 starts at 2 * kFaceVertices;
      // its two triangles are 0,1,2 and 2,1,3 from that base.
      const auto base = static_cast<std::uint16_t>((t - 1) * kFaceVertices);
      indices.insert(indices.end(),
                     {base, static_cast<std::uint16_t>(base + 1),
                      static_cast<std::uint16_t>(base + 2), static_cast<std::uint16_t>(base + 2),
                      static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 3)});
    }
    // A layer with no visible faces gets a count of 0, which DrawLayer skips.
    runs_[z].count = static_cast<int>(indices.size()) - runs_[z].first;
  }
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, quads_);
  glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(g.faces), g.faces.data());
  glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0,
                  static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)), indices.data());
  glBindVertexArray(0);
}

void FaceBatch::SetMarks(const std::array<FaceMark, core::kMaxTiles>& marks) {
  // Each vertex of a quad repeats its tile's mark, because vertex attributes are per vertex, not
  // per quad.
  for (int t = 0; t < core::kMaxTiles; ++t) {
    for (int i = 0; i < kFaceVertices; ++i) mark_vertices_[t * kFaceVertices + i] = marks[t];
  }
  glBindBuffer(GL_ARRAY_BUFFER, marks_);
  glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(mark_vertices_), mark_vertices_.data());
}

void FaceBatch::DrawLayer(int layer) const {
  const Range r = runs_[layer];
  if (!vao_ || r.count <= 0) return;
  glBindVertexArray(vao_);
  // The run's first index becomes a byte offset into the element buffer: a first index of 12
  // becomes 24.
  glDrawElements(GL_TRIANGLES, r.count, GL_UNSIGNED_SHORT,
                 BufferOffset(static_cast<std::size_t>(r.first) * sizeof(std::uint16_t)));
}

}  // namespace mizuto::render
