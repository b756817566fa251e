// Memory: every tile face down; two turned up leave the board when they are a pair, or go face
// down again at the next click for two seconds.
#pragma once

#include <array>

#include "games/game.h"

namespace mizuto::games {

class Memory final : public Game {
 public:
  static constexpr std::uint32_t kWrongPairPenaltySeconds = 2;

  core::GameMode mode() const override { return core::GameMode::kMemory; }
  std::span<const Variant> variants() const override { return kVariants; }
  Capabilities capabilities() const override { return {.timed = true, .tiles_on_board = true}; }
  FaceLook face_look() const override { return {.face_down = true}; }
  using Game::table;
  core::SolitaireGame& table() override { return table_; }

  std::string Start(const StartRequest& request, Services& services) override;
  core::PickResult Click(Services& services) override;
  core::TileFace FaceOf(int tile) const override;
  int MoodPicture(const Progress& progress, core::RandomGenerator& random) const override;

  // A wrong pair is shown and goes face down at the next click.
  bool hide_pending() const { return pending_hide_ > 0; }

 private:
  static constexpr std::array<Variant, 2> kVariants = {{
      {1010, "Memory (Easy)", 1},
      {1011, "Memory (Hard)", 3},
  }};
  void TurnWrongPairDown(Services& services);

  core::SolitaireGame table_;
  int pending_hide_ = 0;
};

}  // namespace mizuto::games
