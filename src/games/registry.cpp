/*
 * Looks up registered listings and built games by start number, command, mode, layout key or saved
 * kind, each by a linear scan that returns the first match. GameSet makes one game for each entry
 * that has a make function and stores its listing at the same index in listings_, so the two
 * vectors stay in step. It also keeps pointers to the Solitaire and TwoPlayerSolitaire games so
 * that solitaire() and two_player() reach them without a search.
 */
#include "games/registry.h"

#include "games/solitaire/solitaire.h"
#include "games/twoplayer/two_player.h"

namespace mizuto::games {

const Listing* ListingOfNumber(int number) {
  for (const RegisteredGame& entry : kRegisteredGames) {
    if (entry.listing.start_number == number) return &entry.listing;
  }
  return nullptr;
}

const Listing* ListingOfCommand(std::string_view command) {
  for (const RegisteredGame& entry : kRegisteredGames) {
    if (command == entry.listing.start_command) return &entry.listing;
  }
  return nullptr;
}

// Only the first entry with this command decides: if its make function is null, the result is
// false even when a later entry has the same command.
bool StartsBuiltGame(std::string_view command) {
  for (const RegisteredGame& entry : kRegisteredGames) {
    if (command == entry.listing.start_command) return entry.make != nullptr;
  }
  return false;
}

GameSet::GameSet() {
  for (const RegisteredGame& entry : kRegisteredGames) {
    if (entry.make == nullptr) continue;
    games_.push_back(entry.make());
    listings_.push_back(&entry.listing);
    // If more than one built game has one of these types, the later one is kept.
    if (auto* solitaire = dynamic_cast<Solitaire*>(games_.back().get())) solitaire_ = solitaire;
    if (auto* two = dynamic_cast<TwoPlayerSolitaire*>(games_.back().get())) two_player_ = two;
  }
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

Game* GameSet::OfCommand(std::string_view command) const {
  for (std::size_t i = 0; i < games_.size(); ++i) {
    if (command == listings_[i]->start_command) return games_[i].get();
  }
  return nullptr;
}

Game* GameSet::OfSavedKind(core::SavedKind kind) const {
  for (const auto& game : games_) {
    if (game->saved_kind() == kind) return game.get();
  }
  return nullptr;
}

// An unknown number gives a null owner, which no stored listing equals, so the result is null; the
// same happens when the owning listing's game is not built.
Game* GameSet::OfNumber(int number) const {
  const Listing* owner = ListingOfNumber(number);
  for (std::size_t i = 0; i < games_.size(); ++i) {
    if (listings_[i] == owner) return games_[i].get();
  }
  return nullptr;
}

const Listing& GameSet::ListingOf(const Game& game) const {
  for (std::size_t i = 0; i < games_.size(); ++i) {
    if (games_[i].get() == &game) return *listings_[i];
  }
  // A game that this set did not make falls back to the first registered listing instead of
  // failing.
  return kRegisteredGames[0].listing;
}

}  // namespace mizuto::games
