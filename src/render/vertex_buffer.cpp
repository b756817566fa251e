// Attribute set-up for the three layouts; attributes a layout lacks keep fixed values.
#include "render/vertex_buffer.h"

#include "render/vertex_attributes.h"
#include "render/vertex_formats.h"

namespace mizuto::render {

VertexBuffer::~VertexBuffer() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

void VertexBuffer::Init(VertexLayout layout) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  switch (layout) {
    case VertexLayout::kLit2:
    case VertexLayout::kLitMarked:
    case VertexLayout::kLit: {
      const GLsizei stride = layout == VertexLayout::kLit ? sizeof(LitVertex) : sizeof(LitVertex2);
      EnableLitAttributes(stride);
      glDisableVertexAttribArray(3);
      if (layout == VertexLayout::kLitMarked) {
        glEnableVertexAttribArray(4);
        glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(32));
      }
      break;
    }
    case VertexLayout::kColour:
      glEnableVertexAttribArray(0);
      glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ColourVertex), BufferOffset(0));
      glDisableVertexAttribArray(1);
      // 0xAARRGGBB in little-endian memory is B, G, R, A: GL swizzles it with GL_BGRA.
      glEnableVertexAttribArray(3);
      glVertexAttribPointer(3, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ColourVertex),
                            BufferOffset(12));
      glEnableVertexAttribArray(2);
      glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(ColourVertex), BufferOffset(16));
      break;
  }
  glBindVertexArray(0);
}

void VertexBuffer::Upload(const void* data, std::size_t bytes) {
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  if (bytes > capacity_) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_DYNAMIC_DRAW);
    capacity_ = bytes;
  } else if (bytes > 0) {
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
  }
}

void VertexBuffer::Draw(GLenum primitive, int first, int count) const {
  // Counts above 100,000 primitives come only from damaged lists; they are not drawn.
  if (!vao_ || count <= 0 || count > 300000) return;
  glBindVertexArray(vao_);
  glDrawArrays(primitive, first, count);
}

}  // namespace mizuto::render
