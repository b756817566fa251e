// The six skybox faces, shaded from one function of the view direction so the edges meet.
//
// Scene space is left-handed (X right, Y up, Z away). Each face is seen from inside the box:
// FT looks along +Z, BK along -Z, RT along +X, LF along -X, UP along +Y (top edge toward +Z)
// and DN along -Y (top edge toward -Z); a face's rows run downward and its columns rightward.
#include <cmath>

#include "generator/archive_content.h"
#include "generator/generator_context.h"
#include "generator/noise.h"
#include "generator/paint.h"

namespace mizuto::generator {

namespace {

constexpr int kFace = 512;

struct Dir {
  double x, y, z;
};

// The direction through pixel (u, v) of a face, u and v in [-1, 1] (v downward).
Dir FaceDirection(int face, double u, double v) {
  switch (face) {
    case 0:
      return {u, -v, 1};  // FT
    case 1:
      return {-u, -v, -1};  // BK
    case 2:
      return {1, -v, -u};  // RT
    case 3:
      return {-1, -v, u};  // LF
    case 4:
      return {u, 1, -v};  // UP
    default:
      return {u, -1, v};  // DN
  }
}

Rgba Sky(Dir d) {
  const double len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  d = {d.x / len, d.y / len, d.z / len};
  const double elevation = std::asin(d.y);  // -pi/2 .. pi/2
  const double azimuth = std::atan2(d.x, d.z);
  // Mountains ring the horizon; their height wanders with the azimuth and wraps at 2 pi.
  const double ridge =
      0.06 + 0.3 * Fractal3(std::cos(azimuth) * 2.2, std::sin(azimuth) * 2.2, 0.5, 201, 5);
  if (elevation < 0) {
    const double depth = std::min(1.0, -elevation * 3);
    const Rgba water = Mix(Hex(0x8AA8C0), Hex(0x1E3A52), depth);
    return Shade(water, (Fractal3(d.x * 24, d.z * 6, d.y * 24, 202, 3) - 0.5) * 0.12);
  }
  if (elevation < ridge * 0.8) {
    const double fog = 1 - elevation / (ridge * 0.8);
    const Rgba rock =
        Shade(Hex(0x4A5A78), (Fractal3(d.x * 9, d.y * 9, d.z * 9, 203, 4) - 0.5) * 0.3);
    return Mix(rock, Hex(0xB8C4D8), fog * 0.55);
  }
  const double t = std::min(1.0, elevation / (M_PI / 2));
  Rgba sky = Mix(Hex(0xF2D6C0), Hex(0x3A6AB0), std::pow(t, 0.55));
  const Dir sun{0.45, 0.25, 0.86};
  const double toward = d.x * sun.x + d.y * sun.y + d.z * sun.z;
  sky = Mix(sky, Hex(0xFFF4DC),
            std::pow(std::max(0.0, toward), 40) * 0.9 + std::pow(std::max(0.0, toward), 4) * 0.25);
  const double cloud = Fractal3(d.x * 3, d.y * 6, d.z * 3, 204, 5);
  return Mix(sky, Hex(0xFFFFFF),
             std::clamp((cloud - 0.52) * 2.5, 0.0, 0.75) * std::min(1.0, t * 6));
}

}  // namespace

ArchiveEntries SkyboxEntries() {
  static const char* const kNames[] = {"MAJ_FT", "MAJ_BK", "MAJ_RT", "MAJ_LF", "MAJ_UP", "MAJ_DN"};
  ArchiveEntries entries;
  for (int face = 0; face < 6; ++face) {
    ui::Picture picture(kFace, kFace);
    ShadePixels(picture, [face](int x, int y) {
      const double u = (x + 0.5) / kFace * 2 - 1, v = (y + 0.5) / kFace * 2 - 1;
      const Dir d = FaceDirection(face, u, v);
      return Sky(d);
    });
    entries.push_back({kNames[face], JpegBytes(picture)});
  }
  return entries;
}

}  // namespace mizuto::generator
