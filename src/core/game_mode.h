// The game modes of the whole program and the options the core logic reads.
#pragma once

#include <cstdint>

namespace mizuto::core {

enum class GameMode : std::uint8_t {
  kStartUp = 0,
  kSolitaire = 1,
  kTwoPlayer = 2,
  kRivers = 3,
  kMemory = 4,
  kClicks = 5,
  kSlider = 6,
  kHashira = 7,
  kKumika = 8,
  kEditor = 9,
  kNoGame = 10,
  kPaused = 11,
  kFocusPaused = 12,
  kGameOver = 13,
  kClosing = 14,
};

// "In game": one of the eight games, or paused by the player.
constexpr bool InGame(GameMode mode) {
  const auto m = static_cast<int>(mode);
  return (m >= 1 && m <= 8) || mode == GameMode::kPaused;
}

// Indices of the "Animation Speed" menu items.
enum class AnimationSpeed : std::uint8_t { kSlow, kNormal, kFast, kUltraFast, kLightspeed };
// Indices of the "Animation Type" menu items.
enum class AnimationType : std::uint8_t { kNucleus, kClassic, kFuzzy, kUnion, kGhost };

// The settings that change what the board and Solitaire logic do.
struct CoreOptions {
  bool vertical_variation = false;
  bool winnable_layouts = true;
  bool winnable_shuffles = true;
  bool allow_stacked_matching = false;
  // "Enable Animations" combined by the caller with hardware rasterizing and the turn mode.
  bool tile_animations = true;
  AnimationSpeed animation_speed = AnimationSpeed::kNormal;
  AnimationType animation_type = AnimationType::kGhost;
  bool show_manga_girls = false;
};

}  // namespace mizuto::core
