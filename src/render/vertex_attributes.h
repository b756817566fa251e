// Byte offsets into a bound buffer and the attribute set-up every lit layout shares.
#pragma once

#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>

namespace mizuto::render {

inline void* BufferOffset(std::size_t bytes) {
  return reinterpret_cast<void*>(static_cast<std::uintptr_t>(bytes));
}

// Position (0), normal (1) and texture coordinates (2) at the start of a lit vertex, for the
// array buffer bound now.
inline void EnableLitAttributes(GLsizei stride) {
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, BufferOffset(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, BufferOffset(12));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(24));
}

}  // namespace mizuto::render
