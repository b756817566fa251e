// The start-screen objects' shader follows the scene's light: one directional light shining
// toward the viewer of the board, 0.8 grey ambient light on a 0.3 grey material, and the
// vertex colours for the diffuse and specular parts.
#include "render/start_screen_objects.h"

#include <glm/gtc/type_ptr.hpp>

#include "render/vertex_attributes.h"

namespace mizuto::render {

namespace {

// Lighting is worked out per vertex. Ambient is 0.8 × 0.3 = 0.24 on each channel, plus the
// vertex's diffuse colour times the Lambert term, capped at 1. A normal facing the light straight
// on gives lambert 1, so lit = min(0.24 + diffuse, 1). The highlight uses the half vector between
// eye and light, raised to the 4th power, halved, and tinted by the specular colour. Faces turned
// away from the light get no highlight.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 diffuse;
layout(location = 4) in vec4 specular;
uniform mat4 world;
uniform mat4 view_projection;
uniform vec3 eye;
out vec3 lit;
out vec3 highlight;
out vec2 texcoord;
const vec3 kToLight = vec3(0.0, 0.0, 1.0);
const float kAmbient = 0.8 * 0.3;
const float kPower = 4.0;
const float kShine = 0.5;  // the material's specular share, tinted by the vertex's colour
void main() {
  vec4 p = world * vec4(position, 1.0);
  gl_Position = view_projection * p;
  // The world matrix scales evenly, so its upper part keeps normals' directions.
  vec3 n = normalize(mat3(world) * normal);
  float lambert = max(dot(n, kToLight), 0.0);
  lit = min(vec3(kAmbient) + diffuse.rgb * lambert, vec3(1.0));
  vec3 half_way = normalize(normalize(eye - p.xyz) + kToLight);
  float shine = lambert > 0.0 ? pow(max(dot(n, half_way), 0.0), kPower) : 0.0;
  highlight = specular.rgb * kShine * shine;
  texcoord = uv;
}
)";

// The picture multiplies only the lit colour; the highlight is added afterwards, so it stays
// untinted. Without a texture the lit colour passes through unchanged. Alpha is always 1.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 lit;
in vec3 highlight;
in vec2 texcoord;
uniform bool textured;
uniform sampler2D picture;
out vec4 result;
void main() {
  vec3 t = textured ? texture(picture, texcoord).rgb : vec3(1.0);
  result = vec4(min(lit * t + highlight, vec3(1.0)), 1.0);
}
)";

}  // namespace

// Release skips names that are zero, so slots whose mesh was never set are fine here.
StartScreenObjects::~StartScreenObjects() {
  for (Buffers& b : buffers_) Release(b);
}

// The slot is reset to zeros afterwards, so Draw skips it and a second Release does nothing.
void StartScreenObjects::Release(Buffers& b) {
  if (b.vbo) glDeleteBuffers(1, &b.vbo);
  if (b.ibo) glDeleteBuffers(1, &b.ibo);
  if (b.vao) glDeleteVertexArrays(1, &b.vao);
  b = Buffers{};
}

// The uniform locations are read only after a successful build; on failure they stay -1.
bool StartScreenObjects::Init(std::string* error) {
  if (!program_.Build(kVertexShader, kFragmentShader, error)) return false;
  u_world_ = program_.Uniform("world");
  u_view_projection_ = program_.Uniform("view_projection");
  u_eye_ = program_.Uniform("eye");
  u_textured_ = program_.Uniform("textured");
  u_picture_ = program_.Uniform("picture");
  return true;
}

// Each slot is released first, so a mesh that is absent now does not leave the previous one on
// screen.
void StartScreenObjects::SetMeshes(const StartMeshes& meshes) {
  for (std::size_t i = 0; i < meshes.size(); ++i) {
    Buffers& b = buffers_[i];
    Release(b);
    if (!meshes[i]) continue;
    const Mesh& mesh = *meshes[i];
    glGenVertexArrays(1, &b.vao);
    glGenBuffers(1, &b.vbo);
    glGenBuffers(1, &b.ibo);
    glBindVertexArray(b.vao);
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    // These byte offsets must match MeshVertex: position 0, normal 12, diffuse 24, specular 28,
    // texture coordinates 32.
    constexpr GLsizei stride = sizeof(MeshVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, BufferOffset(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, BufferOffset(12));
    // 0xAARRGGBB in little-endian memory is B, G, R, A: GL swizzles it with GL_BGRA.
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride, BufferOffset(24));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride, BufferOffset(28));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(32));
    // The element buffer binding is stored in the vertex array, so it is bound before the array is
    // unbound below.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint16_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    // Indices are 16-bit, so one mesh can address at most 65536 vertices.
    b.indices = static_cast<GLsizei>(mesh.indices.size());
    glBindVertexArray(0);
  }
}

void StartScreenObjects::SetTexture(const ui::Picture& picture, bool linear) {
  // Wrapping repeats, so texture coordinates outside 0..1 tile the picture.
  texture_.Upload2D(picture, linear, /*repeat=*/true);
}

void StartScreenObjects::Draw(const StartObjectsMotion& motion, const Viewport& area,
                              int client_width, int client_height) {
  // Area has a top-left origin, but GL viewports start at the bottom. With client height 600, y
  // 100 and height 200, the viewport starts at 300.
  glViewport(area.x, client_height - area.y - area.height, area.width, area.height);
  // glClear ignores the viewport, so this clears the whole depth buffer, not just the area.
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  // The objects are drawn opaque, and without culling both sides of each triangle show.
  glDisable(GL_CULL_FACE);
  program_.Use();
  const glm::mat4 view_projection = StartObjectsProjection() * StartObjectsView();
  glUniformMatrix4fv(u_view_projection_, 1, GL_FALSE, glm::value_ptr(view_projection));
  glUniform3fv(u_eye_, 1, glm::value_ptr(kStartObjectsEye));
  // The sampler reads unit 0, which is where the texture is bound below.
  glUniform1i(u_picture_, 0);
  glUniform1i(u_textured_, texture_ ? 1 : 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_.id());
  // Slots 0..3 hold objects 1..4, the numbers World expects.
  for (int i = 0; i < kStartObjects; ++i) {
    const Buffers& b = buffers_[static_cast<std::size_t>(i)];
    if (!b.vao) continue;
    const glm::mat4 world = motion.World(i + 1);
    glUniformMatrix4fv(u_world_, 1, GL_FALSE, glm::value_ptr(world));
    glBindVertexArray(b.vao);
    glDrawElements(GL_TRIANGLES, b.indices, GL_UNSIGNED_SHORT, nullptr);
  }
  // Drawing leaves nothing bound, depth testing off and the full client viewport, so later drawing
  // starts from that state.
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glDisable(GL_DEPTH_TEST);
  glViewport(0, 0, client_width, client_height);
}

}  // namespace mizuto::render
