// Reads a mesh stream: a 256-byte header with the signature and the counts, then the vertices
// and the triangle indices, all little-endian. A damaged stream is refused whole, with the reason.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace mizuto::render {

// A vertex as the stream stores it: position, normal, diffuse and specular colour (0xAARRGGBB),
// one texture pair.
struct MeshVertex {
  float x, y, z;
  float nx, ny, nz;
  std::uint32_t diffuse;
  std::uint32_t specular;
  float u, v;
};
static_assert(sizeof(MeshVertex) == 40);

// An indexed triangle list.
struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint16_t> indices;  // three per triangle, each below vertices.size()
};

inline constexpr char kMeshSignature[] = "Simplified_X00  ";
inline constexpr std::size_t kMeshHeaderBytes = 256;
inline constexpr std::size_t kMeshVertexBytes = 40;

struct MeshStreamResult {
  Mesh mesh;
  std::string error;  // empty when the mesh is whole
  bool ok() const { return error.empty(); }
};

// Refuses a wrong signature, a stream shorter than its counts say, an index count that is not a
// whole number of triangles, an index past the last vertex, a mesh without triangles and
// coordinates that are not finite numbers. Bytes after the last index are ignored.
MeshStreamResult ParseMeshStream(std::span<const std::uint8_t> bytes);

}  // namespace mizuto::render
