// The games that are built, one object each: the only list of them in the program.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "games/game.h"

namespace mizuto::games {

class Solitaire;

class GameSet {
 public:
  GameSet();
  ~GameSet();
  GameSet(const GameSet&) = delete;
  GameSet& operator=(const GameSet&) = delete;

  std::span<const std::unique_ptr<Game>> all() const { return games_; }
  Solitaire& solitaire() { return *solitaire_; }
  const Solitaire& solitaire() const { return *solitaire_; }
  // Null when no built game plays in that mode, owns that key or starts with that command.
  Game* OfMode(core::GameMode mode) const;
  Game* OfKey(int layout_key) const;
  Game* OfCommand(std::string_view command) const;
  // The game of that number on the start screen (the CurrentGame setting): 1 Solitaire, 2 Rivers,
  // 3 Memory, 4 Clicks, 5 Slider, 6 Hashira, 7 Kumika; null outside.
  Game* OfNumber(int number) const;

 private:
  std::vector<std::unique_ptr<Game>> games_;
  Solitaire* solitaire_ = nullptr;
};

}  // namespace mizuto::games
