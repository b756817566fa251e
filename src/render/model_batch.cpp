// Instancing keeps the draw count per layer fixed, whatever the number of tiles: the software
// rasterizer pays for every draw call.
#include "render/model_batch.h"

#include "render/vertex_attributes.h"

namespace mizuto::render {

// A handle is zero when Init never ran, so only objects that were created get deleted.
ModelBatch::~ModelBatch() {
  if (vertices_) glDeleteBuffers(1, &vertices_);
  if (instances_) glDeleteBuffers(1, &instances_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

// Needs a current GL context and must precede the other calls. The instance buffer is sized once
// for kMaxTiles, so SetMarks only overwrites it.
void ModelBatch::Init() {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vertices_);
  glGenBuffers(1, &instances_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  const GLsizei stride = sizeof(LitVertex);
  // vertices_ is bound at this point, so the lit attributes set up here read from the model buffer
  // recorded in the VAO.
  EnableLitAttributes(stride);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(Instance) * core::kMaxTiles, nullptr, GL_STREAM_DRAW);
  // Attributes 4 and 5 advance once per instance (divisor 1). Their pointers are set per layer in
  // DrawLayer.
  glEnableVertexAttribArray(4);
  glVertexAttribDivisor(4, 1);
  glEnableVertexAttribArray(5);
  glVertexAttribDivisor(5, 1);
  glBindVertexArray(0);
  data_.reserve(core::kMaxTiles);
  order_.reserve(core::kMaxTiles);
}

void ModelBatch::UseModel(int resolution, bool go_3d) {
  // The same resolution and view keep the uploaded model and skip the rebuild.
  if (model_.resolution == resolution && model_.go_3d == go_3d) return;
  model_ = BuildTileModel(resolution, go_3d);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(model_.vertices.size() * sizeof(LitVertex)),
               model_.vertices.data(), GL_STATIC_DRAW);
}

void ModelBatch::SetTiles(const BoardGeometry& g, const SceneFactors& factors, bool go_3d) {
  data_.clear();
  order_.clear();
  for (int z = 1; z <= core::kBoardLayers; ++z) {
    // Instances are grouped by layer so each layer is one contiguous run. For example, 3 tiles on
    // layer 1 and 2 on layer 2 give runs {0, 3} and {3, 2}.
    runs_[z].first = static_cast<int>(data_.size());
    for (int t = 1; t <= core::kMaxTiles; ++t) {
      const TileGeometry& tile = g.tiles[t];
      if (!tile.present || tile.layer != z) continue;
      const glm::vec3 at = ModelOffset(tile.centre, factors, go_3d);
      // The mark stays default and nothing is uploaded yet; SetMarks must run before DrawLayer
      // shows the new positions.
      data_.push_back({at.x, at.y, at.z, {}});
      order_.push_back(t);
    }
    runs_[z].count = static_cast<int>(data_.size()) - runs_[z].first;
  }
}

void ModelBatch::SetMarks(const std::array<FaceMark, core::kMaxTiles>& marks) {
  // order_ holds 1-based tile numbers, so minus 1 indexes the marks array.
  for (std::size_t i = 0; i < data_.size(); ++i) data_[i].mark = marks[order_[i] - 1];
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(data_.size() * sizeof(Instance)),
                  data_.data());
}

void ModelBatch::DrawLayer(int layer, ModelSpan span) const {
  const Range r = runs_[layer];
  // Nothing is drawn before Init, for an empty layer, or before UseModel has loaded a model.
  if (!vao_ || r.count <= 0 || model_.vertices.empty()) return;
  // The model's vertices run face [0, face_end), band [face_end, band_end), then back [band_end,
  // vertex_count).
  int first = 0, end = model_.spans.face_end;
  if (span == ModelSpan::kBand) {
    first = model_.spans.face_end;
    end = model_.spans.band_end;
  } else if (span == ModelSpan::kBack) {
    first = model_.spans.band_end;
    end = model_.spans.vertex_count;
  }
  glBindVertexArray(vao_);
  // No base instance in GL 3.3: the layer's run is chosen by the attribute offsets.
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  // The byte offset of the layer's first instance; for example, first = 3 starts the attributes 3
  // * sizeof(Instance) in.
  const std::size_t base = static_cast<std::size_t>(r.first) * sizeof(Instance);
  glVertexAttribPointer(5, 3, GL_FLOAT, GL_FALSE, sizeof(Instance), BufferOffset(base));
  glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, sizeof(Instance),
                        BufferOffset(base + offsetof(Instance, mark)));
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, first, end - first, r.count);
}

}  // namespace mizuto::render
