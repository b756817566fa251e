// Clicks: a click takes the connected group of one kind off the wall; the tiles above fall and
// emptied columns close toward the middle. The fewer tiles are left at the end, the better.
#pragma once

#include <array>
#include <vector>

#include "games/clicks/clicks_wall.h"
#include "games/game.h"

namespace mizuto::games {

class Clicks final : public Game {
 public:
  // The wall: 0.8 apart, rows from the top; 0.625 (8.68 + 4E/3 - 1.32 r) high.
  static constexpr GridGeometry kGeometry{
      .x = {.origin = -7.7f, .step = 0.8f, .emphasis = 1.0f},
      .y = {.origin = 0.625f * 8.68f, .step = -0.625f * 1.32f, .emphasis = 0.625f * 4.0f / 3.0f},
      .half_x = 0.4f,
      .half_y = 0.4125f,
      .half_depth = 0.2475f,
  };

  // Each settling pass is shown for 15 ms.
  static constexpr float kPassMilliseconds = 15.0f;

  core::GameMode mode() const override { return core::GameMode::kClicks; }
  std::span<const Variant> variants() const override { return kVariants; }
  Capabilities capabilities() const override {
    return {.back = true, .restart = true, .shows_moves = true};
  }
  using Game::table;
  core::SolitaireGame& table() override { return table_; }

  std::string Start(const StartRequest& request, Services& services) override;
  // Clicks are played on cells; a tile click means nothing here.
  core::PickResult Click(Services& /*services*/) override { return core::PickResult::kIgnored; }
  core::PickResult ClickCell(GridCell cell, Services& services) override;
  void Back(Services& services) override;
  void Restart(Services& services) override;
  void RefreshMoves(const core::CoreOptions& options) override;
  bool Frame(float frame_factor, Services& services) override;
  bool Moving() const override { return settling_; }
  int MoodPicture(const Progress& progress, core::RandomGenerator& random) const override;
  Outcome Result(core::Host& host) const override;
  EndCheck CheckEnd() override;
  const GridLook* grid_look() const override { return &look_; }

  const clicks::Wall& wall() const { return wall_; }
  int moves_made() const { return static_cast<int>(undo_.size()); }

 private:
  // Ten sparks fly off every cell the last group left empty.
  void EmitRemovedSparks(const clicks::Wall& before, core::Host& host) const;
  static constexpr std::array<Variant, 3> kVariants = {{
      {1020, "Clicks (Easy)", 1},
      {1022, "Clicks (Normal)", 2},
      {1021, "Clicks (Hard)", 3},
  }};
  // The wall settled: counts, the look and the side panel follow it.
  void Settled(Services& services);
  void UpdateLook();
  void FinishSettling(Services& services);

  core::SolitaireGame table_;  // the clock, the counts and the end flags
  clicks::Wall wall_;
  // The wall before each move; the game may take more moves than a fixed store would hold.
  std::vector<clicks::Wall> undo_;
  GridLook look_;
  bool settling_ = false;
  float settle_ms_ = 0.0f;
};

}  // namespace mizuto::games
