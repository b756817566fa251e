// Lighting as the board was designed for it: inward normals, light along -Z, 0.8 ambient light.
#include "render/board_shader.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>

namespace mizuto::render {

namespace {

// Each vertex is lit once here and the fragment shader multiplies the result by the texture. With
// lighting the colour is the material times 0.8 plus 0.45 times light times lambert, capped at 1.
// For example, an ambient of 0.5 on a face turned to the viewer gives 0.4 + 0.45 = 0.85 at light
// 1, and exactly 1.0 at light 1.33. With marked_faces each vertex picks its own palette entry and
// array layer, so a single draw can mix faces and marks; the + 0.5 rounds the float index to the
// nearest entry.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 colour;
layout(location = 4) in vec2 face_mark;  // face texture layer, palette index
layout(location = 5) in vec3 instance_offset;
uniform mat4 mvp;
uniform bool instanced;
uniform vec3 model_scale;
uniform float light;
uniform mat3 world;
uniform vec3 ambient;
uniform float alpha;
uniform bool lighting;
uniform bool vertex_colour;
uniform bool marked_faces;
uniform vec3 palette[19];
uniform float layer;
uniform int effect;
uniform mat4 world_view;
uniform float time_ms;
flat out vec4 lit_flat;
out vec4 lit_smooth;
flat out float face_layer;
out vec2 texcoord;
out vec2 effect_uv;
out vec3 reflected;
void main() {
  vec3 p = position;
  vec3 n = normal;
  if (instanced) {
    // One shared model per tile: scaled, then moved to the tile. Normals take the inverse scale.
    p = position * model_scale + instance_offset;
    n = normalize(normal / model_scale);
  }
  gl_Position = mvp * vec4(p, 1.0);
  texcoord = uv;
  vec3 material = ambient;
  face_layer = layer;
  if (marked_faces) {
    material = palette[int(face_mark.y + 0.5)];
    face_layer = face_mark.x;
  }
  vec4 lit;
  if (vertex_colour) {
    lit = vec4(colour.rgb, colour.a * alpha);
  } else if (lighting) {
    // Normals point into the box and the light shines toward the viewer, so a face turned to
    // the viewer has its normal along +Z and takes the full diffuse share.
    float lambert = max((world * n).z, 0.0);
    lit = vec4(min(material * 0.8 + vec3(0.45 * light * lambert), vec3(1.0)), alpha);
  } else {
    lit = vec4(1.0, 1.0, 1.0, alpha);
  }
  lit_flat = lit;
  lit_smooth = lit;
  effect_uv = vec2(0.0);
  reflected = vec3(0.0, 0.0, 1.0);
  if (effect == 1) {
    // Cube mapping: the eye's ray mirrored by the face (the normals point into the box).
    vec3 eye = (world_view * vec4(p, 1.0)).xyz;
    vec3 facing = -normalize(mat3(world_view) * n);
    reflected = reflect(normalize(eye), facing);
  } else if (effect == 2 || effect == 3) {
    // The environment slides over the tiles with their turn and with time.
    vec2 turned = (world_view * vec4(p, 0.0)).xy;
    float t = time_ms / 3000.0;
    if (instanced) {
      effect_uv = vec2((turned.x + 1.0) / 4.0 + sin(t) + 0.1 * instance_offset.x,
                       (turned.y + 1.0) / 4.0 - cos(t) / 2.0 - 0.14 * instance_offset.y);
    } else {
      effect_uv = vec2((turned.x + 1.0) / 8.0 + sin(t), (turned.y + 1.0) / 8.0 + cos(t));
    }
  }
}
)";

// The flat and smooth copies of the same lit colour let one uniform switch between faceted boxes
// and Gouraud models without touching the vertices. Texturing 1 samples the plain 2D texture and 2
// samples the face array at the layer from the vertex shader. Any other value leaves the lit
// colour untextured. Environment and EMBM add the sampled colour minus 0.5, so a mid-grey texel
// leaves the face unchanged. Emboss scales by 1 plus the height difference, so flat areas, where
// here equals there, keep their colour.
constexpr const char* kFragmentShader = R"(#version 330 core
flat in vec4 lit_flat;
in vec4 lit_smooth;
flat in float face_layer;
in vec2 texcoord;
in vec2 effect_uv;
in vec3 reflected;
uniform bool gouraud;
uniform int texturing;
uniform int effect;
uniform sampler2D plain;
uniform sampler2DArray faces;
uniform sampler2D environment;
uniform samplerCube cube;
uniform sampler2D offsets;
uniform sampler2D heights;
uniform vec2 emboss_shift;
out vec4 result;
void main() {
  vec4 t = vec4(1.0);
  if (texturing == 1) t = texture(plain, texcoord);
  else if (texturing == 2) t = texture(faces, vec3(texcoord, face_layer));
  vec4 lit = gouraud ? lit_smooth : lit_flat;
  result = lit * t;
  // The special effects dress the faces only.
  if (texturing != 2 || effect == 0) return;
  if (effect == 1) {
    result.rgb *= texture(cube, reflected).rgb;
  } else if (effect == 2) {
    result.rgb = clamp(result.rgb + texture(environment, effect_uv).rgb - 0.5, 0.0, 1.0);
  } else if (effect == 3) {
    vec2 bump = texture(offsets, texcoord).rg;
    vec2 look = effect_uv + vec2(3.0 * bump.x, bump.y);
    result.rgb = clamp(result.rgb + texture(environment, look).rgb - 0.5, 0.0, 1.0);
  } else if (effect == 4) {
    // Emboss: the height under the face against the height a little toward the light.
    float here = min(texture(heights, texcoord).b * 1.6, 1.0);
    float there = min(texture(heights, texcoord + emboss_shift).b * 1.6, 1.0);
    result.rgb = clamp(result.rgb * (1.0 + here - there), 0.0, 1.0);
  }
}
)";

}  // namespace

// Uniform locations are looked up once; every setter below writes through them to the program in
// use. The setters never call Use themselves, so this program must be current when they run.
// Sampler units are bound once here and stay fixed: plain on 0, faces on 1, the effect textures on
// their constants. Callers bind textures to those units and never touch the sampler uniforms.
// light starts at 1 until SetShading changes it.
bool BoardShader::Init(std::string* error) {
  if (!program_.Build(kVertexShader, kFragmentShader, error)) return false;
  u_mvp_ = program_.Uniform("mvp");
  u_world_ = program_.Uniform("world");
  u_ambient_ = program_.Uniform("ambient");
  u_alpha_ = program_.Uniform("alpha");
  u_lighting_ = program_.Uniform("lighting");
  u_vertex_colour_ = program_.Uniform("vertex_colour");
  u_texturing_ = program_.Uniform("texturing");
  u_layer_ = program_.Uniform("layer");
  u_plain_ = program_.Uniform("plain");
  u_faces_ = program_.Uniform("faces");
  u_marked_faces_ = program_.Uniform("marked_faces");
  u_palette_ = program_.Uniform("palette");
  u_instanced_ = program_.Uniform("instanced");
  u_model_scale_ = program_.Uniform("model_scale");
  u_light_ = program_.Uniform("light");
  u_gouraud_ = program_.Uniform("gouraud");
  u_effect_ = program_.Uniform("effect");
  u_world_view_ = program_.Uniform("world_view");
  u_time_ = program_.Uniform("time_ms");
  u_emboss_shift_ = program_.Uniform("emboss_shift");
  program_.Use();
  glUniform1i(u_plain_, 0);
  glUniform1i(u_faces_, 1);
  glUniform1i(program_.Uniform("environment"), kEnvironmentUnit);
  glUniform1i(program_.Uniform("cube"), kCubeUnit);
  glUniform1i(program_.Uniform("offsets"), kOffsetsUnit);
  glUniform1i(program_.Uniform("heights"), kHeightsUnit);
  glUniform1f(u_light_, 1.0f);
  return true;
}

void BoardShader::SetTransforms(const glm::mat4& world_view_projection, const glm::mat4& world) {
  glUniformMatrix4fv(u_mvp_, 1, GL_FALSE, glm::value_ptr(world_view_projection));
  // The upper-left 3x3 drops the translation; the vertex shader only needs the turned normal's z
  // for the lambert term.
  const glm::mat3 rotation(world);
  glUniformMatrix3fv(u_world_, 1, GL_FALSE, glm::value_ptr(rotation));
}

void BoardShader::SetEffect(int effect, const glm::mat4& world_view, float time_ms,
                            glm::vec2 emboss_shift) {
  // world_view and time_ms feed the cube reflection and the environment drift in the vertex
  // shader. emboss_shift is the texcoord offset the fragment shader samples the second height at.
  glUniform1i(u_effect_, effect);
  glUniformMatrix4fv(u_world_view_, 1, GL_FALSE, glm::value_ptr(world_view));
  glUniform1f(u_time_, time_ms);
  glUniform2f(u_emboss_shift_, emboss_shift.x, emboss_shift.y);
}

void BoardShader::SetLighting(bool on) {
  glUniform1i(u_lighting_, on ? 1 : 0);
}

void BoardShader::SetMaterial(const Material& material) {
  // Setting a material also turns vertex colours off, so a SetVertexColour(true) must come after
  // it to take effect.
  glUniform3f(u_ambient_, material.ambient.r, material.ambient.g, material.ambient.b);
  glUniform1f(u_alpha_, material.alpha);
  glUniform1i(u_vertex_colour_, 0);
}

void BoardShader::SetVertexColour(bool on, float alpha_scale) {
  // This overwrites the same alpha uniform as SetMaterial; with vertex colours on, it scales each
  // vertex's own alpha.
  glUniform1i(u_vertex_colour_, on ? 1 : 0);
  glUniform1f(u_alpha_, alpha_scale);
}

void BoardShader::SetModel(bool instanced, glm::vec3 scale) {
  glUniform1i(u_instanced_, instanced ? 1 : 0);
  glUniform3f(u_model_scale_, scale.x, scale.y, scale.z);
}

void BoardShader::SetShading(bool gouraud, float light) {
  glUniform1i(u_gouraud_, gouraud ? 1 : 0);
  glUniform1f(u_light_, light);
}

void BoardShader::SetMarkedFaces(bool on) {
  glUniform1i(u_marked_faces_, on ? 1 : 0);
}

void BoardShader::SetPalette(const std::array<glm::vec3, kPaletteSize>& ambients) {
  // The array's vec3s are contiguous, so one call fills all 19 palette entries of the shader.
  glUniform3fv(u_palette_, kPaletteSize, glm::value_ptr(ambients[0]));
}

void BoardShader::SetTexturing(Texturing texturing, int face) {
  glUniform1i(u_texturing_, static_cast<int>(texturing));
  // Face numbers are 1-based and array layers 0-based, so face 1 samples layer 0, which is the
  // layout BoardTextures::Upload builds.
  glUniform1f(u_layer_, static_cast<float>(face - 1));
}

}  // namespace mizuto::render
