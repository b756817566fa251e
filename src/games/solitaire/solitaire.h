// Solitaire on a layout: the stacked board, its free rule, Back, Hint, Shuffle and Restart.
#pragma once

#include "games/game.h"

namespace mizuto::games {

class Solitaire final : public Game {
 public:
  core::GameMode mode() const override { return core::GameMode::kSolitaire; }
  // Solitaire's tables are the layouts' own keys.
  std::span<const Variant> variants() const override { return {}; }
  Capabilities capabilities() const override;
  FaceLook face_look() const override { return {.face_down = false, .free_rule_look = true}; }
  using Game::table;
  core::SolitaireGame& table() override { return table_; }

  std::string Start(const StartRequest& request, Services& services) override;
  core::PickResult Click(Services& services) override;
  void Back(Services& services) override;
  void Hint(Services& services) override;
  // Deals the tiles again at once (the spin, when shown, calls it halfway).
  void Shuffle(Services& services) override;
  void Restart(Services& services) override;
  void RefreshMoves(const core::CoreOptions& options) override { table_.RefreshMoves(options); }
  void CheckNoMoreMoves(core::Host& host) override { table_.CheckNoMoreMoves(host); }
  bool Free(int tile, const core::CoreOptions& options) const override;
  int MoodPicture(const Progress& progress, core::RandomGenerator& random) const override;
  std::optional<core::SavedKind> saved_kind() const override { return core::SavedKind::kSolitaire; }
  void SaveState(core::SavedGame& out) const override;
  void RestoreState(const core::SavedGame& saved, Services& services) override;

 private:
  core::SolitaireGame table_;
};

}  // namespace mizuto::games
