// Hashira: columns of three tiles fall into the well; lines of three or more flash and vanish,
// and the tiles above fall into the gaps for chains. The game moves by itself every frame.
#pragma once

#include <array>

#include "games/game.h"
#include "games/hashira/hashira_well.h"

namespace mizuto::games {

class Hashira final : public Game {
 public:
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
