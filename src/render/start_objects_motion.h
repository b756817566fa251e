// Where the four start-screen objects hang at each moment: one phase that grows with the frames
// gives each object its place and the axis it is turned about.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace mizuto::render {

inline constexpr int kStartObjects = 4;

class StartObjectsMotion {
 public:
  // One frame of frame factor f: the phase grows by 0.016 f.
  void Advance(float frame_factor) { phase_ += 0.016 * frame_factor; }
  double phase() const { return phase_; }

  // Object i (1..4): its centre in scene space and the axis (not normalised) it is turned about
  // by one radian.
  glm::vec3 Position(int object) const;
  glm::vec3 Axis(int object) const;
  // The object's world matrix: halved, turned, then placed.
  glm::mat4 World(int object) const;

 private:
  double phase_ = 0.0;
};

// The objects are seen from the far side of the scene: half a turn about the vertical axis, eight
// units away, through the board's perspective.
glm::mat4 StartObjectsView();
glm::mat4 StartObjectsProjection();
// Where the eye stands in scene space, for the highlights.
inline constexpr glm::vec3 kStartObjectsEye{0.0f, 0.0f, 8.0f};

}  // namespace mizuto::render
