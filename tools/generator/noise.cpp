// Hashing and value noise; integer arithmetic only where the result must not vary by machine.
#include "generator/noise.h"

#include <cmath>

namespace mizuto::generator {

// Each input is multiplied by its own odd constant and mixed by a rotation, xor-shifts and
// multiplies. All of this is unsigned 32-bit arithmetic, which wraps by rule, so every machine
// gives the same result. Negative coordinates convert to unsigned by the same wrap.
std::uint32_t Hash(std::int32_t x, std::int32_t y, std::uint32_t seed) {
  std::uint32_t h = seed * 0x9E3779B1u;
  h ^= static_cast<std::uint32_t>(x) * 0x85EBCA77u;
  h = (h << 13) | (h >> 19);
  h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

double Hash01(std::int32_t x, std::int32_t y, std::uint32_t seed) {
  // Dividing by 2^32 keeps the result below 1: the largest hash gives 4294967295 / 4294967296.
  return Hash(x, y, seed) / 4294967296.0;
}

std::uint32_t Rng::Next() {
  // A 64-bit linear congruential step. Only the high bits are returned, since the low bits of such
  // a generator repeat in short cycles. Shifting by 33 leaves 31 bits, so Next stays below 2^31.
  state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
  return static_cast<std::uint32_t>(state_ >> 33);
}

double Rng::Uniform() {
  // Since Next is below 2^31, this division gives [0, 1).
  return Next() / 2147483648.0;
}

namespace {

double Smooth(double t) {
  // Maps 0 to 0, 0.5 to 0.5 and 1 to 1, with zero slope at both ends, so neighbouring cells meet
  // without a crease.
  return t * t * (3 - 2 * t);
}

int Wrap(int v, int period) {
  // C++ % keeps the sign of v, so a negative remainder is moved up by one period: Wrap(-1, 4) is
  // 3. A period of zero or less leaves v as it is.
  if (period <= 0) return v;
  v %= period;
  return v < 0 ? v + period : v;
}

}  // namespace

double ValueNoise(double x, double y, std::uint32_t seed, int period) {
  // floor rather than truncation keeps negative coordinates in the right cell. The result blends
  // the hashes at the cell's four corners, first along x, then along y.
  const double fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  const double tx = Smooth(x - fx), ty = Smooth(y - fy);
  const auto at = [&](int dx, int dy) {
    return Hash01(Wrap(ix + dx, period), Wrap(iy + dy, period), seed);
  };
  const double top = at(0, 0) + (at(1, 0) - at(0, 0)) * tx;
  const double bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * tx;
  return top + (bottom - top) * ty;
}

double Fractal(double x, double y, std::uint32_t seed, int octaves, int period) {
  double sum = 0, weight = 0.5, total = 0;
  for (int i = 0; i < octaves; ++i) {
    // Each octave gets its own seed. The period doubles with the frequency, so every octave
    // repeats over the same stretch of the picture. Dividing by the summed weights keeps the
    // result in [0, 1); three octaves sum to 0.875.
    sum += ValueNoise(x, y, seed + 101u * i, period) * weight;
    total += weight;
    x *= 2;
    y *= 2;
    period *= 2;
    weight *= 0.5;
  }
  return sum / total;
}

double ValueNoise3(double x, double y, double z, std::uint32_t seed) {
  const double fz = std::floor(z);
  const int iz = static_cast<int>(fz);
  const double tz = Smooth(z - fz);
  // The z axis blends two 2-D noise planes, at floor(z) and the next integer, each seeded by its
  // own z index.
  const double a = ValueNoise(x, y, seed + 7919u * static_cast<std::uint32_t>(iz));
  const double b = ValueNoise(x, y, seed + 7919u * static_cast<std::uint32_t>(iz + 1));
  return a + (b - a) * tz;
}

double Fractal3(double x, double y, double z, std::uint32_t seed, int octaves) {
  double sum = 0, weight = 0.5, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += ValueNoise3(x, y, z, seed + 131u * i) * weight;
    total += weight;
    x *= 2;
    y *= 2;
    z *= 2;
    weight *= 0.5;
  }
  return sum / total;
}

}  // namespace mizuto::generator
