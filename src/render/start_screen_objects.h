// Draws the four start-screen objects over OpenGL 3.3: each mesh uploaded once, lit with
// highlights and smooth shading, wearing the Ivory picture.
#pragma once

#include <epoxy/gl.h>

#include <array>
#include <optional>
#include <string>

#include "render/gl_program.h"
#include "render/gl_texture.h"
#include "render/mesh_stream.h"
#include "render/picking.h"
#include "render/start_objects_motion.h"
#include "ui/picture.h"

namespace mizuto::render {

// The four meshes by object number less one; a mesh that could not be read is left out.
using StartMeshes = std::array<std::optional<Mesh>, kStartObjects>;

class StartScreenObjects {
 public:
  StartScreenObjects() = default;
  ~StartScreenObjects();
  StartScreenObjects(const StartScreenObjects&) = delete;
  StartScreenObjects& operator=(const StartScreenObjects&) = delete;

  // Needs a current GL 3.3 context; on failure returns false with the reason.
  bool Init(std::string* error);
  // Uploads the meshes into their buffers, replacing earlier ones.
  void SetMeshes(const StartMeshes& meshes);
  // The picture the objects wear; an empty one leaves them in their own colours.
  void SetTexture(const ui::Picture& picture, bool linear);

  // Draws the objects where motion puts them into area (client pixels, top-left origin), with a
  // depth buffer of their own; the viewport is the whole client area again afterwards.
  void Draw(const StartObjectsMotion& motion, const Viewport& area, int client_width,
            int client_height);

 private:
  struct Buffers {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    GLsizei indices = 0;
  };
  void Release(Buffers& buffers);

  GlProgram program_;
  GLint u_world_ = -1, u_view_projection_ = -1, u_eye_ = -1, u_textured_ = -1, u_picture_ = -1;
  std::array<Buffers, kStartObjects> buffers_{};
  GlTexture texture_;
};

}  // namespace mizuto::render
