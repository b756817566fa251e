// Rivers: a pair of one group leaves the flat block when a route of at most three straight
// segments through empty cells joins its tiles; the first tile slides along it to the second.
#pragma once

#include <array>
#include <vector>

#include "games/game.h"
#include "games/rivers/rivers_deal.h"

namespace mizuto::games {

class Rivers final : public Game {
 public:
  // One slide step lasts 20 ms.
  static constexpr float kStepMilliseconds = 20.0f;
  // Sparks that fly off the sliding tile at each step.
  static constexpr int kSparksPerStep = 15;
  static constexpr std::uint32_t kShufflePenaltySeconds = 40;

  core::GameMode mode() const override { return core::GameMode::kRivers; }
  std::span<const Variant> variants() const override { return kVariants; }
  Capabilities capabilities() const override { return kPairGameCapabilities; }
  using Game::table;
  core::SolitaireGame& table() override { return table_; }

  std::string Start(const StartRequest& request, Services& services) override;
  core::PickResult Click(Services& services) override;
  void Back(Services& services) override;
  void Hint(Services& services) override;
  void Shuffle(Services& services) override;
  void Restart(Services& services) override;
  void RefreshMoves(const core::CoreOptions& options) override;
  void CheckNoMoreMoves(core::Host& host) override;
  bool Frame(float frame_factor, Services& services) override;
  bool Moving() const override { return slide_.active; }
  // Commands and saves do not wait for a slide: it ends at once.
  void Settle(Services& services) override;
  int MoodPicture(const Progress& progress, core::RandomGenerator& random) const override;
  std::optional<core::SavedKind> saved_kind() const override { return core::SavedKind::kRivers; }
  void SaveState(core::SavedGame& out) const override;
  void RestoreState(const core::SavedGame& saved, Services& services) override;
  const Variant* VariantOfSave(const core::SavedGame& saved) const override {
    return &kVariants[saved.board.tile_count == 84 ? 0 : 1];
  }

 private:
  static constexpr std::array<Variant, 2> kVariants = {{
      {1000, "Rivers (Easy)", 1},
      {1001, "Rivers (Hard)", 3},
  }};
  // The pair whose first tile is sliding: the steps still to go.
  struct Slide {
    bool active = false;
    core::TileNumber moving = 0;
    core::TileNumber other = 0;
    std::vector<core::Position> steps;
    std::size_t next = 0;
    float elapsed_ms = 0.0f;
  };
  // A route joins the pair: the slide starts, or runs to its end at once without frames.
  core::PickResult Move(core::TileNumber origin, core::TileNumber target, Services& services);
  // Takes the pair off the board after its slide; true when it was the last one (the game has
  // ended: table().game_ended).
  bool RemoveSlidPair(Services& services);

  core::SolitaireGame table_;
  Slide slide_;
};

}  // namespace mizuto::games
