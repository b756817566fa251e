// The board scene's rebuilds, frame motion and picking.
#include "render/board_scene.h"

namespace mizuto::render {

void BoardScene::RefreshFactors() {
  factors_ = ComputeSceneFactors(view_, area_.width, area_.height, cell_width_, cell_height_);
}

void BoardScene::RebuildTiles(const core::Board& board, std::array<int, 3> excluded) {
  RefreshFactors();
  GeometryOptions options;
  options.factors = factors_;
  options.go_3d = view_.go_3d;
  options.simple_cubes = view_.SimpleCubes();
  options.spinning = spin.Running();
  options.spin_angle = spin.Angle();
  options.shadows = shadows_;
  options.excluded = excluded;
  last_excluded_ = excluded;
  BuildBoardGeometry(board, options, geometry_);
  ++revision_;
}

ShuffleSpin::Step BoardScene::FrameMove(const SceneFrame& frame, const core::Board& board,
                                        core::RemovalAnimation* removal) {
  const bool was_spinning = spin.Running();
  const bool was_fading = fade.Fading();
  bool removal_moved = false;
  bool camera_moved = false;
  const ShuffleSpin::Step step = spin.Advance(frame.frame_factor);
  if (was_spinning) RebuildTiles(board, last_excluded_);
  if (!frame.paused_or_over) {
    CameraFrame c;
    c.go_3d = view_.go_3d;
    c.game_running = frame.game_running;
    c.follow_game = frame.follow_game;
    c.camera_animations = frame.camera_animations;
    c.frame_factor = frame.frame_factor;
    const SceneTransforms before = transforms_;
    transforms_ = UpdateSceneTransforms(camera, c);
    // Whatever moves the camera (Rotate, the fly-in, a contemplation mode) shows here.
    camera_moved = before.world != transforms_.world || before.view != transforms_.view ||
                   before.projection != transforms_.projection;
    if (removal && removal->active) {
      removal_moved = frame.tile_animations && removal->progress > 0;
      // Animations switched off while a pair was still flying: it is gone at once.
      if (!frame.tile_animations) removal->End();
      if (!removal->active || AdvanceRemoval(*removal, frame.frame_factor)) {
        // The pair has gone: nothing of it is left out of the lists any more.
        last_excluded_ = {};
      }
    }
  }
  fade.Advance(frame.frame_factor, frame.no_effects, frame.immediate_fade);
  moving_ = was_spinning || was_fading || removal_moved || camera_moved;
  return step;
}

int BoardScene::Pick(glm::vec2 pointer) const {
  return PickTile(geometry_, transforms_.WorldViewProjection(), area_, pointer);
}

std::optional<glm::vec2> BoardScene::FaceCentre(int tile) const {
  return TileFaceCentre(geometry_, tile, transforms_.WorldViewProjection(), area_);
}

}  // namespace mizuto::render
