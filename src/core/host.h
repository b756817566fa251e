// The narrow interface through which core game logic reaches the program around it.
#pragma once

#include <string>
#include <string_view>

#include "core/tiles.h"

namespace mizuto::core {

// Sound effect names played by the Solitaire logic.
inline constexpr std::string_view kSoundSelect = "select";
inline constexpr std::string_view kSoundNoWay = "noway";
inline constexpr std::string_view kSoundDone = "done";
inline constexpr std::string_view kSoundNoMoves = "nomoves";

class Host {
 public:
  virtual ~Host() = default;
  virtual void PlaySound(std::string_view name) = 0;
  virtual void ShowStatus(const std::string& text) = 0;
  // Sets the status line's bounce step (the no-more-moves message swings with step 2).
  virtual void SetStatusBounce(int step) = 0;
  // English text in the current language.
  virtual std::string Translate(const std::string& english) = 0;
  // The board changed: tile geometry must be rebuilt before the next frame.
  virtual void RebuildTiles() = 0;
  virtual void Redraw() = 0;
  // Restart: the clock starts again from now with no paused time.
  virtual void RestartClock() = 0;
  // The side panel (Hall of Fame list, pictures) needs refreshing.
  virtual void RefreshSidePanel() = 0;

  // Decoration only: count sparks fly off a tile of the board, or off a cell of a grid game
  // (column and row as the game's grid look counts them). The program decides whether they show.
  virtual void EmitParticlesAtTile(TileNumber /*tile*/, int /*count*/) {}
  virtual void EmitParticlesAtCell(float /*column*/, float /*row*/, int /*count*/) {}

  // Hooks for two-player and network play; single-player Solitaire needs none of them.
  virtual void OnPairMatched(TileNumber /*first*/, TileNumber /*second*/) {}
  virtual void OnSelectionChanged() {}
  virtual void OnShuffled() {}
};

}  // namespace mizuto::core
