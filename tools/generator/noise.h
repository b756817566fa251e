// Deterministic hashing, a seeded random stream and value noise for procedural pictures.
#pragma once

#include <cstdint>

namespace mizuto::generator {

// A well-mixed 32-bit hash of integer coordinates and a seed.
std::uint32_t Hash(std::int32_t x, std::int32_t y, std::uint32_t seed);
// The hash as a number in [0, 1).
double Hash01(std::int32_t x, std::int32_t y, std::uint32_t seed);

// A small fixed-seed generator, so every run draws the same "random" shapes.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed * 2654435761u + 1) {}
  std::uint32_t Next();
  // Uniform in [0, 1).
  double Uniform();
  double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
  int Below(int n) { return static_cast<int>(Uniform() * n); }

 private:
  std::uint64_t state_;
};

// Smooth value noise in [0, 1). With a period above zero it repeats every `period` units in x
// and y, for pictures that must tile without a seam.
double ValueNoise(double x, double y, std::uint32_t seed, int period = 0);
// Several octaves of value noise, each twice the frequency and half the weight; in [0, 1).
double Fractal(double x, double y, std::uint32_t seed, int octaves, int period = 0);
// Value noise over three dimensions, for pictures that wrap around a cube.
double ValueNoise3(double x, double y, double z, std::uint32_t seed);
double Fractal3(double x, double y, double z, std::uint32_t seed, int octaves);

}  // namespace mizuto::generator
