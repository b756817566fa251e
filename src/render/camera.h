// The camera of the board scene: stored parameters, contemplation modes, pointer offsets, fly-in.
#pragma once

#include <glm/mat4x4.hpp>

namespace mizuto::render {

// Position3DX (turn), Position3DY (tilt), Position3DZ (distance), Rotation3D (roll), as stored.
struct CameraParams {
  float turn = 79.0f;
  float tilt = 2.0f;
  float distance = 56.0f;
  float roll = 0.0f;
  friend bool operator==(const CameraParams&, const CameraParams&) = default;
};

inline constexpr float kMinDistance = 2.0f;
inline constexpr float kMaxDistance = 124.0f;

// Tags of the "Contemplation Mode" items.
enum class Contemplation {
  kNormal = 0,
  kRotate = 2,
  kFollowSlow = 4,
  kFollowNormal = 5,
  kFollowFast = 6
};

struct CameraState {
  CameraParams params;
  Contemplation mode = Contemplation::kNormal;
  bool camera_based = false;  // "Camera-based": the eye moves instead of the board
  float off_x = 0.0f;
  float off_y = 0.05f;
  // Fly-in: timer 1000 down to 0 along a cubic curve from start to end.
  float fly_timer = 0.0f;
  CameraParams fly_start;
  CameraParams fly_end;
};

// What the frame tells the camera.
struct CameraFrame {
  bool go_3d = false;
  bool game_running = false;  // a game is being played (Rotate turns the board only then)
  bool follow_game = false;   // the game keeps follow offsets: layout games, Clicks, Slider, Kumika
  bool camera_animations = true;  // "Camera Animations"
  float frame_factor = 1.0f;
};

// World, view and projection in column-vector form (clip = projection * view * world * p).
struct SceneTransforms {
  glm::mat4 world{1.0f};
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  float yaw = 0.0f;  // the board's turn and tilt this frame, for the steep-view test
  float tilt = 0.0f;
  glm::mat4 WorldViewProjection() const { return projection * view * world; }
};

// The view is steep when the board is turned or tilted far enough that tiles show their backs.
bool SteepView(const SceneTransforms& transforms, const CameraState& camera, bool go_3d);

// The fixed 4:3 perspective: 45 degrees across, near 0.1, far 100, for left-handed scene space.
glm::mat4 ScenePerspective();

// The frame's transforms; advances Rotate and the fly-in and resets the pointer offsets as the
// frame rules say.
SceneTransforms UpdateSceneTransforms(CameraState& camera, const CameraFrame& frame);

// The transforms for the current state without advancing anything (picking between frames).
SceneTransforms CurrentSceneTransforms(const CameraState& camera, bool go_3d);

// Pointer (game-area pixels) to offsets; in the 3D view the Follow Me modes scale them down.
void CalculOffset(CameraState& camera, float x, float y, int area_width, int area_height,
                  bool go_3d, bool follow_game);

// Starts the fly-in; a zero in end stands for the current value.
void LaunchCamera(CameraState& camera, const CameraParams& start, const CameraParams& end);

// "Reset 3D Board Position".
void ResetBoardPosition(CameraState& camera);

// Switching the contemplation mode, with the turn rules of entering and leaving Rotate. Returns
// false (and changes nothing) when the change is not allowed. The rules hold in both views:
// Rotate keeps its turn in other units, so a turn left over from it would show in 3D later.
bool SetContemplation(CameraState& camera, Contemplation mode);
bool SetCameraBased(CameraState& camera, bool on);

// A right drag: the board turns and tilts by a twentieth of the pointer's way from the press,
// from where it stood at the press.
void DragCamera(CameraState& camera, const CameraParams& at_press, int dx, int dy);

// The wheel: distance by 4 per notch, kept within 2..124; or the roll with Shift.
void WheelCamera(CameraState& camera, int notches, bool roll);

}  // namespace mizuto::render
