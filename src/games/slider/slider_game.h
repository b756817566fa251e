// Slider: a tile moves through empty cells to an empty cell; five or more in a line vanish and
// score, and a move that makes no line brings three new tiles. The game ends with a full board.
#pragma once

#include <array>
#include <vector>

#include "games/game.h"
#include "games/slider/slider_board.h"

namespace mizuto::games {

class Slider final : public Game {
 public:
  // Cells 0.8 apart, rows from the top, leaning a little in the plain 3D view; empty cells are
  // holes in a marble plate that covers them all, with lines between them to aim at.
  static constexpr GridGeometry kGeometry{
      .x = {.origin = -4.0f, .step = 0.8f, .emphasis = 2.0f},
      .y = {.origin = 3.75f, .step = -0.8f, .emphasis = 4.0f / 3.0f, .lean = -0.07f},
      .half_x = 0.4f,
      .half_y = 0.4f,
      .half_depth = 0.33f,
      .holes = true,
      .hole_z = 0.5f,
      .plate = true,
      .plate_margin_2d = 0.15f,
      .plate_margin_3d = 0.45f,
      .plate_z_2d = 0.11f,
      .plate_z_3d = 0.65f,
      .plate_half_depth = 0.33f,
  };

  // The moving tile stands 20 ms on each cell of its way.
  static constexpr float kStepMilliseconds = 20.0f;

  core::GameMode mode() const override { return core::GameMode::kSlider; }
  std::span<const Variant> variants() const override { return kVariants; }
  Capabilities capabilities() const override {
    return {.back = true, .back_needs_move = true, .save = true, .quicksave = true};
  }
  using Game::table;
  core::SolitaireGame& table() override { return table_; }

  std::string Start(const StartRequest& request, Services& services) override;
  core::PickResult Click(Services& /*services*/) override { return core::PickResult::kIgnored; }
  core::PickResult ClickCell(GridCell cell, Services& services) override;
  void Back(Services& services) override;
  bool CanGoBack() const override { return undo_.available; }
  bool Frame(float frame_factor, Services& services) override;
  bool Moving() const override { return slide_.active; }
  void Settle(Services& services) override;
  int MoodPicture(const Progress& progress, core::RandomGenerator& random) const override;
  Outcome Result(core::Host& host) const override;
  void Texts(std::vector<BoardText>& out, bool show_next) const override;
  const GridLook* grid_look() const override { return &look_; }

  std::optional<core::SavedKind> saved_kind() const override { return core::SavedKind::kSlider; }
  void SaveState(core::SavedGame& out) const override;
  void RestoreState(const core::SavedGame& saved, Services& services) override;
  // Older files say nothing of jokers: the stored difficulty decides.
  const Variant* VariantOfSave(const core::SavedGame& saved) const override {
    if (!saved.slider.has_joker_line) return nullptr;
    return &kVariants[saved.slider.jokers ? 0 : 1];
  }
  const slider::Board& board() const { return board_; }
  int score() const { return static_cast<int>(table_.clock.elapsed_seconds); }
  const std::array<std::uint8_t, 3>& next_tiles() const { return next_; }
  slider::Cell selected() const { return selected_; }

 private:
  static constexpr std::array<Variant, 2> kVariants = {{
      {1030, "Slider (Easy)", 1},
      {1031, "Slider (Hard)", 3},
  }};
  struct Undo {
    bool available = false;
    slider::Board board;
    std::uint32_t score = 0;
    std::array<std::uint8_t, 3> next{};
  };
  // The tile on its way: the cells from the selected one to the target.
  struct Slide {
    bool active = false;
    std::vector<slider::Cell> path;
    std::uint8_t kind = 0;
    std::size_t step = 0;
    float elapsed_ms = 0.0f;
  };
  // The tile has arrived: lines, or three new tiles; true when the board is full.
  bool Arrive(slider::Cell target, std::uint8_t kind, Services& services);
  void UpdateLook();

  core::SolitaireGame table_;  // the clock (the score), the counts and the end flags
  slider::Board board_;
  bool easy_ = true;
  std::array<std::uint8_t, 3> next_{};
  slider::Cell selected_{};
  Undo undo_;
  Slide slide_;
  GridLook look_;
};

}  // namespace mizuto::games
