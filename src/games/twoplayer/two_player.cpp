/*
 * Plays one shared Solitaire board for two players, taking turns at one machine or each on their
 * own side of a PeerLink. Local clicks go through the table's pair picking, are credited through
 * Match and, online, go out as selection messages. The peer's messages enter through Receive: only
 * the joining side accepts boards, the peer's pairs are taken while still free, and other pairs
 * are answered with a refusal so the sender puts its tiles back. Prepare comes before Start, and a
 * board arriving before Start is held until then. removed_ keeps each taken pair with its places,
 * for refusals and for shuffles that leave no move.
 */
#include "games/twoplayer/two_player.h"

#include <algorithm>
#include <variant>

#include "core/deal.h"
#include "core/free_rule.h"
#include "core/shuffle.h"
#include "games/twoplayer/peer_board.h"
#include "games/twoplayer/twoplayer_listing.h"

namespace mizuto::games {

namespace {

// Player indexes into Match. Online, this side is always 0 and the peer 1; offline, they are
// simply the two seats.
constexpr int kLocal = 0;
constexpr int kRemote = 1;

}  // namespace

std::unique_ptr<Game> MakeTwoPlayer() {
  return std::make_unique<TwoPlayerSolitaire>();
}

Capabilities TwoPlayerSolitaire::capabilities() const {
  // Back, Hint, Restart and Shuffle would take from one player what the other earned.
  Capabilities c;
  c.shows_moves = true;
  c.tiles_on_board = true;
  return c;
}

void TwoPlayerSolitaire::Prepare(const MatchSetup& setup) {
  setup_ = setup;
  // An unknown kind falls back to the first kind, so Match always has rules to play by.
  setup_.kind = IsMatchKind(setup.kind) ? setup.kind : kFirstMatchKind;
  if (online()) {
    // Online, the remote name stays blank until the peer's NameMessage arrives.
    names_ = {setup.local_name, " "};
  } else {
    names_ = setup.offline_names;
  }
  started_ = false;
  board_received_ = false;
  pending_board_.reset();
  opponent_ = {};
  // -1 differs from every tile number, so the next PointerTile always sends a hover.
  hover_sent_ = -1;
  removed_.clear();
  refused_messages_ = 0;
}

std::string TwoPlayerSolitaire::Start(const StartRequest& request, Services& services) {
  table_.mode = core::GameMode::kTwoPlayer;
  removed_.clear();
  // Play time restarts with each match, which is why Begin below reads its clock at 0.
  play_ms_ = 0;
  std::string status;
  // The joining side never deals. board_received_ stays false, so Click and Tick do nothing until
  // the host's board arrives through ApplyBoard.
  if (setup_.role != MatchRole::kJoin && request.layout != nullptr) {
    const core::DealReport report = core::DealBoard(
        *request.layout, table_.board, services.random, request.seed, /*winnable=*/true,
        core::StackRule{.allow_stacked_matching = false, .two_player = true});
    status = core::DealReportText(report, services.host);
    board_received_ = true;
  }
  // The host plays first; the joining side sees itself as player 2 until its turn comes.
  match_.Begin(setup_.kind, setup_.role == MatchRole::kJoin ? kRemote : kLocal, 0);
  started_ = true;
  if (online()) {
    Send(net::NameMessage{setup_.local_name});
    if (setup_.role == MatchRole::kHost) SendBoard();
    // A board that came before Start was only stored. It is applied now, after this side's name
    // has gone out.
    if (pending_board_) {
      const net::BoardMessage board = *pending_board_;
      pending_board_.reset();
      ApplyBoard(board, services);
    }
    return status;
  }
  if (!status.empty()) return status;
  return services.host.Translate("Two-Player Solitaire started.");
}

bool TwoPlayerSolitaire::Free(int tile, const core::CoreOptions& options) const {
  return core::Dispo(table_.board, tile, table_.mode, options.vertical_variation);
}

core::CoreOptions TwoPlayerSolitaire::PlayOptions(const Services& services) const {
  core::CoreOptions options = services.options;
  // Online with turns of 30 seconds, quick turns or none, a pair leaves at once: a flight
  // would still show a pair the other side may already be answering.
  if (match_.kind() >= 3 && match_.kind() <= 5) options.tile_animations = false;
  return options;
}

bool TwoPlayerSolitaire::Takeable(int first, int second) const {
  // A tile counts as free when either variation of the free rule frees it. That way a pair is
  // accepted whichever variation the sender plays with.
  const auto free = [this](int tile) {
    return core::Dispo(table_.board, tile, table_.mode, false) ||
           core::Dispo(table_.board, tile, table_.mode, true);
  };
  return core::TilesMatch(first, second) && table_.board.OnBoard(first) &&
         table_.board.OnBoard(second) && free(first) && free(second);
}

core::PickResult TwoPlayerSolitaire::Click(Services& services) {
  if (!board_received_ || table_.game_ended) return core::PickResult::kIgnored;
  // Tells ChoisitPai whether a pair may be taken now. This is always true offline and in the kind
  // without turns; otherwise it holds only while player 0 is in turn.
  const bool players_turn =
      !online() || !match_.rules().turn_based() || match_.current_player() == kLocal;
  const int first = table_.first_selected;
  const int second = table_.current_tile;
  // Read before ChoisitPai can remove the pair, because removed_ needs the places to put it back
  // later.
  const core::Position first_at = table_.board.OnBoard(first) ? table_.board.positions[first]
                                                              : core::Position{};
  const core::Position second_at = table_.board.OnBoard(second) ? table_.board.positions[second]
                                                                : core::Position{};
  const core::PickResult result =
      table_.ChoisitPai(PlayOptions(services), services.random, services.host, players_turn);
  if (result == core::PickResult::kIgnored) return result;
  if (result == core::PickResult::kRemoved || result == core::PickResult::kGameEnded) {
    // Offline, the pair goes to the seat in turn. Online, a click here is always this side's.
    const int scorer = online() ? kLocal : match_.current_player();
    match_.Credit(scorer, first);
    removed_.push_back({first, second, first_at, second_at, /*local=*/true});
    // The peer applies this through ApplySelection and may answer with a refusal.
    Send(net::SelectionMessage{first, second});
    if (match_.rules().turn_per_pair) SwitchTurns(services, play_ms_);
    services.host.RefreshSidePanel();
  } else {
    // A click that only changes the selection still goes out, so the peer can mark this side's
    // chosen tiles.
    SendSelection();
  }
  return result;
}

void TwoPlayerSolitaire::SwitchTurns(Services& services, std::uint64_t now_ms) {
  if (match_.SwitchTurns(now_ms)) services.host.ShowStatus(services.host.Translate("Player Switch !!"));
}

void TwoPlayerSolitaire::Tick(std::uint64_t play_ms, Services& services) {
  // Kept so that the pair handlers and Result, which get no clock, read the latest play time.
  play_ms_ = play_ms;
  table_.clock.elapsed_seconds = static_cast<std::uint32_t>(play_ms / 1000);
  if (!board_received_ || table_.game_ended) return;
  // The turn clock runs even when no move is left, so timed turns keep passing.
  if (match_.Tick(play_ms)) {
    services.host.ShowStatus(services.host.Translate("Player Switch !!"));
  }
  // A board with tiles but no move enters the no-moves state once. The flag keeps later ticks from
  // acting again until moves return.
  if (table_.board.tiles_left == 0 || table_.analysis.moves_left > 0) {
    table_.no_moves_state = false;
    return;
  }
  if (table_.no_moves_state) return;
  table_.no_moves_state = true;
  if (setup_.role == MatchRole::kJoin) {
    // The host shuffles and sends the new board.
    services.host.PlaySound(core::kSoundNoMoves);
  } else {
    ShuffleUntilMovable(services);
  }
  services.host.ShowStatus(services.host.Translate("NO MORE MOVES. BOARD NOW SHUFFLED."));
}

void TwoPlayerSolitaire::ShuffleUntilMovable(Services& services) {
  // Selections and the hint pair would point at tiles that are about to move.
  table_.first_selected = table_.second_selected = 0;
  table_.hint.ClearPair();
  const core::MoveCounter count_moves = [this, &services](const core::Board& board) {
    core::MoveAnalysis analysis;
    core::IsItFree(board, table_.mode, services.options.vertical_variation, analysis);
    return analysis.moves_left;
  };
  // A board without a move after the shuffle gets its last pair back, until one is found.
  while (table_.board.tiles_left > 0) {
    core::RandomShuffle(table_.board, services.random, /*keep_layers=*/false, count_moves);
    // Stops once a move exists. It also stops when no removed pair is left to put back, and then
    // the board may still have none. For example, 4 tiles with no move get their last pair back,
    // making 6, and are shuffled again.
    if (count_moves(table_.board) > 0 || removed_.empty()) break;
    const RemovedPair last = removed_.back();
    removed_.pop_back();
    // The last pair returns to the cells it was taken from, and tiles_left counts its two tiles
    // again.
    table_.board.Place(last.first, last.first_at);
    table_.board.Place(last.second, last.second_at);
    table_.board.tiles_left = static_cast<std::uint16_t>(table_.board.tiles_left + 2);
  }
  RefreshMoves(services.options);
  // Stays set only when no move remains even after every pair has been put back.
  table_.no_moves_state = table_.analysis.moves_left == 0;
  services.host.RebuildTiles();
  services.host.Redraw();
  // Only the host reaches here; the joining side takes this board through ApplyBoard.
  if (online()) SendBoard();
}

void TwoPlayerSolitaire::PointerTile(Services& /*services*/) {
  // A hover goes out only when the tile under the pointer changes.
  if (!online() || hover_sent_ == table_.current_tile) return;
  hover_sent_ = table_.current_tile;
  Send(net::HoverMessage{hover_sent_});
}

void TwoPlayerSolitaire::Receive(const net::PeerMessage& message, Services& services) {
  if (!online()) return;
  if (const auto* board = std::get_if<net::BoardMessage>(&message)) {
    // Only the host deals.
    if (setup_.role != MatchRole::kJoin) {
      // A board sent to the host breaks the rule that only the host deals, and is counted as
      // refused.
      ++refused_messages_;
    } else if (!started_) {
      // Before Start only the latest board is kept; a later one replaces it.
      pending_board_ = *board;
    } else {
      ApplyBoard(*board, services);
    }
  } else if (const auto* name = std::get_if<net::NameMessage>(&message)) {
    names_[kRemote] = name->name;
    services.host.RefreshSidePanel();
  } else if (const auto* hover = std::get_if<net::HoverMessage>(&message)) {
    opponent_.hover = hover->tile;
    services.host.Redraw();
  } else if (const auto* selection = std::get_if<net::SelectionMessage>(&message)) {
    // Before Start there is no match to apply them to, so selections and refusals are dropped.
    if (started_) ApplySelection(*selection, services);
  } else if (const auto* refusal = std::get_if<net::RefusalMessage>(&message)) {
    if (started_) ApplyRefusal(*refusal, services);
  }
}

void TwoPlayerSolitaire::ApplyBoard(const net::BoardMessage& message, Services& services) {
  std::optional<core::Board> board = BoardOfMessage(message);
  if (!board) {
    ++refused_messages_;
    return;
  }
  const bool first_board = !board_received_;
  table_.board = *board;
  table_.first_selected = table_.second_selected = 0;
  table_.hint.ClearPair();
  // Selections, hints, removed pairs and the opponent's marks belong to the old board. Because
  // removed_ is emptied, a later refusal of an older pair finds nothing to put back.
  table_.no_moves_state = false;
  removed_.clear();
  opponent_ = {};
  board_received_ = true;
  // The first board tells the joining side the host's kind. If it differs from the prepared kind,
  // the match restarts with it at the current play time. The host, player 1 here, goes first when
  // the kind has turns.
  if (first_board && match_.kind() != message.match_kind) {
    match_.Begin(message.match_kind, RulesOf(message.match_kind).turn_based() ? kRemote : kLocal,
                 play_ms_);
  }
  RefreshMoves(services.options);
  services.host.RebuildTiles();
  services.host.Redraw();
  services.host.RefreshSidePanel();
}

void TwoPlayerSolitaire::ApplySelection(const net::SelectionMessage& message,
                                        Services& services) {
  // The peer's marks show even when its pair is not taken.
  opponent_.first = message.first;
  opponent_.second = message.second;
  services.host.Redraw();
  // A half selection, or two tiles that don't match, only updates the marks.
  if (message.first == 0 || message.second == 0 || !core::TilesMatch(message.first, message.second)) {
    return;
  }
  // With a turn per pair, the peer may take only while player 1 is in turn here; the other kinds
  // let it take at any time.
  const bool in_turn = !match_.rules().turn_per_pair || match_.current_player() == kRemote;
  if (in_turn && Takeable(message.first, message.second)) {
    TakePair(message.first, message.second, kRemote, /*local=*/false, services);
    opponent_.first = opponent_.second = 0;
    return;
  }
  // Gone already (both removed the pair at once), or not the sender's to take: the sender
  // puts back what this board still holds.
  Send(net::RefusalMessage{message.first, message.second,
                           PlaceOf(table_.board.positions[message.first]),
                           PlaceOf(table_.board.positions[message.second])});
}

bool TwoPlayerSolitaire::TakePair(int first, int second, int player, bool local,
                                  Services& services) {
  // Read before RemoveTiles takes the tiles off, for removed_.
  const core::Position first_at = table_.board.positions[first];
  const core::Position second_at = table_.board.positions[second];
  // Our own half-made selection may hold a tile that is about to go.
  if (table_.first_selected == first || table_.first_selected == second) {
    table_.first_selected = 0;
    // The cleared selection goes to the peer as well, so its marks don't show a tile that is gone.
    SendSelection();
  }
  if (!table_.RemoveTiles(static_cast<core::TileNumber>(first),
                          static_cast<core::TileNumber>(second), PlayOptions(services),
                          services.random, services.host)) {
    return false;
  }
  // Credited by the first tile, as in Click; ApplyRefusal gives back by the same tile.
  match_.Credit(player, first);
  removed_.push_back({first, second, first_at, second_at, local});
  if (match_.rules().turn_per_pair) SwitchTurns(services, play_ms_);
  services.host.RebuildTiles();
  services.host.RefreshSidePanel();
  // A last pair taken by the peer ends the game here; Receive's callers read this flag.
  if (table_.board.tiles_left == 0) table_.game_ended = true;
  return true;
}

void TwoPlayerSolitaire::ApplyRefusal(const net::RefusalMessage& message, Services& services) {
  // Only a pair this side took, and that is still off its board, can be given back.
  const auto own = std::find_if(removed_.begin(), removed_.end(), [&](const RemovedPair& pair) {
    return pair.local && ((pair.first == message.first && pair.second == message.second) ||
                          (pair.first == message.second && pair.second == message.first));
  });
  core::Board& board = table_.board;
  // A place off the board needs no cell; a place on it needs an empty one.
  const auto cell_free = [&board](net::Place place) {
    return !place.OnBoard() || board.grid.at(place.x, place.y, place.z) == 0;
  };
  // Counted as refused when this side took no such pair, either tile is already back, a target
  // cell is taken, or both tiles would share one cell.
  if (own == removed_.end() || board.OnBoard(message.first) || board.OnBoard(message.second) ||
      !cell_free(message.first_place) || !cell_free(message.second_place) ||
      (message.first_place.OnBoard() && message.first_place == message.second_place)) {
    ++refused_messages_;
    return;
  }
  // Read before erase invalidates own. It is the tile Credit scored by, which may be the message's
  // second tile.
  const int scored_tile = own->first;
  removed_.erase(own);
  if (message.first_place.OnBoard()) board.Place(message.first, PositionOf(message.first_place));
  if (message.second_place.OnBoard()) {
    board.Place(message.second, PositionOf(message.second_place));
  }
  // Recounted rather than raised by 2, since a tile whose place is off the board stays off.
  int on_board = 0;
  for (int tile = 1; tile <= core::kMaxTiles; ++tile) on_board += board.OnBoard(tile) ? 1 : 0;
  board.tiles_left = static_cast<std::uint16_t>(on_board);
  // Only this side's score falls, because the peer never credited the refused pair.
  match_.TakeBack(kLocal, scored_tile);
  services.host.ShowStatus(services.host.Translate("Your move has been refused !"));
  services.host.RebuildTiles();
  services.host.Redraw();
  services.host.RefreshSidePanel();
}

void TwoPlayerSolitaire::Send(const net::PeerMessage& message) {
  // Offline, or without a link, messages go nowhere.
  if (online() && setup_.link != nullptr) setup_.link->Send(message);
}

void TwoPlayerSolitaire::SendSelection() {
  Send(net::SelectionMessage{table_.first_selected, table_.second_selected});
}

void TwoPlayerSolitaire::SendBoard() {
  Send(MessageOfBoard(table_.board, match_.kind()));
}

int TwoPlayerSolitaire::MoodPicture(const Progress& progress,
                                    core::RandomGenerator& /*random*/) const {
  return MoodByRatio(progress, 7, 3, 9);
}

Outcome TwoPlayerSolitaire::Result(core::Host& /*host*/) const {
  const MatchEnd end = match_.End(play_ms_);
  Outcome outcome;
  outcome.kind = OutcomeKind::kScore;
  outcome.value = end.scores;
  outcome.text = end.scores;
  // Equal results name no winner.
  outcome.match = Outcome::Match{end.winner < 0 ? std::string() : names_[end.winner], end.scores};
  return outcome;
}

std::optional<PlayersView> TwoPlayerSolitaire::players(std::uint64_t play_ms) const {
  PlayersView view;
  view.match_kind = match_.kind();
  view.names = names_;
  view.scores = {match_.score(0), match_.score(1)};
  view.thinking_seconds = {match_.ThinkingMs(0, play_ms) / 1000,
                           match_.ThinkingMs(1, play_ms) / 1000};
  view.current_player = match_.current_player();
  // The seconds already gone in the turn: with 12 seconds left, the phase is 30 - 12 = 18.
  view.phase = kTurnSeconds - match_.SecondsLeftInTurn();
  return view;
}

int TwoPlayerSolitaire::PointerPoints() const {
  // Tile points show only when pairs score them and player 0 is in turn.
  if (!match_.rules().tile_points || match_.current_player() != kLocal) return 0;
  return table_.board.OnBoard(table_.current_tile) ? TilePoints(table_.current_tile) : 0;
}

}  // namespace mizuto::games
