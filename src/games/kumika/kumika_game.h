// Kumika: two neighbouring tiles swap; a row or column of three or more equal tiles flashes and
// vanishes, the tiles above slide down and new ones drop in. A swap without a line swaps back.
#pragma once

#include <array>

#include "games/game.h"
#include "games/kumika/kumika_board.h"

namespace mizuto::games {

class Kumika final : public Game {
 public:
  // Cells 1.1 apart, rows from the bottom: the places its board moves the tiles toward. The
  // pointer designates cells, and pairs by their shared edges, on the board's plane.
  static constexpr float kPitch = 1.1f;
  static constexpr GridGeometry kGeometry{
      .x = {.origin = kumika::Board::TargetX(0), .step = kPitch},
      .y = {.origin = kumika::Board::TargetY(0), .step = kPitch},
      .half_x = 0.51f,
      .half_y = 0.51f,
      .half_depth = 0.33f,
      .picking = GridPicking::kPlane,
  };

  core::GameMode mode() const override { return core::GameMode::kKumika; }
  std::span<const Variant> variants() const override { return kVariants; }
  Capabilities capabilities() const override {
    return {.back = true, .back_needs_move = true, .save = true, .shows_moves = true};
  }
  using Game::table;
  core::SolitaireGame& table() override { return table_; }

  std::string Start(const StartRequest& request, Services& services) override;
  std::string SmallSetNotice(const Services& services) const override;
  core::PickResult Click(Services& /*services*/) override { return core::PickResult::kIgnored; }
  core::PickResult ClickPair(GridCell first, GridCell second, Services& services) override;
  // Drag selection: the pressed cell swaps with the neighbour the pointer moves toward, or with
  // itself (no line, so it slides back) when the button is released on it.
  void PressCell(GridCell cell, Services& services) override;
  void DragTo(GridCell cell, Services& services) override;
  core::PickResult ClickCell(GridCell cell, Services& services) override;
  void Back(Services& services) override;
  bool CanGoBack() const override { return board_.CanGoBack(); }
  void RefreshMoves(const core::CoreOptions& options) override;
  bool Frame(float frame_factor, Services& services) override;
  bool Moving() const override { return board_.Animating(); }
  void Settle(Services& services) override;
  int MoodPicture(const Progress& progress, core::RandomGenerator& random) const override;
  Outcome Result(core::Host& host) const override;
  EndCheck CheckEnd() override;
  void Texts(std::vector<BoardText>& out, bool show_next) const override;
  const GridLook* grid_look() const override { return &look_; }

  std::optional<core::SavedKind> saved_kind() const override { return core::SavedKind::kKumika; }
  void SaveState(core::SavedGame& out) const override;
  void RestoreState(const core::SavedGame& saved, Services& services) override;
  const Variant* VariantOfSave(const core::SavedGame& saved) const override {
    return &kVariants[saved.kumika.difficulty_line == "1" ? 0 : 1];
  }
  const kumika::Board& board() const { return board_; }

 private:
  static constexpr std::array<Variant, 2> kVariants = {{
      {1050, "Kumika (Easy)", 1},
      {1051, "Kumika (Hard)", 3},
  }};
  void UpdateLook();
  void Counted();
  // The selection mode follows the option as it is at each press.
  void FollowOptions(const Services& services);

  core::SolitaireGame table_;  // the score, the counts and the end flags
  kumika::Board board_;
  GridLook look_;
  bool drag_selection_ = true;
  bool dragging_ = false;
  GridCell pressed_{};
};

}  // namespace mizuto::games
