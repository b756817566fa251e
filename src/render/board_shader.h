// The shader that stands in for the fixed-function pipeline: material, one light, one texture.
#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "render/gl_program.h"
#include "render/materials.h"

namespace mizuto::render {

enum class Texturing { kNone, kPlain, kFaceArray };

class BoardShader {
 public:
  // Needs a current GL 3.3 context.
  bool Init(std::string* error);
  void Use() const { program_.Use(); }
  void SetTransforms(const glm::mat4& world_view_projection, const glm::mat4& world);
  void SetLighting(bool on);
  // The faces' special effect (0 none, 1 cube mapping, 2 environment mapping, 3 EMBM, 4 emboss)
  // with what it needs this frame; its textures sit on the units below.
  static constexpr int kEnvironmentUnit = 2, kCubeUnit = 3, kOffsetsUnit = 4, kHeightsUnit = 5;
  void SetEffect(int effect, const glm::mat4& world_view, float time_ms, glm::vec2 emboss_shift);
  // The material's ambient with alpha; vertex colours instead of the material when asked.
  void SetMaterial(const Material& material);
  void SetVertexColour(bool on, float alpha_scale = 1.0f);
  // Plain textures come from unit 0, the face array from unit 1.
  void SetTexturing(Texturing texturing, int face = 0);
  // Faces drawn in one batch take their face and palette entry from each vertex.
  void SetMarkedFaces(bool on);
  // Instanced models: each vertex scaled, then moved by its instance's offset.
  void SetModel(bool instanced, glm::vec3 scale = glm::vec3(1.0f));
  // Smooth shading for the rounded models; light is the diffuse strength (1.33 for models in
  // the 2D view).
  void SetShading(bool gouraud, float light);
  static constexpr int kPaletteSize = 19;
  void SetPalette(const std::array<glm::vec3, kPaletteSize>& ambients);

 private:
  GlProgram program_;
  GLint u_mvp_ = -1, u_world_ = -1, u_ambient_ = -1, u_alpha_ = -1, u_lighting_ = -1,
        u_vertex_colour_ = -1, u_texturing_ = -1, u_layer_ = -1, u_plain_ = -1, u_faces_ = -1,
        u_marked_faces_ = -1, u_palette_ = -1, u_instanced_ = -1, u_model_scale_ = -1,
        u_light_ = -1, u_gouraud_ = -1, u_effect_ = -1, u_world_view_ = -1, u_time_ = -1,
        u_emboss_shift_ = -1;
};

}  // namespace mizuto::render
