// One buffer holds the quad, the sphere, the box and the sky's six faces. The inside of the
// sphere and of the box is found with a reversed depth test: of all the surfaces the farthest
// wins, so the far wall shows whether the eye stands inside or outside.
#include "render/background_renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

namespace mizuto::render {

namespace {

// Positions go through mvp; uv is passed through unchanged.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
uniform mat4 mvp;
out vec2 texcoord;
void main() {
  gl_Position = mvp * vec4(position, 1.0);
  texcoord = uv;
}
)";

// Alpha is forced to 1, so the picture is opaque whatever its alpha channel holds.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 texcoord;
uniform sampler2D picture;
out vec4 result;
void main() {
  result = vec4(texture(picture, texcoord).rgb, 1.0);
}
)";

constexpr float kPi = 3.14159265f;

// Each vertex is 5 floats (x, y, z, u, v). That is the stride in Init, and why vertex counts there
// are float counts divided by 5.
void Vertex(std::vector<float>& out, glm::vec3 p, float u, float v) {
  out.insert(out.end(), {p.x, p.y, p.z, u, v});
}

// A face given by its top-left corner and its two edges, as two triangles.
void Face(std::vector<float>& out, glm::vec3 top_left, glm::vec3 right, glm::vec3 down) {
  // The two triangles are (top-left, top-right, bottom-left) and (bottom-left, top-right,
  // bottom-right). uv runs from (0,0) at the top-left to (1,1) at the bottom-right, so the picture
  // stands upright.
  const glm::vec3 tr = top_left + right, bl = top_left + down, br = top_left + right + down;
  Vertex(out, top_left, 0, 0);
  Vertex(out, tr, 1, 0);
  Vertex(out, bl, 0, 1);
  Vertex(out, bl, 0, 1);
  Vertex(out, tr, 1, 0);
  Vertex(out, br, 1, 1);
}

// The six faces of a box of half extents h, seen from inside: front, back, right, left, down, up
// (scene space: X right, Y up, Z away from the eye).
void InsideBox(std::vector<float>& out, glm::vec3 h) {
  // Each face adds 6 vertices, 36 in all, in kSkyBoxFaces order. The sky box draw depends on face
  // i starting at sky_first_ + i * 6.
  Face(out, {-h.x, h.y, h.z}, {2 * h.x, 0, 0}, {0, -2 * h.y, 0});   // FT, along +Z
  Face(out, {h.x, h.y, -h.z}, {-2 * h.x, 0, 0}, {0, -2 * h.y, 0});  // BK, along -Z
  Face(out, {h.x, h.y, h.z}, {0, 0, -2 * h.z}, {0, -2 * h.y, 0});   // RT, along +X
  Face(out, {-h.x, h.y, -h.z}, {0, 0, 2 * h.z}, {0, -2 * h.y, 0});  // LF, along -X
  Face(out, {-h.x, -h.y, -h.z}, {2 * h.x, 0, 0}, {0, 0, 2 * h.z});  // DN, top edge toward -Z
  Face(out, {-h.x, h.y, h.z}, {2 * h.x, 0, 0}, {0, 0, -2 * h.z});   // UP, top edge toward +Z
}

// 90 degrees across, 4:3, near 0.5, far 10000, for left-handed scene space.
glm::mat4 SkyPerspective() {
  // glm is column-major, m[column][row]. m[2][3] = 1 copies z into w. m[2][2] and m[3][2] map z =
  // 0.5 to depth -1 and z = 10000 to +1. Worked at z = 0.5: clip z = 1.0001 * 0.5 - 1.00005 =
  // -0.5, and w = 0.5, so depth is -1.
  constexpr float kNear = 0.5f, kFar = 10000.0f;
  const float xs = 1.0f;
  // An x scale of 1 gives a 90-degree horizontal field. The y scale of 4/3 keeps squares square on
  // a 4:3 area.
  const float ys = xs * 4.0f / 3.0f;
  glm::mat4 m(0.0f);
  m[0][0] = xs;
  m[1][1] = ys;
  m[2][2] = (kFar + kNear) / (kFar - kNear);
  m[3][2] = -2.0f * kFar * kNear / (kFar - kNear);
  m[2][3] = 1.0f;
  return m;
}

}  // namespace

BackgroundType ChooseBackground(const BackgroundChoice& c, bool go_3d, bool software_device,
                                bool no_game, bool playing) {
  // The result is kNormal when nothing is checked, outside the 3D view, on a software device or
  // without a game. While not playing, any checked kind gives the quad. While playing, the
  // priority is sky box, then cube, then sphere. Texture alone also ends as the quad. Example: sky
  // box and cube checked while playing gives kSkyBox; the same choices while paused give kTexture.
  const bool any = c.texture_as_background || c.sphere || c.cube || c.sky_box;
  if (!any || !go_3d || software_device || no_game) return BackgroundType::kNormal;
  if (playing) {
    if (c.sky_box) return BackgroundType::kSkyBox;
    if (c.cube) return BackgroundType::kCube;
    if (c.sphere) return BackgroundType::kSphere;
  }
  return BackgroundType::kTexture;
}

int BackgroundTextureSide(bool high_resolution, int largest_texture) {
  // A largest_texture of 0 or below keeps the wanted side. Example: high resolution with a 256
  // limit gives 256.
  const int wanted = high_resolution ? 512 : 256;
  return largest_texture > 0 ? std::min(wanted, largest_texture) : wanted;
}

std::vector<float> SphereVertices() {
  // 30 × 30 cells × 6 vertices × 5 floats gives 27000 floats, reserved up front.
  constexpr int kSegments = 30, kBands = 30;
  constexpr float kRadius = 20.0f;
  std::vector<float> out;
  out.reserve(kSegments * kBands * 6 * 5);
  const auto point = [](int segment, int band) {
    // around runs from 0 to 2π over the segments. down runs from 0 at the top pole (y = +20) to π
    // at the bottom pole (y = -20). The last segment reaches 2π with u = 1, so the picture wraps
    // exactly once.
    const float around = 2.0f * kPi * static_cast<float>(segment) / kSegments;
    const float down = kPi * static_cast<float>(band) / kBands;
    return glm::vec3(kRadius * std::sin(down) * std::cos(around), kRadius * std::cos(down),
                     kRadius * std::sin(down) * std::sin(around));
  };
  for (int band = 0; band < kBands; ++band) {
    for (int segment = 0; segment < kSegments; ++segment) {
      const float u0 = static_cast<float>(segment) / kSegments;
      const float u1 = static_cast<float>(segment + 1) / kSegments;
      const float v0 = static_cast<float>(band) / kBands;
      const float v1 = static_cast<float>(band + 1) / kBands;
      // Each cell is two triangles. At the poles, two corners of the cell coincide, so one
      // triangle of each polar cell has no area.
      Vertex(out, point(segment, band), u0, v0);
      Vertex(out, point(segment + 1, band), u1, v0);
      Vertex(out, point(segment, band + 1), u0, v1);
      Vertex(out, point(segment, band + 1), u0, v1);
      Vertex(out, point(segment + 1, band), u1, v0);
      Vertex(out, point(segment + 1, band + 1), u1, v1);
    }
  }
  return out;
}

std::vector<float> BoxVertices() {
  std::vector<float> out;
  // Half extents 20, 20, 16 give the 40 × 40 × 32 box.
  InsideBox(out, {20.0f, 20.0f, 16.0f});
  return out;
}

// Only objects that were made are deleted. These GL calls need the context to still be current.
BackgroundRenderer::~BackgroundRenderer() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool BackgroundRenderer::Init(std::string* error) {
  // The program must be in use for glUniform1i. The sampler is tied to texture unit 0 once here,
  // matching glActiveTexture(GL_TEXTURE0) in Draw.
  if (!program_.Build(kVertexShader, kFragmentShader, error)) return false;
  u_mvp_ = program_.Uniform("mvp");
  program_.Use();
  glUniform1i(program_.Uniform("picture"), 0);
  std::vector<float> all;
  quad_first_ = 0;
  // The quad in clip space: drawn with an identity transform over the area.
  Face(all, {-1, 1, 0.999f}, {2, 0, 0}, {0, -2, 0});
  // First indices are counted in vertices. The quad has 6, so sphere_first_ is 6. The sphere has
  // 5400, so box_first_ is 5406. The box has 36, so sky_first_ is 5442.
  sphere_first_ = static_cast<int>(all.size() / 5);
  const std::vector<float> sphere = SphereVertices();
  all.insert(all.end(), sphere.begin(), sphere.end());
  sphere_count_ = static_cast<int>(sphere.size() / 5);
  box_first_ = static_cast<int>(all.size() / 5);
  const std::vector<float> box = BoxVertices();
  all.insert(all.end(), box.begin(), box.end());
  box_count_ = static_cast<int>(box.size() / 5);
  sky_first_ = static_cast<int>(all.size() / 5);
  // The sky box has half extent 10, between the sky projection's near 0.5 and far 10000.
  InsideBox(all, {10.0f, 10.0f, 10.0f});
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * sizeof(float)), all.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  // Attribute 0 is 3 position floats. Attribute 1 is 2 uv floats at byte offset 12. The stride is
  // 20 bytes.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float),
                        reinterpret_cast<void*>(3 * sizeof(float)));
  glBindVertexArray(0);
  return true;
}

void BackgroundRenderer::SetPicture(const ui::Picture& picture, int side) {
  // An empty picture or a side of 0 or below releases the texture. has_picture() is then false,
  // and Draw skips every kind but the sky box.
  if (picture.empty() || side <= 0) {
    picture_.Release();
    return;
  }
  // The picture is stretched to a square whatever its aspect. It is uploaded with repeat wrapping.
  ui::Picture square(side, side);
  square.StretchCopy(picture, picture.Bounds(), square.Bounds());
  picture_.Upload2DOpaque(square, /*linear=*/true, /*repeat=*/true);
}

bool BackgroundRenderer::SetSkyBox(const std::array<ui::Picture, 6>& faces) {
  // The old faces are released first, and all six are checked before any upload. So a call leaves
  // either all six faces or none; has_sky_box() only looks at the first.
  for (GlTexture& t : sky_) t.Release();
  for (const ui::Picture& face : faces) {
    if (face.empty()) return false;
  }
  for (size_t i = 0; i < faces.size(); ++i) sky_[i].Upload2DOpaque(faces[i], /*linear=*/true);
  return true;
}

void BackgroundRenderer::Draw(BackgroundType type, const SceneTransforms& t, const Viewport& area,
                              int client_height) {
  if (type == BackgroundType::kNormal || vao_ == 0) return;
  // A sky box without faces falls back to the cube, which in turn needs the picture.
  if (type == BackgroundType::kSkyBox && !has_sky_box()) type = BackgroundType::kCube;
  if (type != BackgroundType::kSkyBox && !has_picture()) return;
  // area.y counts from the top, while GL's viewport counts from the bottom. Example: client height
  // 768, area y 100, height 500 gives a GL y of 168.
  glViewport(area.x, client_height - area.y - area.height, area.width, area.height);
  program_.Use();
  glBindVertexArray(vao_);
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  // Depth is cleared to 0 and tested with GREATER, so the farthest fragment wins. With culling
  // off, both sides of every face are drawn, and the far wall covers the near one.
  glClearDepth(0.0);
  glClear(GL_DEPTH_BUFFER_BIT);
  glDepthFunc(GL_GREATER);
  switch (type) {
    case BackgroundType::kTexture: {
      const glm::mat4 identity(1.0f);
      glUniformMatrix4fv(u_mvp_, 1, GL_FALSE, glm::value_ptr(identity));
      glBindTexture(GL_TEXTURE_2D, picture_.id());
      glDrawArrays(GL_TRIANGLES, quad_first_, 6);
      break;
    }
    case BackgroundType::kSphere:
    case BackgroundType::kCube: {
      const glm::mat4 mvp = t.WorldViewProjection();
      glUniformMatrix4fv(u_mvp_, 1, GL_FALSE, glm::value_ptr(mvp));
      glBindTexture(GL_TEXTURE_2D, picture_.id());
      if (type == BackgroundType::kSphere) {
        glDrawArrays(GL_TRIANGLES, sphere_first_, sphere_count_);
      } else {
        glDrawArrays(GL_TRIANGLES, box_first_, box_count_);
      }
      break;
    }
    case BackgroundType::kSkyBox: {
      // The view's turn only: the sky stands infinitely far away.
      const glm::mat4 rotation(glm::mat3(t.view * t.world));
      // Converting to mat3 drops the translation, so moving the eye never brings the sky nearer.
      const glm::mat4 mvp = SkyPerspective() * rotation;
      glUniformMatrix4fv(u_mvp_, 1, GL_FALSE, glm::value_ptr(mvp));
      // There is one draw per face, since each face has its own texture.
      for (int face = 0; face < 6; ++face) {
        glBindTexture(GL_TEXTURE_2D, sky_[static_cast<size_t>(face)].id());
        glDrawArrays(GL_TRIANGLES, sky_first_ + face * 6, 6);
      }
      break;
    }
    case BackgroundType::kNormal:
      break;
  }
  // This restores the usual clear value of 1 and LEQUAL, and clears depth so the board drawn next
  // starts on a fresh depth buffer. The depth test is left off.
  glClearDepth(1.0);
  glClear(GL_DEPTH_BUFFER_BIT);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DEPTH_TEST);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindVertexArray(0);
}

}  // namespace mizuto::render
