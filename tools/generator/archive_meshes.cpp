// The four start-screen objects as mesh streams: a tile, a pearl, a ring and a star.
//
// A stream is a 256-byte header ("Simplified_X00" and two blanks, then the vertex and index
// counts as 16-bit values), the vertices of 40 bytes (position, normal, diffuse and specular
// colour, one texture pair) and the 16-bit indices, three per triangle, all little-endian.
#include <cmath>
#include <cstring>
#include <functional>

#include "generator/archive_content.h"
#include "generator/generator_context.h"

namespace mizuto::generator {

namespace {

struct Vec {
  float x, y, z;
};

Vec Normalize(Vec v) {
  const float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return l > 0 ? Vec{v.x / l, v.y / l, v.z / l} : Vec{0, 0, 1};
}

struct Vertex {
  Vec position, normal;
  std::uint32_t diffuse, specular;
  float u, v;
};

struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;

  void Triangle(int a, int b, int c) {
    indices.push_back(static_cast<std::uint16_t>(a));
    indices.push_back(static_cast<std::uint16_t>(b));
    indices.push_back(static_cast<std::uint16_t>(c));
  }
};

constexpr std::uint32_t kWhiteSpecular = 0xFFFFFFFF;

// A closed surface over (s, t) in [0, 1]^2, with normals by finite differences.
Mesh Sweep(int rows, int columns, std::uint32_t colour,
           const std::function<Vec(double, double)>& surface) {
  Mesh mesh;
  for (int i = 0; i <= rows; ++i) {
    for (int j = 0; j <= columns; ++j) {
      const double s = double(i) / rows, t = double(j) / columns, e = 1e-4;
      const Vec p = surface(s, t);
      const Vec ps = surface(std::min(s + e, 1.0), t), pt = surface(s, std::min(t + e, 1.0));
      const Vec ms = surface(std::max(s - e, 0.0), t), mt = surface(s, std::max(t - e, 0.0));
      const Vec ds{ps.x - ms.x, ps.y - ms.y, ps.z - ms.z},
          dt{pt.x - mt.x, pt.y - mt.y, pt.z - mt.z};
      const Vec n = Normalize(
          {ds.y * dt.z - ds.z * dt.y, ds.z * dt.x - ds.x * dt.z, ds.x * dt.y - ds.y * dt.x});
      mesh.vertices.push_back({p, n, colour, kWhiteSpecular, float(t), float(s)});
    }
  }
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < columns; ++j) {
      const int a = i * (columns + 1) + j, b = a + 1, c = a + columns + 1, d = c + 1;
      mesh.Triangle(a, c, b);
      mesh.Triangle(b, c, d);
    }
  return mesh;
}

// A rounded box: a superellipsoid, flat-faced with soft edges, like a game tile.
Mesh TileMesh() {
  const auto soft = [](double c, double p) { return std::copysign(std::pow(std::abs(c), p), c); };
  return Sweep(24, 32, 0xFFF4EAD0, [&](double s, double t) {
    const double lat = (s - 0.5) * M_PI, lon = t * 2 * M_PI;
    const double e = 0.25;
    return Vec{float(0.9 * soft(std::cos(lat), e) * soft(std::cos(lon), e)),
               float(1.2 * soft(std::sin(lat), e)),
               float(0.6 * soft(std::cos(lat), e) * soft(std::sin(lon), e))};
  });
}

Mesh PearlMesh() {
  return Sweep(20, 28, 0xFFE8E4F4, [](double s, double t) {
    const double lat = (s - 0.5) * M_PI, lon = t * 2 * M_PI;
    return Vec{float(0.8 * std::cos(lat) * std::cos(lon)), float(0.8 * std::sin(lat)),
               float(0.8 * std::cos(lat) * std::sin(lon))};
  });
}

Mesh RingMesh() {
  return Sweep(16, 40, 0xFFE0B040, [](double s, double t) {
    // The tube is swept the way that makes the normals point out of it, as on the others.
    const double a = t * 2 * M_PI, b = -s * 2 * M_PI;
    const double r = 0.85 + 0.28 * std::cos(b);
    return Vec{float(r * std::cos(a)), float(r * std::sin(a)), float(0.28 * std::sin(b))};
  });
}

// A five-pointed star with thickness: flat front and back fans, and side walls.
Mesh StarMesh() {
  Mesh mesh;
  const std::uint32_t colour = 0xFFD83A3A;
  const float depth = 0.25f;
  Vec outline[10];
  for (int i = 0; i < 10; ++i) {
    const double a = M_PI / 2 + i * M_PI / 5, r = i % 2 ? 0.45 : 1.1;
    outline[i] = {float(r * std::cos(a)), float(r * std::sin(a)), 0};
  }
  for (int side = 0; side < 2; ++side) {
    const float z = side ? depth : -depth;
    const Vec n{0, 0, side ? 1.0f : -1.0f};
    const int centre = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back({{0, 0, z * 1.6f}, n, colour, kWhiteSpecular, 0.5f, 0.5f});
    for (const Vec& p : outline)
      mesh.vertices.push_back(
          {{p.x, p.y, z}, n, colour, kWhiteSpecular, p.x / 2.2f + 0.5f, 0.5f - p.y / 2.2f});
    for (int i = 0; i < 10; ++i) {
      const int a = centre + 1 + i, b = centre + 1 + (i + 1) % 10;
      side ? mesh.Triangle(centre, a, b) : mesh.Triangle(centre, b, a);
    }
  }
  for (int i = 0; i < 10; ++i) {
    const Vec p = outline[i], q = outline[(i + 1) % 10];
    const Vec n = Normalize({q.y - p.y, p.x - q.x, 0});
    const int base = static_cast<int>(mesh.vertices.size());
    for (const Vec& v :
         {Vec{p.x, p.y, -depth}, Vec{q.x, q.y, -depth}, Vec{p.x, p.y, depth}, Vec{q.x, q.y, depth}})
      mesh.vertices.push_back({v, n, colour, kWhiteSpecular, 0, 0});
    mesh.Triangle(base, base + 2, base + 1);
    mesh.Triangle(base + 1, base + 2, base + 3);
  }
  return mesh;
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void PutFloat(std::vector<std::uint8_t>& out, float f) {
  std::uint32_t bits;
  std::memcpy(&bits, &f, 4);
  Put32(out, bits);
}

std::vector<std::uint8_t> Stream(const Mesh& mesh) {
  if (mesh.vertices.size() > 0xFFFF || mesh.indices.size() > 0xFFFF)
    throw GenerationError("a mesh stream holds at most 65535 vertices and indices");
  std::vector<std::uint8_t> out(256, 0);
  std::memcpy(out.data(), "Simplified_X00  ", 16);
  const auto n = static_cast<std::uint16_t>(mesh.vertices.size());
  const auto m = static_cast<std::uint16_t>(mesh.indices.size());
  out[16] = n & 0xFF;
  out[17] = n >> 8;
  out[18] = m & 0xFF;
  out[19] = m >> 8;
  for (const Vertex& v : mesh.vertices) {
    for (float f : {v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z})
      PutFloat(out, f);
    Put32(out, v.diffuse);
    Put32(out, v.specular);
    PutFloat(out, v.u);
    PutFloat(out, v.v);
  }
  for (std::uint16_t i : mesh.indices) {
    out.push_back(static_cast<std::uint8_t>(i & 0xFF));
    out.push_back(static_cast<std::uint8_t>(i >> 8));
  }
  return out;
}

}  // namespace

ArchiveEntries MeshEntries() {
  return {{"mesh1", Stream(TileMesh())},
          {"mesh2", Stream(PearlMesh())},
          {"mesh3", Stream(RingMesh())},
          {"mesh4", Stream(StarMesh())}};
}

}  // namespace mizuto::generator
