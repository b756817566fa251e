// The 3D backgrounds behind the board: the background picture on a quad over the game area, on
// the inside of a sphere or of a box around the scene, or the six pictures of a sky box.
#pragma once

#include <array>
#include <string>

#include "render/camera.h"
#include "render/gl_program.h"
#include "render/gl_texture.h"
#include "render/picking.h"
#include "ui/picture.h"

namespace mizuto::render {

enum class BackgroundType { kNormal, kTexture, kSphere, kCube, kSkyBox };

// The sky box's faces in their file order: front, back, right, left, down, up.
inline constexpr const char* kSkyBoxFaces[6] = {"FT", "BK", "RT", "LF", "DN", "UP"};

// Which background the frame shows: the 2D picture in the 2D view, without a game running and
// on a device with the software rules; the quad stands in for the others while no game runs or
// it is paused.
struct BackgroundChoice {
  bool texture_as_background = false;
  bool sphere = false;
  bool cube = false;
  bool sky_box = false;
};
BackgroundType ChooseBackground(const BackgroundChoice& checked, bool go_3d, bool software_device,
                                bool no_game, bool playing);

// The square texture side for the background: 256, 512 with high-resolution textures, never above
// the device's largest texture.
int BackgroundTextureSide(bool high_resolution, int largest_texture);

// The sphere around the scene: radius 20, 30 segments around, 30 bands from pole to pole, as a
// triangle list of position and (u around, v from pole to pole).
std::vector<float> SphereVertices();
// The box around the scene, 40 wide, 40 high, 32 deep, every face with the whole picture.
std::vector<float> BoxVertices();

class BackgroundRenderer {
 public:
  BackgroundRenderer() = default;
  ~BackgroundRenderer();
  BackgroundRenderer(const BackgroundRenderer&) = delete;
  BackgroundRenderer& operator=(const BackgroundRenderer&) = delete;

  // Needs a current GL 3.3 context.
  bool Init(std::string* error);
  // The background picture, stretched into a square of side.
  void SetPicture(const ui::Picture& picture, int side);
  // The six sky pictures; false (and no sky box) when one is missing.
  bool SetSkyBox(const std::array<ui::Picture, 6>& faces);
  bool has_sky_box() const { return static_cast<bool>(sky_[0]); }
  bool has_picture() const { return static_cast<bool>(picture_); }

  // Draws the background into the game area, before the board; the viewport is left on the area.
  void Draw(BackgroundType type, const SceneTransforms& transforms, const Viewport& area,
            int client_height);

 private:
  GlProgram program_;
  GLint u_mvp_ = -1;
  GlTexture picture_;
  std::array<GlTexture, 6> sky_;
  GLuint vao_ = 0;
  GLuint vbo_ = 0;
  int quad_first_ = 0, sphere_first_ = 0, sphere_count_ = 0, box_first_ = 0, box_count_ = 0,
      sky_first_ = 0;
};

}  // namespace mizuto::render
