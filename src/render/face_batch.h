// All tile faces of a layer in one draw: static quads, per-layer index runs, per-tile marks.
#pragma once

#include <epoxy/gl.h>

#include <array>
#include <vector>

#include "render/board_geometry.h"

namespace mizuto::render {

// What a face shows this frame: its texture layer (face - 1) and palette entry.
struct FaceMark {
  float layer = 0.0f;
  float material = 1.0f;
};

class FaceBatch {
 public:
  FaceBatch() = default;
  ~FaceBatch();
  FaceBatch(const FaceBatch&) = delete;
  FaceBatch& operator=(const FaceBatch&) = delete;

  void Init();
  // After a rebuild: the quads and, per layer, the drawn tiles in ascending number.
  void Upload(const BoardGeometry& geometry);
  // Per frame: the mark of every tile (index tile - 1).
  void SetMarks(const std::array<FaceMark, core::kMaxTiles>& marks);
  void DrawLayer(int layer) const;

 private:
  GLuint vao_ = 0;
  GLuint quads_ = 0;
  GLuint marks_ = 0;
  GLuint indices_ = 0;
  std::array<Range, core::kBoardLayers + 1> runs_{};
  std::array<FaceMark, core::kMaxTiles * kFaceVertices> mark_vertices_{};
};

}  // namespace mizuto::render
