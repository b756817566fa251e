// The start-screen objects' paths: where each object hangs at a phase, how the phase follows
// the frame factor, and how the eye sees them.
#include "render/start_objects_motion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

namespace mizuto::render {
namespace {

void ExpectNear(glm::vec3 got, glm::vec3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-5f);
  EXPECT_NEAR(got.y, want.y, 1e-5f);
  EXPECT_NEAR(got.z, want.z, 1e-5f);
}

TEST(StartObjectsMotionTest, EachObjectFollowsTheCurveAThirdOfARadianBehindTheLast) {
  const struct Case {
    float frames;  // reference frames run before the check
    int object;
  } cases[] = {{0, 1}, {0, 4}, {1, 2}, {50, 3}, {400, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    StartObjectsMotion motion;
    motion.Advance(c.frames);
    const double phi = 0.016 * c.frames;
    const double a = c.object / 3.0 + phi;
    const double b = -phi - c.object / 3.0;
    ExpectNear(motion.Position(c.object),
               {static_cast<float>(2.5 * std::cos(a) + 0.5),
                static_cast<float>(1.8 * std::sin(1.9 * b) - 0.3),
                static_cast<float>(0.5 * std::sin(b / 2.5))});
    ExpectNear(motion.Axis(c.object), {static_cast<float>(std::cos(a)),
                                       static_cast<float>(std::sin(b)),
                                       static_cast<float>(std::sin(a))});
  }
}

TEST(StartObjectsMotionTest, ThePhaseGrowsWithTheFrameFactor) {
  StartObjectsMotion one_long_frame;
  one_long_frame.Advance(4.15f);  // 50 ms at the reference rate of 83 frames a second
  StartObjectsMotion short_frames;
  for (int i = 0; i < 5; ++i) short_frames.Advance(0.83f);
  EXPECT_NEAR(one_long_frame.phase(), 0.016 * 4.15, 1e-7);
  EXPECT_NEAR(short_frames.phase(), one_long_frame.phase(), 1e-6);
  // The same phase puts every object at the same place.
  for (int object = 1; object <= kStartObjects; ++object) {
    ExpectNear(short_frames.Position(object), one_long_frame.Position(object));
  }
}

TEST(StartObjectsMotionTest, TheWorldMatrixHalvesTurnsByOneRadianAndPlaces) {
  StartObjectsMotion motion;
  motion.Advance(30.0f);
  for (int object = 1; object <= kStartObjects; ++object) {
    SCOPED_TRACE(object);
    const glm::mat4 world = motion.World(object);
    const glm::vec3 centre(world * glm::vec4(0, 0, 0, 1));
    ExpectNear(centre, motion.Position(object));
    // A point on the axis stays on it, half as far out; a point across it turns by one radian.
    const glm::vec3 axis = glm::normalize(motion.Axis(object));
    ExpectNear(glm::vec3(world * glm::vec4(axis, 1.0f)) - centre, 0.5f * axis);
    const glm::vec3 across = glm::normalize(glm::cross(axis, glm::vec3(0.3f, 0.9f, 0.1f)));
    const glm::vec3 turned = glm::vec3(world * glm::vec4(across, 1.0f)) - centre;
    EXPECT_NEAR(glm::length(turned), 0.5f, 1e-5f);
    EXPECT_NEAR(std::acos(glm::dot(glm::normalize(turned), across)), 1.0f, 1e-4f);
  }
}

TEST(StartObjectsMotionTest, TheEyeLooksFromTheFarSideEightUnitsAway) {
  const glm::mat4 view = StartObjectsView();
  // The eye is the view's origin; the scene's origin lies eight units straight ahead.
  ExpectNear(glm::vec3(view * glm::vec4(kStartObjectsEye, 1.0f)), {0, 0, 0});
  ExpectNear(glm::vec3(view * glm::vec4(0, 0, 0, 1)), {0, 0, 8});
  // Half a turn: left and right change places, up stays up.
  ExpectNear(glm::vec3(view * glm::vec4(1, 2, 0, 1)), {-1, 2, 8});
  // Every object stays in front of the eye and inside the picture along its whole path.
  const glm::mat4 view_projection = StartObjectsProjection() * view;
  StartObjectsMotion motion;
  for (int frame = 0; frame < 2000; ++frame) {
    motion.Advance(1.0f);
    for (int object = 1; object <= kStartObjects; ++object) {
      const glm::vec4 clip = view_projection * glm::vec4(motion.Position(object), 1.0f);
      ASSERT_GT(clip.w, 0.0f);
      ASSERT_LT(std::abs(clip.x / clip.w), 1.0f) << "frame " << frame << " object " << object;
      ASSERT_LT(std::abs(clip.y / clip.w), 1.0f) << "frame " << frame << " object " << object;
    }
  }
}

}  // namespace
}  // namespace mizuto::render
