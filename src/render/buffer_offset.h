// Byte offsets into a bound buffer, as the GL attribute calls take them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace mizuto::render {

inline void* BufferOffset(std::size_t bytes) {
  return reinterpret_cast<void*>(static_cast<std::uintptr_t>(bytes));
}

}  // namespace mizuto::render
