// Mesh stream parsing, byte by byte so that the host's byte order and alignment do not matter.
#include "render/mesh_stream.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace mizuto::render {

namespace {

// Reads little-endian regardless of the host. It reads b[at + 1] unchecked, so the parser tests
// the stream length before each read.
std::uint16_t U16At(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::uint32_t U32At(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) |
         (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// bit_cast reinterprets the assembled 32 bits as a float, so byte order is settled in U32At alone.
float FloatAt(std::span<const std::uint8_t> b, std::size_t at) {
  return std::bit_cast<float>(U32At(b, at));
}

// The returned mesh stays empty and the error is non-empty, so ok() is false.
MeshStreamResult Refused(std::string why) {
  MeshStreamResult result;
  result.error = std::move(why);
  return result;
}

}  // namespace

MeshStreamResult ParseMeshStream(std::span<const std::uint8_t> bytes) {
  // sizeof counts the terminating NUL, hence minus 1. The 16 signature characters take bytes
  // 0..15, and the counts follow at 16 and 18.
  constexpr std::size_t kSignatureBytes = sizeof(kMeshSignature) - 1;
  if (bytes.size() < kMeshHeaderBytes) {
    return Refused("the header is cut short (" + std::to_string(bytes.size()) + " of " +
                   std::to_string(kMeshHeaderBytes) + " bytes)");
  }
  if (std::memcmp(bytes.data(), kMeshSignature, kSignatureBytes) != 0) {
    return Refused("not a mesh stream (wrong signature)");
  }
  // Both counts are 16-bit, so the offsets computed below stay far from size_t overflow.
  const std::size_t vertex_count = U16At(bytes, 16);
  const std::size_t index_count = U16At(bytes, 18);
  if (index_count == 0 || vertex_count == 0) return Refused("the mesh holds no triangle");
  if (index_count % 3 != 0) {
    return Refused(std::to_string(index_count) + " indices are no whole number of triangles");
  }
  // For example, 4 vertices and 6 indices put the indices at 256 + 160 = 416, and the stream must
  // be at least 416 + 12 = 428 bytes.
  const std::size_t indices_at = kMeshHeaderBytes + vertex_count * kMeshVertexBytes;
  if (bytes.size() < indices_at) {
    return Refused("the vertices are cut short (" + std::to_string(vertex_count) + " announced)");
  }
  if (bytes.size() < indices_at + 2 * index_count) {
    return Refused("the indices are cut short (" + std::to_string(index_count) + " announced)");
  }

  MeshStreamResult result;
  Mesh& mesh = result.mesh;
  mesh.vertices.resize(vertex_count);
  for (std::size_t i = 0; i < vertex_count; ++i) {
    const std::size_t at = kMeshHeaderBytes + i * kMeshVertexBytes;
    MeshVertex& v = mesh.vertices[i];
    // The six position and normal floats lie back to back at offsets 0..20, so one loop reads them
    // through these pointers.
    float* const floats[] = {&v.x, &v.y, &v.z, &v.nx, &v.ny, &v.nz};
    for (std::size_t k = 0; k < 6; ++k) *floats[k] = FloatAt(bytes, at + 4 * k);
    v.diffuse = U32At(bytes, at + 24);
    v.specular = U32At(bytes, at + 28);
    v.u = FloatAt(bytes, at + 32);
    v.v = FloatAt(bytes, at + 36);
    // Only float fields are checked; the colours are plain integers. An early return drops the
    // partly filled mesh.
    for (float f : {v.x, v.y, v.z, v.nx, v.ny, v.nz, v.u, v.v}) {
      if (!std::isfinite(f)) return Refused("vertex " + std::to_string(i) + " is not a number");
    }
  }
  mesh.indices.resize(index_count);
  for (std::size_t i = 0; i < index_count; ++i) {
    const std::uint16_t index = U16At(bytes, indices_at + 2 * i);
    // This check guarantees the Mesh rule that every index is below vertices.size().
    if (index >= vertex_count) {
      return Refused("index " + std::to_string(i) + " points past the last vertex (" +
                     std::to_string(index) + " of " + std::to_string(vertex_count) + ")");
    }
    mesh.indices[i] = index;
  }
  return result;
}

}  // namespace mizuto::render
