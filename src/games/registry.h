// The games, one line each: the only list of them in the program. Menus, the command table,
// the start screen, saved games and the stored difficulties read it.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "games/clicks/clicks_listing.h"
#include "games/game.h"
#include "games/hashira/hashira_listing.h"
#include "games/kumika/kumika_listing.h"
#include "games/listing.h"
#include "games/memory/memory_listing.h"
#include "games/rivers/rivers_listing.h"
#include "games/slider/slider_listing.h"
#include "games/solitaire/solitaire_listing.h"
#include "games/twoplayer/twoplayer_listing.h"

namespace mizuto::games {

struct RegisteredGame {
  Listing listing;
  std::unique_ptr<Game> (*make)() = nullptr;  // null: not built yet, its entries stand greyed
};

// In the order of the New Game menu and of the start screen's buttons.
// clang-format off
inline constexpr RegisteredGame kRegisteredGames[] = {
    {kSolitaireListing, MakeSolitaire},
    {kTwoPlayerListing, MakeTwoPlayer},
    {kRiversListing, MakeRivers},
    {kMemoryListing, MakeMemory},
    {kClicksListing, MakeClicks},
    {kSliderListing, MakeSlider},
    {kHashiraListing, MakeHashira},
    {kKumikaListing, MakeKumika},
};
// clang-format on

// The start screen's numbered games (each with its preview): the highest start number.
constexpr int StartScreenGameCount() {
  int count = 0;
  for (const RegisteredGame& entry : kRegisteredGames) {
    if (entry.listing.start_number > count) count = entry.listing.start_number;
  }
  return count;
}

// The listing that owns a start number (the first one that has it); null outside.
const Listing* ListingOfNumber(int number);
// The listing whose start command it is; null for any other command.
const Listing* ListingOfCommand(std::string_view command);
// The command starts a game that is built.
bool StartsBuiltGame(std::string_view command);

class Solitaire;
class TwoPlayerSolitaire;

class GameSet {
 public:
  GameSet();
  ~GameSet();
  GameSet(const GameSet&) = delete;
  GameSet& operator=(const GameSet&) = delete;

  std::span<const std::unique_ptr<Game>> all() const { return games_; }
  Solitaire& solitaire() { return *solitaire_; }
  const Solitaire& solitaire() const { return *solitaire_; }
  // The game a network connection plays.
  TwoPlayerSolitaire& two_player() { return *two_player_; }
  // Null when no built game plays in that mode, owns that key, is started by that command or
  // writes saved games of that kind.
  Game* OfMode(core::GameMode mode) const;
  Game* OfKey(int layout_key) const;
  Game* OfCommand(std::string_view command) const;
  Game* OfSavedKind(core::SavedKind kind) const;
  // The game of a start-screen number (the CurrentGame setting); null outside or not built.
  Game* OfNumber(int number) const;
  // Where a built game stands in the lists.
  const Listing& ListingOf(const Game& game) const;

 private:
  std::vector<std::unique_ptr<Game>> games_;
  std::vector<const Listing*> listings_;  // beside games_
  Solitaire* solitaire_ = nullptr;
  TwoPlayerSolitaire* two_player_ = nullptr;
};

}  // namespace mizuto::games
