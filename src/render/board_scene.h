// Everything about the board on screen that needs no GPU: view, factors, camera, geometry, picking.
#pragma once

#include <cstdint>

#include "core/board.h"
#include "core/removal_animation.h"
#include "render/board_animation.h"
#include "render/board_geometry.h"
#include "render/camera.h"
#include "render/picking.h"
#include "render/scene_factors.h"

namespace mizuto::render {

// The frame-move input of the board scene.
struct SceneFrame {
  float frame_factor = 1.0f;
  bool paused_or_over = false;  // the camera holds still while paused and at game over
  bool game_running = false;
  bool follow_game = true;
  bool camera_animations = true;
  bool tile_animations = true;  // "Enable Animations", as the caller combines it
  bool no_effects = false;      // special effect "None": the fade runs twice as fast
  bool immediate_fade = false;  // software device or "Bump Mapping (Emboss)": no fade
};

class BoardScene {
 public:
  // The game area in client pixels and the tile-set cell, which set TileAspect.
  void SetGameArea(const Viewport& area) { area_ = area; }
  void SetTileCell(int width, int height) {
    cell_width_ = width;
    cell_height_ = height;
  }
  void SetView(const ViewSettings& view) { view_ = view; }
  void SetShadows(bool on) { shadows_ = on; }

  // Recomputes the factors from the view, the area and the cell (the grid games need no more).
  void RefreshFactors();
  // Recomputes the factors and rebuilds the tile lists from the board; excluded tiles (the
  // removal pair, the editor's cursor) are drawn by their own steps.
  void RebuildTiles(const core::Board& board, std::array<int, 3> excluded = {});

  // One frame's motion, in frame order: the shuffle spin, the camera, the removal pair. The
  // returned step tells the caller when to reshuffle the board (then RebuildTiles). While the
  // spin runs the tiles of board are rebuilt turned; at its end they are rebuilt at rest.
  ShuffleSpin::Step FrameMove(const SceneFrame& frame, const core::Board& board,
                              core::RemovalAnimation* removal);
  // The last frame move changed the picture (spin, fade, removal pair or camera), so the next
  // frame will differ too; false once the board stands still.
  bool Moving() const { return moving_; }

  // The camera moved between frames (keys, wheel): picking follows it at once.
  void RefreshTransforms() { transforms_ = CurrentSceneTransforms(camera, view_.go_3d); }
  // The topmost tile whose face is under the pointer (client pixels); 0 for none.
  int Pick(glm::vec2 pointer) const;
  // Client pixel position of the centre of a tile's face.
  std::optional<glm::vec2> FaceCentre(int tile) const;

  const Viewport& area() const { return area_; }
  const ViewSettings& view() const { return view_; }
  const SceneFactors& factors() const { return factors_; }
  const BoardGeometry& geometry() const { return geometry_; }
  const SceneTransforms& transforms() const { return transforms_; }
  // Grows by one with every rebuild, so the GPU side knows when to upload.
  std::uint64_t revision() const { return revision_; }

  CameraState camera;
  BoardFade fade;
  ShuffleSpin spin;

 private:
  Viewport area_{0, 0, 1024, 768};
  int cell_width_ = 64;
  int cell_height_ = 80;
  ViewSettings view_;
  bool shadows_ = true;
  SceneFactors factors_;
  BoardGeometry geometry_;
  SceneTransforms transforms_ = CurrentSceneTransforms(CameraState{}, false);
  std::uint64_t revision_ = 0;
  std::array<int, 3> last_excluded_{};
  bool moving_ = false;
};

}  // namespace mizuto::render
