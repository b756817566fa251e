// Shader compilation with the driver's log turned into an error text.
#include "render/gl_program.h"

#include <vector>

namespace mizuto::render {

namespace {

// Returns the shader's name, or 0 with error set. A shader that fails to compile is deleted before
// returning.
GLuint Compile(GLenum kind, const char* source, std::string* error) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // One byte more than the reported length, zero-filled, so the text stays terminated even when
    // the driver reports a length of 0.
    std::vector<char> log(static_cast<size_t>(length) + 1);
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    *error =
        std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

// 0 means no program was ever linked, or the link failed.
GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

// Builds the vertex shader first; if the fragment shader fails, the vertex shader is deleted
// before returning.
bool GlProgram::Build(const char* vertex_source, const char* fragment_source, std::string* error) {
  GLuint vertex = Compile(GL_VERTEX_SHADER, vertex_source, error);
  if (!vertex) return false;
  GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragment_source, error);
  if (!fragment) {
    glDeleteShader(vertex);
    return false;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vertex);
  glAttachShader(id_, fragment);
  glLinkProgram(id_);
  // Deleting right after linking is allowed: GL keeps attached shaders alive until they are
  // detached, which happens when the program is deleted.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetProgramiv(id_, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<size_t>(length) + 1);
    glGetProgramInfoLog(id_, length, nullptr, log.data());
    *error = std::string("link: ") + log.data();
    // id_ goes back to 0 so the destructor and id() see no program.
    glDeleteProgram(id_);
    id_ = 0;
    return false;
  }
  return true;
}

}  // namespace mizuto::render
