// The start-screen objects' paths: each one follows the same curve, a third of a radian behind
// the one before it.
#include "render/start_objects_motion.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "render/camera.h"

namespace mizuto::render {

namespace {

constexpr float kTurn = 1.0f;   // radians about the object's axis
constexpr float kScale = 0.5f;  // the meshes are made twice the size they are shown

}  // namespace

glm::vec3 StartObjectsMotion::Position(int object) const {
  const double a = object / 3.0 + phase_;
  const double b = -phase_ - object / 3.0;
  return {static_cast<float>(2.5 * std::cos(a) + 0.5),
          static_cast<float>(1.8 * std::sin(1.9 * b) - 0.3),
          static_cast<float>(0.5 * std::sin(b / 2.5))};
}

glm::vec3 StartObjectsMotion::Axis(int object) const {
  const double a = object / 3.0 + phase_;
  return {static_cast<float>(std::cos(a)), static_cast<float>(std::sin(-a)),
          static_cast<float>(std::sin(a))};
}

glm::mat4 StartObjectsMotion::World(int object) const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), Position(object));
  m = glm::rotate(m, kTurn, glm::normalize(Axis(object)));
  return glm::scale(m, glm::vec3(kScale));
}

glm::mat4 StartObjectsView() {
  // X and Z negated, then pushed away along the viewing direction.
  const glm::mat4 half_turn = glm::scale(glm::mat4(1.0f), glm::vec3(-1.0f, 1.0f, -1.0f));
  return glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 0.0f, 8.0f)) * half_turn;
}

glm::mat4 StartObjectsProjection() {
  return ScenePerspective();
}

}  // namespace mizuto::render
