// Camera parameters, contemplation modes, pointer offsets and the fly-in.
#include "render/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/vec4.hpp>

namespace mizuto::render {
namespace {

// Where the scene origin lands in view space.
glm::vec3 OriginInView(const SceneTransforms& t) {
  // These tests drive a CameraState through UpdateSceneTransforms and through the wheel, drag,
  // pointer-offset, mode-switch and fly-in functions, then check the tilt, yaw and matrices that
  // result. Each test starts from a default CameraState, so the expected numbers belong to the
  // default view unless params are set first. In the CameraFrame, the first flag chooses the 3D
  // view and the last member is the frame factor. The rotation advances only when the second flag
  // is set as well. UpdateSceneTransforms also moves the stored state forward, so repeated calls
  // advance the fly-in and the rotation. OriginInView reads how far the scene origin lies in front
  // of the camera.
  const glm::vec4 p = t.view * t.world * glm::vec4(0, 0, 0, 1);
  return {p.x, p.y, p.z};
}

TEST(CameraTest, DefaultsLookAlmostStraightOnFromTwentyTwoUnits) {
  CameraState camera;
  const SceneTransforms t = UpdateSceneTransforms(camera, {true, true, true, true, 1.0f});
  EXPECT_NEAR(t.tilt, 0.25f, 1e-5f);
  EXPECT_NEAR(t.yaw, 7.9f - 1.615f, 1e-5f);
  // The cosine check shows that this yaw is a whole turn within tolerance, so the board faces the
  // viewer straight on.
  EXPECT_NEAR(std::cos(t.yaw), 1.0f, 1e-5f);
  // Positive view-space z lies in front of the camera here: the origin sits 22.2 units away, and
  // for the same reason the farther top of the board has the larger z.
  EXPECT_NEAR(OriginInView(t).z, 22.2f, 1e-4f);
  // Tilted toward the viewer: the top of the board is farther away than the bottom.
  const glm::vec4 top = t.view * t.world * glm::vec4(0, 5, 0, 1);
  const glm::vec4 bottom = t.view * t.world * glm::vec4(0, -5, 0, 1);
  EXPECT_GT(top.z, bottom.z);
}

TEST(CameraTest, TwoDViewIsFrontalWhateverIsStoredAndKeepsTheStoredView) {
  CameraState camera;
  camera.params = {120.0f, 9.0f, 80.0f, 0.0f};
  const SceneTransforms flat = UpdateSceneTransforms(camera, {false, true, true, true, 1.0f});
  EXPECT_NEAR(flat.tilt, 0.0f, 1e-6f);
  EXPECT_NEAR(std::cos(flat.yaw), 1.0f, 1e-5f);
  // The 2D frame forces a frontal tilt and yaw into the transforms only. The stored params stay as
  // they were set, and the next 3D frame uses them again, which gives a tilt of 0.95.
  EXPECT_EQ(camera.params, (CameraParams{120.0f, 9.0f, 80.0f, 0.0f}));
  const SceneTransforms deep = UpdateSceneTransforms(camera, {true, true, true, true, 1.0f});
  EXPECT_NEAR(deep.tilt, 0.95f, 1e-5f);
}

TEST(CameraTest, ProjectionIsFixedFourByThree) {
  const glm::mat4 p = ScenePerspective();
  EXPECT_NEAR(p[0][0], 2.4142f, 1e-4f);
  // The x scale is three quarters of the y scale, which is the 4:3 aspect the projection keeps
  // whatever the viewport.
  EXPECT_NEAR(p[1][1], 2.4142f * 4 / 3, 1e-4f);
  // Near and far planes map to the ends of the depth range.
  const glm::vec4 near = p * glm::vec4(0, 0, 0.1f, 1);
  const glm::vec4 far = p * glm::vec4(0, 0, 100.0f, 1);
  // The test points lie at positive z, so depth grows along +z: 0.1 maps to -1 and 100 maps to +1.
  EXPECT_NEAR(near.z / near.w, -1.0f, 1e-4f);
  EXPECT_NEAR(far.z / far.w, 1.0f, 1e-4f);
}

TEST(CameraTest, WheelKeepsTheDistanceWithinItsRange) {
  CameraState camera;
  // A step of -100 would go far below the range, so it clamps at kMinDistance. One step up from
  // there gives 6.0, and +100 clamps at kMaxDistance.
  WheelCamera(camera, -100, false);
  EXPECT_EQ(camera.params.distance, kMinDistance);
  WheelCamera(camera, 1, false);
  EXPECT_EQ(camera.params.distance, 6.0f);
  WheelCamera(camera, 100, false);
  EXPECT_EQ(camera.params.distance, kMaxDistance);
  // With the last argument true, the wheel moves the roll instead of the distance, here by the
  // full -2.
  WheelCamera(camera, -2, true);
  EXPECT_EQ(camera.params.roll, -2.0f);
}

TEST(CameraTest, CameraBasedAndRotateExcludeEachOther) {
  CameraState camera;
  ASSERT_TRUE(SetContemplation(camera, Contemplation::kRotate));
  // Entering Rotate stores the turn as 790, and Normal brings it back to 79. Camera-based mode is
  // refused while in Rotate, Rotate is refused while camera-based, and a refused switch leaves the
  // mode unchanged.
  EXPECT_FLOAT_EQ(camera.params.turn, 790.0f);
  EXPECT_FALSE(SetCameraBased(camera, true));
  ASSERT_TRUE(SetContemplation(camera, Contemplation::kNormal));
  EXPECT_FLOAT_EQ(camera.params.turn, 79.0f);
  ASSERT_TRUE(SetCameraBased(camera, true));
  EXPECT_FALSE(SetContemplation(camera, Contemplation::kRotate));
  EXPECT_EQ(camera.mode, Contemplation::kNormal);
}

TEST(CameraTest, LeavingRotateInThe2DViewStillBringsTheBoardBackFrontal) {
  CameraState camera;
  ASSERT_TRUE(SetContemplation(camera, Contemplation::kRotate));
  // A frame factor of 300 turns the board far round before the 2D frame. Leaving Rotate must still
  // bring the yaw back to frontal, within 1e-2, on the next 3D frame.
  UpdateSceneTransforms(camera, {true, true, true, true, 300.0f});
  UpdateSceneTransforms(camera, {false, true, true, true, 1.0f});
  ASSERT_TRUE(SetContemplation(camera, Contemplation::kFollowSlow));
  const SceneTransforms back_in_3d = UpdateSceneTransforms(camera, {true, true, true, true, 1.0f});
  EXPECT_NEAR(std::cos(back_in_3d.yaw), 1.0f, 1e-2f);
}

TEST(CameraTest, RightDragTurnsAndTiltsFromThePositionAtThePress) {
  CameraState camera;
  const CameraParams at_press = camera.params;
  // From the default {79, 2, 56, 0}, dragging 40 right and 20 up lowers the first member by 2 and
  // raises the second by 1.
  DragCamera(camera, at_press, 40, -20);
  EXPECT_EQ(camera.params, (CameraParams{77.0f, 3.0f, 56.0f, 0.0f}));
  // Each move is measured from the press, not added to the last move.
  DragCamera(camera, at_press, 40, -20);
  EXPECT_EQ(camera.params, (CameraParams{77.0f, 3.0f, 56.0f, 0.0f}));
}

TEST(CameraTest, RotateTurnsTheBoardByTheFrameFactorOnlyInAGameIn3D) {
  CameraState camera;
  SetContemplation(camera, Contemplation::kRotate);
  // In Rotate, each 3D game frame adds the frame factor to the turn, so 790 + 2.5 gives 792.5. A
  // 2D frame, or a frame with the second flag clear, leaves the turn where it is.
  UpdateSceneTransforms(camera, {true, true, true, true, 2.5f});
  EXPECT_FLOAT_EQ(camera.params.turn, 792.5f);
  UpdateSceneTransforms(camera, {false, true, true, true, 2.5f});
  UpdateSceneTransforms(camera, {true, false, true, true, 2.5f});
  EXPECT_FLOAT_EQ(camera.params.turn, 792.5f);
}

TEST(CameraTest, ResetBoardPositionKeepsTheTurnInRotate) {
  CameraState camera;
  camera.params = {100, 7, 12, 3};
  // Reset restores {79, 2, 56, 0}. In Rotate the turn of 900 survives, and only the other three
  // members are reset.
  ResetBoardPosition(camera);
  EXPECT_EQ(camera.params, (CameraParams{79, 2, 56, 0}));
  camera.mode = Contemplation::kRotate;
  camera.params = {900, 7, 12, 3};
  ResetBoardPosition(camera);
  EXPECT_EQ(camera.params, (CameraParams{900, 2, 56, 0}));
}

TEST(CameraTest, FollowModesScaleTheOffsetsAndOthersResetThem) {
  CameraState camera;
  CalculOffset(camera, 600, 500, 1024, 768, true, true);
  EXPECT_FLOAT_EQ(camera.off_x, 0.0f) << "Normal mode keeps no offset";
  EXPECT_FLOAT_EQ(camera.off_y, 0.05f);

  camera.mode = Contemplation::kFollowNormal;
  CalculOffset(camera, 600, 500, 1024, 768, true, true);
  // In a follow mode, the pointer's distance from the area centre is scaled by 1/2400. That gives
  // (600 − 512 + 64) / 2400 ≈ 0.063 for off_x, and (500 − 384) / 2400 + 0.05 ≈ 0.098 for off_y.
  EXPECT_FLOAT_EQ(camera.off_x, (600 - 512 + 64) / 2400.0f);
  EXPECT_FLOAT_EQ(camera.off_y, (500 - 384) / 2400.0f + 0.05f);
  // In the 2D view the mode counts as Normal.
  CalculOffset(camera, 600, 500, 1024, 768, false, true);
  EXPECT_FLOAT_EQ(camera.off_x, 0.0f);
}

TEST(CameraTest, FlyInRunsFromStartToTheCurrentViewInAboutTwoSeconds) {
  CameraState camera;
  // The fly-in starts from the given params and records the current view as fly_end, which the
  // following frames approach.
  LaunchCamera(camera, {60, 12, 100, 0}, {});
  EXPECT_EQ(camera.fly_end, camera.params);
  const CameraFrame frame{true, true, true, true, 1.0f};
  const SceneTransforms first = UpdateSceneTransforms(camera, frame);
  EXPECT_NEAR(first.tilt, 1.2f + 0.05f, 1e-5f);
  int frames = 1;
  // The frame cap ends the loop even if the timer never runs out, so the count check fails instead
  // of hanging.
  while (camera.fly_timer > 0.0f && frames < 1000) {
    UpdateSceneTransforms(camera, frame);
    ++frames;
  }
  EXPECT_EQ(frames, 167);  // 1000 / 6 reference frames, 2.0 s at 83 per second
  const SceneTransforms settled = UpdateSceneTransforms(camera, frame);
  // After the timer has run out, the view is exactly the default one again.
  EXPECT_NEAR(settled.tilt, 0.25f, 1e-5f);
  EXPECT_NEAR(OriginInView(settled).z, 22.2f, 1e-4f);
}

TEST(CameraTest, SteepViewWhenTurnedOrTiltedFar) {
  CameraState camera;
  SceneTransforms t;
  t.yaw = 0.0f;
  t.tilt = 0.25f;
  // Straight on at the default tilt, the view is not steep. A yaw of 1.5 turns the board nearly
  // side-on, and that view is steep.
  EXPECT_FALSE(SteepView(t, camera, true));
  t.yaw = 1.5f;
  EXPECT_TRUE(SteepView(t, camera, true));
  // In a camera-based follow mode, tilt alone can make the view steep, with no yaw at all.
  camera.camera_based = true;
  camera.mode = Contemplation::kFollowFast;
  t.yaw = 0.0f;
  t.tilt = 0.6f;  // cos 0.825 is below 0.3 + 0.6
  EXPECT_TRUE(SteepView(t, camera, true));
}

}  // namespace
}  // namespace mizuto::render
