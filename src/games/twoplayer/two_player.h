// Two-player Solitaire: one board, two players taking turns at one machine or playing each at
// their own over the network. The board, the free rule and the pairs are Solitaire's; the
// match adds turns, scores and the winner, and checks everything the other side sends.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/game.h"
#include "games/twoplayer/match.h"
#include "games/twoplayer/peer_link.h"
#include "net/peer_messages.h"

namespace mizuto::games {

enum class MatchRole { kOffline, kHost, kJoin };

// Chosen before the game starts.
struct MatchSetup {
  int kind = 1;
  MatchRole role = MatchRole::kOffline;
  std::array<std::string, 2> offline_names{"PLAYER 1", "PLAYER 2"};
  std::string local_name;      // online: this player's name
  PeerLink* link = nullptr;    // online: where messages go
};

class TwoPlayerSolitaire final : public Game {
 public:
  core::GameMode mode() const override { return core::GameMode::kTwoPlayer; }
  std::span<const Variant> variants() const override { return {}; }
  Capabilities capabilities() const override;
  FaceLook face_look() const override { return {.face_down = false, .free_rule_look = true}; }
  using Game::table;
  core::SolitaireGame& table() override { return table_; }

  // A new match: its kind, the side this program plays and the names. Forgets what the last
  // connection sent.
  void Prepare(const MatchSetup& setup);
  const MatchSetup& setup() const { return setup_; }
  const Match& match() const { return match_; }
  bool online() const { return setup_.role != MatchRole::kOffline; }
  // The board to play on is here: dealt by this side, or received from the host.
  bool board_received() const { return board_received_; }
  const std::string& remote_name() const { return names_[1]; }
  // Messages dropped since Prepare because they broke the rules.
  int refused_messages() const { return refused_messages_; }

  std::string Start(const StartRequest& request, Services& services) override;
  core::PickResult Click(Services& services) override;
  void Tick(std::uint64_t play_ms, Services& services) override;
  bool NeedsEveryTick() const override { return true; }
  void PointerTile(Services& services) override;
  void RefreshMoves(const core::CoreOptions& options) override { table_.RefreshMoves(options); }
  bool Free(int tile, const core::CoreOptions& options) const override;
  int MoodPicture(const Progress& progress, core::RandomGenerator& random) const override;
  Outcome Result(core::Host& host) const override;
  OpponentMarks opponent() const override { return opponent_; }
  std::optional<PlayersView> players(std::uint64_t play_ms) const override;
  int PointerPoints() const override;

  // A message from the other side, checked before it touches the board. Afterwards
  // table().game_ended tells whether the other side's pair ended the game.
  void Receive(const net::PeerMessage& message, Services& services);

 private:
  struct RemovedPair {
    int first = 0;
    int second = 0;
    core::Position first_at;
    core::Position second_at;
    bool local = false;  // removed by this side's player
  };
  void Send(const net::PeerMessage& message);
  void SendSelection();
  void SendBoard();
  void SwitchTurns(Services& services, std::uint64_t now_ms);
  // Takes a pair off the board for a player; true when it was there to take.
  bool TakePair(int first, int second, int player, bool local, Services& services);
  void ShuffleUntilMovable(Services& services);
  void ApplyBoard(const net::BoardMessage& message, Services& services);
  void ApplySelection(const net::SelectionMessage& message, Services& services);
  void ApplyRefusal(const net::RefusalMessage& message, Services& services);
  // The options a pair is taken with: no flight in the online kinds that play fast.
  core::CoreOptions PlayOptions(const Services& services) const;
  // The pair could be taken on this board by the free rule of either variation.
  bool Takeable(int first, int second) const;

  core::SolitaireGame table_;
  MatchSetup setup_;
  Match match_;
  std::array<std::string, 2> names_{"PLAYER 1", "PLAYER 2"};
  bool started_ = false;
  bool board_received_ = false;
  std::optional<net::BoardMessage> pending_board_;
  OpponentMarks opponent_;
  int hover_sent_ = -1;
  std::uint64_t play_ms_ = 0;
  std::vector<RemovedPair> removed_;
  int refused_messages_ = 0;
};

}  // namespace mizuto::games
