// Camera transforms in the board's left-handed convention, built as column-vector matrices.
#include "render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace mizuto::render {

namespace {

// glm stores columns; these take rows so the matrices read as written.
glm::mat4 FromRows(const float r[4][4]) {
  // Writing m[col][row] transposes the row-major literal into glm's column-major storage, so the
  // matrices below read as printed and multiply column vectors.
  glm::mat4 m(0.0f);
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) m[col][row] = r[row][col];
  }
  return m;
}

// Turns y toward z for positive angles: the top of the board leans away from the viewer.
glm::mat4 RotationX(float a) {
  const float c = std::cos(a), s = std::sin(a);
  const float r[4][4] = {{1, 0, 0, 0}, {0, c, -s, 0}, {0, s, c, 0}, {0, 0, 0, 1}};
  return FromRows(r);
}

glm::mat4 RotationY(float a) {
  const float c = std::cos(a), s = std::sin(a);
  const float r[4][4] = {{c, 0, s, 0}, {0, 1, 0, 0}, {-s, 0, c, 0}, {0, 0, 0, 1}};
  return FromRows(r);
}

glm::mat4 RotationZ(float a) {
  const float c = std::cos(a), s = std::sin(a);
  const float r[4][4] = {{c, -s, 0, 0}, {s, c, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  return FromRows(r);
}

glm::mat4 Translation(float x, float y, float z) {
  const float r[4][4] = {{1, 0, 0, x}, {0, 1, 0, y}, {0, 0, 1, z}, {0, 0, 0, 1}};
  return FromRows(r);
}

// A view looking from eye at the origin, with +Z pointing away from the viewer.
glm::mat4 LookAtOrigin(glm::vec3 eye) {
  // The view's z axis points from the eye to the origin and x is up crossed with z, giving the
  // left-handed frame. The last column moves the eye to the origin in view space.
  const glm::vec3 zaxis = glm::normalize(-eye);
  const glm::vec3 xaxis = glm::normalize(glm::cross(glm::vec3{0, 1, 0}, zaxis));
  const glm::vec3 yaxis = glm::cross(zaxis, xaxis);
  const float r[4][4] = {{xaxis.x, xaxis.y, xaxis.z, -glm::dot(xaxis, eye)},
                         {yaxis.x, yaxis.y, yaxis.z, -glm::dot(yaxis, eye)},
                         {zaxis.x, zaxis.y, zaxis.z, -glm::dot(zaxis, eye)},
                         {0, 0, 0, 1}};
  return FromRows(r);
}

// The 2D view always counts as mode 0, so every mode-dependent rule below is off in 2D.
int Tag(const CameraState& c, bool go_3d) {
  return go_3d ? static_cast<int>(c.mode) : 0;
}

bool KeepsOffsets(const CameraState& c, bool go_3d, bool follow_game) {
  return Tag(c, go_3d) >= 4 && follow_game;
}

// This is a cubic Bezier whose inner control points equal the ends, so motion eases in and out. At
// u = 0.5 both weights are 0.5, giving the midpoint.
float Bezier(float start, float end, float u) {
  const float v = 1.0f - u;
  return start * (v * v * v + 3.0f * v * v * u) + end * (3.0f * v * u * u + u * u * u);
}

struct Pose {
  float tx, ty, tz, tr;
};

SceneTransforms Build(const CameraState& camera, const Pose& pose, float off_x, float off_y,
                      bool go_3d) {
  // When the camera is based on offsets they move the eye, not the board, so the board's own yaw
  // and tilt drop them. In Rotate the turn is divided by 100, not 10, which SetContemplation's
  // ten-fold turn offsets.
  const int c = Tag(camera, go_3d);
  const float board_x = camera.camera_based ? 0.0f : off_x;
  const float board_y = camera.camera_based ? 0.0f : off_y;
  const float yaw = camera.mode == Contemplation::kRotate && go_3d
                        ? pose.tx / 100.0f + board_x - 1.65f
                        : pose.tx / 10.0f + board_x - 1.615f - (c > 2 ? 0.05f : 0.0f);
  const float tilt = pose.ty / 10.0f + board_y;
  const float roll = pose.tr / 10.0f;
  SceneTransforms t;
  t.yaw = yaw;
  t.tilt = tilt;
  // Vertices are rolled first, then tilted, then yawed, since column vectors apply the rightmost
  // matrix first.
  t.world = RotationY(yaw) * RotationX(tilt) * RotationZ(roll);
  if (camera.camera_based) {
    const float cf = static_cast<float>(c);
    // The eye sits at negative z looking toward +Z. With distance 56 it is 0.2 * 56 + 11 = 22.2
    // away, the same as the translation in the other branch. The floor of 16 keeps it at least
    // 14.2 out.
    t.view = LookAtOrigin(
        {3.0f * cf * off_x, -3.0f * cf * off_y, -(0.2f * std::max(pose.tz, 16.0f) + 11.0f)});
  } else {
    t.view = Translation(0.0f, 0.0f, 0.2f * pose.tz + 11.0f);
  }
  t.projection = ScenePerspective();
  return t;
}

Pose StoredPose(const CameraState& camera, bool go_3d) {
  Pose p{camera.params.turn, camera.params.tilt, camera.params.distance, camera.params.roll};
  if (!go_3d) {
    // The 2D view is always frontal; the stored view comes back with 3D.
    p.tx = 79.0f;
    p.ty = -0.5f;
  }
  return p;
}

}  // namespace

bool SteepView(const SceneTransforms& t, const CameraState& camera, bool go_3d) {
  // The camera-based limit grows with the mode tag; tag 5 gives 0.8. The view counts as steep once
  // either angle's cosine falls below that.
  const float limit =
      camera.camera_based ? 0.3f + static_cast<float>(Tag(camera, go_3d)) / 10.0f : 0.2f;
  return std::cos(t.yaw) < limit || std::cos(t.tilt) < limit;
}

glm::mat4 ScenePerspective() {
  constexpr float kNear = 0.1f, kFar = 100.0f;
  const float xs = 1.0f / std::tan(0.3926991f);  // cot 22.5 degrees
  // The vertical scale is a third larger, fixing a 4:3 aspect whatever the area's shape. w takes
  // z, so depth z = near maps to -1 and z = far to +1 after the divide.
  const float ys = xs * 4.0f / 3.0f;
  const float a = (kFar + kNear) / (kFar - kNear);
  const float b = -2.0f * kFar * kNear / (kFar - kNear);
  const float r[4][4] = {{xs, 0, 0, 0}, {0, ys, 0, 0}, {0, 0, a, b}, {0, 0, 1, 0}};
  return FromRows(r);
}

SceneTransforms UpdateSceneTransforms(CameraState& camera, const CameraFrame& frame) {
  // Rotate spins the stored turn only while a 3D game runs, so pausing or leaving 3D freezes it
  // where it is.
  if (camera.mode == Contemplation::kRotate && frame.go_3d && frame.game_running) {
    camera.params.turn += frame.frame_factor;
  }
  Pose pose{camera.params.turn, camera.params.tilt, camera.params.distance, camera.params.roll};
  // The fly-in overrides turn, tilt and distance but not roll. Its timer drops 6 per unit of frame
  // factor, so 1000 lasts about 167 frames at factor 1.
  if (frame.camera_animations && camera.fly_timer > 0.0f) {
    const float u = (1000.0f - camera.fly_timer) / 1000.0f;
    pose.tx = Bezier(camera.fly_start.turn, camera.fly_end.turn, u);
    pose.ty = Bezier(camera.fly_start.tilt, camera.fly_end.tilt, u);
    pose.tz = Bezier(camera.fly_start.distance, camera.fly_end.distance, u);
    camera.fly_timer = std::max(0.0f, camera.fly_timer - 6.0f * frame.frame_factor);
  }
  if (!frame.go_3d) {
    pose.tx = 79.0f;
    pose.ty = -0.5f;
  }
  // The offsets are read before the reset, so this frame still uses them; the reset only shows
  // from the next frame.
  const float off_x = camera.off_x, off_y = camera.off_y;
  if (!KeepsOffsets(camera, frame.go_3d, frame.follow_game)) {
    camera.off_x = 0.0f;
    camera.off_y = 0.05f;
  }
  return Build(camera, pose, off_x, off_y, frame.go_3d);
}

SceneTransforms CurrentSceneTransforms(const CameraState& camera, bool go_3d) {
  return Build(camera, StoredPose(camera, go_3d), camera.off_x, camera.off_y, go_3d);
}

void CalculOffset(CameraState& camera, float x, float y, int area_width, int area_height,
                  bool go_3d, bool follow_game) {
  // The offsets are measured from the area's centre, shifted by 64. For example, x = 600 in a 1024
  // area gives 152, and in mode 5 that is divided by 2400, giving about 0.063.
  camera.off_x = x - static_cast<float>(area_width) / 2.0f + 64.0f;
  camera.off_y = y - static_cast<float>(area_height) / 2.0f;
  const int c = Tag(camera, go_3d);
  if (c >= 4 && c <= 6) {
    const float divisor = static_cast<float>(7 - c) * 1200.0f;
    camera.off_x /= divisor;
    camera.off_y = camera.off_y / divisor + 0.05f;
  }
  if (!KeepsOffsets(camera, go_3d, follow_game)) {
    camera.off_x = 0.0f;
    camera.off_y = 0.05f;
  }
}

void LaunchCamera(CameraState& camera, const CameraParams& start, const CameraParams& end) {
  const CameraParams& now = camera.params;
  camera.fly_start = start;
  // A zero in end keeps the current value for that field, so zero itself cannot be a flight
  // target. The timer of 1000 makes u run from 0 to 1.
  camera.fly_end = {end.turn != 0.0f ? end.turn : now.turn, end.tilt != 0.0f ? end.tilt : now.tilt,
                    end.distance != 0.0f ? end.distance : now.distance,
                    end.roll != 0.0f ? end.roll : now.roll};
  camera.fly_timer = 1000.0f;
}

void ResetBoardPosition(CameraState& camera) {
  // Rotate keeps its running turn; every other mode returns to the frontal turn.
  if (camera.mode != Contemplation::kRotate) camera.params.turn = 79.0f;
  camera.params.tilt = 2.0f;
  camera.params.distance = 56.0f;
  camera.params.roll = 0.0f;
}

bool SetContemplation(CameraState& camera, Contemplation mode) {
  // This refusal and SetCameraBased's refusal during Rotate keep Rotate and a camera-based view
  // from being on together.
  if (mode == Contemplation::kRotate && camera.camera_based) return false;
  const bool was_rotate = camera.mode == Contemplation::kRotate;
  const bool is_rotate = mode == Contemplation::kRotate;
  if (was_rotate && !is_rotate) camera.params.turn = 79.0f;
  if (!was_rotate && is_rotate) camera.params.turn *= 10.0f;
  camera.mode = mode;
  return true;
}

bool SetCameraBased(CameraState& camera, bool on) {
  if (camera.mode == Contemplation::kRotate) return false;
  camera.camera_based = on;
  return true;
}

void DragCamera(CameraState& camera, const CameraParams& at_press, int dx, int dy) {
  // Measured from the values at the press, so each motion event replaces the turn instead of
  // adding to it; 40 pixels move it by 2.
  camera.params.turn = at_press.turn - static_cast<float>(dx) / 20.0f;
  camera.params.tilt = at_press.tilt - static_cast<float>(dy) / 20.0f;
}

void WheelCamera(CameraState& camera, int notches, bool roll) {
  if (roll) {
    // Roll has no bound, while distance moves 4 per notch and is clamped to
    // kMinDistance..kMaxDistance.
    camera.params.roll += static_cast<float>(notches);
    return;
  }
  camera.params.distance =
      std::clamp(camera.params.distance + 4.0f * notches, kMinDistance, kMaxDistance);
}

}  // namespace mizuto::render
