// Every tile of a layout board as an instance of the shared rounded model: three instanced draws
// per layer, one per texture span.
#pragma once

#include <epoxy/gl.h>

#include <array>
#include <vector>

#include "render/board_geometry.h"
#include "render/face_batch.h"
#include "render/tile_model.h"

namespace mizuto::render {

enum class ModelSpan { kFace, kBand, kBack };

class ModelBatch {
 public:
  ModelBatch() = default;
  ~ModelBatch();
  ModelBatch(const ModelBatch&) = delete;
  ModelBatch& operator=(const ModelBatch&) = delete;

  void Init();
  // Builds and uploads the model unless the one of this resolution and view is already there.
  void UseModel(int resolution, bool go_3d);
  const TileModel& model() const { return model_; }
  // After a rebuild: where each tile's model sits, per layer in ascending tile number.
  void SetTiles(const BoardGeometry& geometry, const SceneFactors& factors, bool go_3d);
  // Per frame: what each tile's face shows (index tile - 1).
  void SetMarks(const std::array<FaceMark, core::kMaxTiles>& marks);
  // One span of every model of the layer.
  void DrawLayer(int layer, ModelSpan span) const;

 private:
  struct Instance {
    float x, y, z;
    FaceMark mark;
  };
  GLuint vao_ = 0;
  GLuint vertices_ = 0;
  GLuint instances_ = 0;
  TileModel model_;
  std::array<Range, core::kBoardLayers + 1> runs_{};
  std::vector<int> order_;  // tile number of each instance
  std::vector<Instance> data_;
};

}  // namespace mizuto::render
