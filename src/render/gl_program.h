// A compiled and linked GLSL program.
#pragma once

#include <epoxy/gl.h>

#include <string>

namespace mizuto::render {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Compiles and links; on failure returns false and error holds the driver's log.
  bool Build(const char* vertex_source, const char* fragment_source, std::string* error);
  void Use() const { glUseProgram(id_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }
  GLuint id() const { return id_; }

 private:
  GLuint id_ = 0;
};

}  // namespace mizuto::render
