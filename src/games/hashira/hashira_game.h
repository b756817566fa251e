// Hashira: columns of three tiles fall into the well; lines of three or more flash and vanish,
// and the tiles above fall into the gaps for chains. The game moves by itself every frame.
#pragma once

#include <array>

#include "games/game.h"
#include "games/hashira/hashira_well.h"

namespace mizuto::games {

class Hashira final : public Game {
 public:
  // The well's cells are 32 of its units: 0.8 apart across, rows from the top as Clicks' wall,
  // in a frame of four bars; a column entering shows only below the well's top.
  static constexpr float kWellUnits = 32.0f;
  static constexpr GridGeometry kGeometry{
      .x = {.origin = -2.0f, .step = 0.8f, .emphasis = 1.0f},
      .y = {.origin = 0.625f * (10.0f + 1.32f * 22.0f / kWellUnits) - 2.5f,
            .step = -0.625f * 1.32f,
            .emphasis = 0.625f * 4.0f / 3.0f},
      .half_x = 0.4f,
      .half_y = 0.4125f,
      .half_depth = 0.2475f,
      .cut_above_row_0 = true,
      .frame = {{{0.0f, 5.25f, 1.0f, 1.0f, 3.3f, 0.5f, 0.3f},
                 {0.0f, -5.7f, 1.0f, 1.0f, 3.3f, 0.5f, 0.3f},
                 {-2.9f, -0.24f, 1.0f, 1.0f, 0.4f, 5.0f, 0.3f},
                 {2.9f, -0.24f, 1.0f, 1.0f, 0.4f, 5.0f, 0.3f}}},
      .frame_count = 4,
      .picking = GridPicking::kNone,
  };

  // A flashing tile is shown and hidden in turns of this length.
  static constexpr float kBlinkMilliseconds = 80.0f;

  core::GameMode mode() const override { return core::GameMode::kHashira; }
  std::span<const Variant> variants() const override { return kVariants; }
  Capabilities capabilities() const override {
    return {.follows_pointer = false, .shows_tiles = false};
  }
  using Game::table;
  core::SolitaireGame& table() override { return table_; }

  std::string Start(const StartRequest& request, Services& services) override;
  core::PickResult Click(Services& /*services*/) override { return core::PickResult::kIgnored; }
  bool KeyDown(ArrowKey key, Services& services) override;
  void KeyUp(Services& services) override;
  bool Frame(float frame_factor, Services& services) override;
  // A game in play is never still.
  bool Moving() const override { return !well_.over() && !table_.game_ended; }
  bool CanGoBack() const override { return false; }
  int MoodPicture(const Progress& progress, core::RandomGenerator& random) const override;
  Outcome Result(core::Host& host) const override;
  void Texts(std::vector<BoardText>& out, bool show_next) const override;
  const GridLook* grid_look() const override { return &look_; }

  const hashira::Well& well() const { return well_; }

 private:
  static constexpr std::array<Variant, 3> kVariants = {{
      {1040, "Hashira (Easy)", 1},
      {1041, "Hashira (Normal)", 2},
      {1042, "Hashira (Hard)", 3},
  }};
  void UpdateLook();

  core::SolitaireGame table_;  // the score, the counts and the end flags
  hashira::Well well_;
  int difficulty_ = 1;
  float blink_ms_ = 0.0f;
  GridLook look_;
};

}  // namespace mizuto::games
