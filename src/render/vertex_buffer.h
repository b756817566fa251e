// One vertex array with its buffer, in one of the board's vertex layouts.
#pragma once

#include <epoxy/gl.h>

#include <cstddef>

namespace mizuto::render {

// kLitMarked is the 40-byte layout whose second pair carries a face layer and a palette entry.
enum class VertexLayout { kLit2, kLit, kColour, kLitMarked };

class VertexBuffer {
 public:
  VertexBuffer() = default;
  ~VertexBuffer();
  VertexBuffer(const VertexBuffer&) = delete;
  VertexBuffer& operator=(const VertexBuffer&) = delete;

  void Init(VertexLayout layout);
  // Replaces the contents, growing the buffer when needed.
  void Upload(const void* data, std::size_t bytes);
  // Draws count vertices from first (in the buffer's own vertex size).
  void Draw(GLenum primitive, int first, int count) const;
  bool ready() const { return vao_ != 0; }

 private:
  GLuint vao_ = 0;
  GLuint vbo_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace mizuto::render
