#include "games/registry.h"

#include "games/clicks/clicks_game.h"
#include "games/hashira/hashira_game.h"
#include "games/kumika/kumika_game.h"
#include "games/memory/memory_game.h"
#include "games/rivers/rivers_game.h"
#include "games/slider/slider_game.h"
#include "games/solitaire/solitaire.h"

namespace mizuto::games {

// In the order of the start screen's numbers.
GameSet::GameSet() {
  auto solitaire = std::make_unique<Solitaire>();
  solitaire_ = solitaire.get();
  games_.push_back(std::move(solitaire));
  games_.push_back(std::make_unique<Rivers>());
  games_.push_back(std::make_unique<Memory>());
  games_.push_back(std::make_unique<Clicks>());
  games_.push_back(std::make_unique<Slider>());
  games_.push_back(std::make_unique<Hashira>());
  games_.push_back(std::make_unique<Kumika>());
}

GameSet::~GameSet() = default;

Game* GameSet::OfMode(core::GameMode mode) const {
  for (const auto& game : games_) {
    if (game->mode() == mode) return game.get();
  }
  return nullptr;
}

Game* GameSet::OfKey(int layout_key) const {
  for (const auto& game : games_) {
    if (VariantOfKey(*game, layout_key) != nullptr) return game.get();
  }
  return nullptr;
}

Game* GameSet::OfNumber(int number) const {
  if (number < 1 || number > static_cast<int>(games_.size())) return nullptr;
  return games_[static_cast<std::size_t>(number - 1)].get();
}

Game* GameSet::OfCommand(std::string_view command) const {
  for (const auto& game : games_) {
    if (command == game->start_command()) return game.get();
  }
  return nullptr;
}

}  // namespace mizuto::games
