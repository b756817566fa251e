// The mesh stream reader: whole streams come back vertex for vertex, damaged ones are refused
// with a reason and never read past their end.
#include "render/mesh_stream.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace mizuto::render {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes v low byte first over out[at] and out[at + 1]; the buffer must already be that long,
// unlike Append32, which grows it.
void Put16(Bytes& out, std::size_t at, std::uint16_t v) {
  out[at] = static_cast<std::uint8_t>(v & 0xFF);
  out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// Appends four bytes, least significant first.
void Append32(Bytes& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A stream as the content generator writes it, little-endian.
Bytes StreamOf(const std::vector<MeshVertex>& vertices, const std::vector<std::uint16_t>& indices) {
  // The header is zero-filled to kMeshHeaderBytes: the signature fills bytes 0 to 15, the vertex
  // count sits at 16 and the index count at 18, both cut to 16 bits.
  Bytes out(kMeshHeaderBytes, 0);
  std::memcpy(out.data(), kMeshSignature, 16);
  Put16(out, 16, static_cast<std::uint16_t>(vertices.size()));
  Put16(out, 18, static_cast<std::uint16_t>(indices.size()));
  for (const MeshVertex& v : vertices) {
    // Each vertex is written as ten 32-bit words in field order: position and normal as raw float
    // bits, then the two colour words, then the two texture coordinates.
    for (float f : {v.x, v.y, v.z, v.nx, v.ny, v.nz}) Append32(out, std::bit_cast<std::uint32_t>(f));
    Append32(out, v.diffuse);
    Append32(out, v.specular);
    Append32(out, std::bit_cast<std::uint32_t>(v.u));
    Append32(out, std::bit_cast<std::uint32_t>(v.v));
  }
  for (std::uint16_t i : indices) {
    out.push_back(static_cast<std::uint8_t>(i & 0xFF));
    out.push_back(static_cast<std::uint8_t>(i >> 8));
  }
  return out;
}

// Two triangles sharing an edge, every field distinct so that a swapped field shows.
const std::vector<MeshVertex> kQuad = {
    {-1.0f, -1.0f, 0.5f, 0.0f, 0.0f, 1.0f, 0xFFF4EAD0, 0xFFFFFFFF, 0.0f, 1.0f},
    {1.0f, -1.0f, 0.25f, 0.0f, 0.6f, 0.8f, 0x80E0B040, 0xFF101010, 1.0f, 1.0f},
    {-1.0f, 1.0f, -0.5f, 0.6f, 0.0f, 0.8f, 0xFFD83A3A, 0x00FFFFFF, 0.0f, 0.0f},
    {1.0f, 1.0f, -0.25f, -1.0f, 0.0f, 0.0f, 0x01020304, 0x05060708, 1.0f, 0.0f},
};
// Six indices make two triangles that share the edge from vertex 1 to vertex 2, and every index
// stays below the four vertices.
const std::vector<std::uint16_t> kQuadIndices = {0, 2, 1, 1, 2, 3};

TEST(MeshStreamTest, AWholeStreamComesBackFieldForField) {
  Bytes stream = StreamOf(kQuad, kQuadIndices);
  // Bytes after the last index must not change the result or cause a refusal.
  stream.insert(stream.end(), {0xAB, 0xCD});  // trailing bytes are no part of the mesh
  const MeshStreamResult result = ParseMeshStream(stream);
  ASSERT_TRUE(result.ok()) << result.error;
  ASSERT_EQ(result.mesh.vertices.size(), kQuad.size());
  for (std::size_t i = 0; i < kQuad.size(); ++i) {
    SCOPED_TRACE(i);
    const MeshVertex& got = result.mesh.vertices[i];
    const MeshVertex& want = kQuad[i];
    // memcmp compares raw bytes, so floats must come back bit for bit, and any padding inside
    // MeshVertex is compared as well.
    EXPECT_EQ(std::memcmp(&got, &want, sizeof(MeshVertex)), 0);
  }
  EXPECT_EQ(result.mesh.indices, kQuadIndices);
}

TEST(MeshStreamTest, DamagedStreamsAreRefusedWithTheirReason) {
  const Bytes good = StreamOf(kQuad, kQuadIndices);
  // Offset where the index block starts: the header plus the four stored vertices.
  const std::size_t indices_at = kMeshHeaderBytes + kQuad.size() * kMeshVertexBytes;
  const struct Case {
    const char* what;
    std::function<Bytes()> stream;
    const char* reason;  // a part of the error text
  } cases[] = {
      {"empty", [] { return Bytes{}; }, "header"},
      {"short header: the counts but no more",
       [&] { return Bytes(good.begin(), good.begin() + 20); }, "header"},
      {"short header: one byte before the vertices",
       [&] { return Bytes(good.begin(), good.begin() + kMeshHeaderBytes - 1); }, "header"},
      {"wrong signature",
       [&] {
         Bytes b = good;
         // Changes a byte inside the 16-byte signature.
         b[11] = 'Y';
         return b;
       },
       "signature"},
      {"signature without its two blanks",
       [&] {
         Bytes b = good;
         // Zeroes the last two signature bytes, which the case name calls blanks, so a signature
         // that matches only up to them is still refused.
         b[14] = 0;
         b[15] = 0;
         return b;
       },
       "signature"},
      {"short vertices", [&] { return Bytes(good.begin(), good.begin() + indices_at - 1); },
       "vertices"},
      {"more vertices announced than stored",
       [&] {
         Bytes b = good;
         // Announces 60 vertices while only four are stored, so the vertex block would run past
         // the end and must be refused as "vertices", not read.
         Put16(b, 16, 60);
         return b;
       },
       "vertices"},
      {"short indices", [&] { return Bytes(good.begin(), good.end() - 1); }, "indices"},
      {"no index at all", [&] { return Bytes(good.begin(), good.begin() + indices_at); },
       "indices"},
      {"index out of range",
       [&] { return StreamOf(kQuad, {0, 2, 1, 1, 2, 4}); }, "past the last vertex"},
      {"largest index",
       [&] { return StreamOf(kQuad, {0, 2, 0xFFFF}); }, "past the last vertex"},
      {"index count not a multiple of 3",
       [&] { return StreamOf(kQuad, {0, 2, 1, 1}); }, "triangles"},
      {"no triangles", [&] { return StreamOf(kQuad, {}); }, "no triangle"},
      {"no vertices", [&] { return StreamOf({}, {0, 0, 0}); }, "no triangle"},
      {"a position that is not a number",
       [&] {
         std::vector<MeshVertex> v = kQuad;
         // One NaN coordinate is enough; the case after it shows that an infinity in a texture
         // coordinate gets the same reason.
         v[2].y = std::numeric_limits<float>::quiet_NaN();
         return StreamOf(v, kQuadIndices);
       },
       "not a number"},
      {"an infinite texture coordinate",
       [&] {
         std::vector<MeshVertex> v = kQuad;
         v[3].u = std::numeric_limits<float>::infinity();
         return StreamOf(v, kQuadIndices);
       },
       "not a number"},
  };
  // Each case must be refused, its error must contain the expected fragment, and the result must
  // hold neither vertices nor indices.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Bytes stream = c.stream();
    const MeshStreamResult result = ParseMeshStream(stream);
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
    // A failure partway through must not leave the vertices parsed so far in the result.
    EXPECT_TRUE(result.mesh.vertices.empty() && result.mesh.indices.empty())
        << "a refused stream leaves no half mesh";
  }
}

}  // namespace
}  // namespace mizuto::render
