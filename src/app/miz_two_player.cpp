// TMz: two-player Solitaire, its dialog, the boxes that wait for the other player and the
// routing of the connection's news to the game.
#include <variant>

#include "app/miz.h"
#include "core/deal.h"
#include "ui/message_box.h"

namespace mizuto::app {

using core::GameMode;
using games::MatchRole;
using net::LinkEvent;

namespace {

// A host that is not there yet is called again this often while the box waits.
constexpr std::uint32_t kJoinRetryMs = 2000;

bool InMatchMode(GameMode mode) {
  // Paused, focus-paused and game-over modes still count as a match, so network news keeps
  // reaching the game in those modes.
  return mode == GameMode::kTwoPlayer || mode == GameMode::kPaused ||
         mode == GameMode::kFocusPaused || mode == GameMode::kGameOver;
}

}  // namespace

bool TMz::ListenForPeers() {
  // listening_started_ is set even when Listen fails, so TwoPlayers does not retry on every call,
  // while NetworkActive keeps polling. Only kListening returns true.
  if (listening_started_ && network_.link().listening()) return true;
  std::string error;
  const net::ListenResult result = network_.link().Listen(network_port_, &error);
  listening_started_ = true;
  if (result == net::ListenResult::kPortInUse) {
    ShowStatus(Translate("Already running as server"));
  } else if (result == net::ListenResult::kFailed) {
    ShowStatus(Translate("Network error !") + " " + error);
  }
  return result == net::ListenResult::kListening;
}

void TMz::TwoPlayers() {
  if (!listening_started_) ListenForPeers();
  const int stored = settings_.game.two_player_type;
  const ui::TwoPlayChoice choice = [&] {
    CheckPause();
    // The dialog opens with the stored match kind and the last host typed in.
    ui::TwoPlayChoice chosen = dialogs_->ChooseTwoPlayerMatch(stored, player_->values().host);
    UnCheckPause();
    return chosen;
  }();
  if (choice.action == ui::TwoPlayAction::kCancel) {
    // The game in play goes on; with none, the start screen comes back.
    if (!core::InGame(game_mode_)) OpenStartScreen();
    return;
  }
  settings_.game.two_player_type = choice.kind;
  if (choice.action == ui::TwoPlayAction::kOffline) {
    // A match at this machine leaves any other player behind.
    network_.link().Disconnect();
    network_.Reset();
    StartTwoPlayers(MatchRole::kOffline);
    return;
  }
  HostOrJoin(choice);
}

void TMz::HostTwoPlayers() {
  // A stored kind that is not an online kind is replaced by the first online kind before hosting.
  if (!games::RulesOf(settings_.game.two_player_type).online) {
    settings_.game.two_player_type = games::kFirstOnlineMatchKind;
  }
  ListenForPeers();
  HostOrJoin({ui::TwoPlayAction::kHost, settings_.game.two_player_type, {}});
}

void TMz::JoinTwoPlayers(const std::string& address) {
  // The same online-kind rule applies to joining, and the address comes from the caller.
  if (!games::RulesOf(settings_.game.two_player_type).online) {
    settings_.game.two_player_type = games::kFirstOnlineMatchKind;
  }
  ListenForPeers();
  HostOrJoin({ui::TwoPlayAction::kJoin, settings_.game.two_player_type, address});
}

void TMz::HostOrJoin(const ui::TwoPlayChoice& choice) {
  // Any earlier link and network state is dropped first, so news from an old peer cannot reach the
  // new match.
  network_.link().Disconnect();
  network_.Reset();
  // The game in play ends here: the next one is the match.
  if (core::InGame(game_mode_) || game_mode_ == GameMode::kPaused) IM(GameMode::kNoGame);
  if (choice.action == ui::TwoPlayAction::kHost) {
    // A host needs a listening socket; if listening still fails, NetworkError ends the attempt.
    if (!network_.link().listening() && !ListenForPeers()) {
      NetworkError();
      return;
    }
    ShowWaitingBox(NetworkWait::kCaller, Translate("Waiting for your opponent to connect..."));
    return;
  }
  // The typed host is remembered for the next dialog and parsed with network_port_ as the default
  // port. retry_join_at_ is set to 0 so no earlier retry fires.
  player_->values().host = choice.host;
  join_address_ = net::ParseHostAddress(choice.host, network_port_);
  network_.link().Join(join_address_.host, join_address_.port);
  retry_join_at_ = 0;
  ShowWaitingBox(NetworkWait::kAnswer, Translate("Waiting for your opponent's answer..."));
}

void TMz::ShowWaitingBox(NetworkWait wait, const std::string& text) {
  // network_wait_ records what the box waits for; HandleLinkEvent and PollNetwork only act on
  // events that match it.
  network_wait_ = wait;
  waiting_text_ = text;
  ui::MessageBoxRequest request;
  request.text = text;
  request.kind = ui::MessageKind::kInformation;
  request.buttons = ui::Buttons(ui::MessageButton::kCancel);
  int screen_height = 0;
  host_.ScreenSize(&request.screen_width, &screen_height);
  request.application_title = kApplicationTitle;
  auto form = ui::CreateMessageBox(
      request, windows_->look(), [this](const std::string& english) { return Translate(english); });
  windows_->SetMP(std::move(form), ui::WindowKind::kExclusive, [this](ui::ModalResult result) {
    // The box ended by the connection itself reports nothing.
    if (result != ui::ModalResult::kCancel || network_wait_ == NetworkWait::kNone) return;
    network_wait_ = NetworkWait::kNone;
    waiting_text_.clear();
    network_.link().Disconnect();
    if (core::InGame(game_mode_) || InMatchMode(game_mode_)) {
      IM(GameMode::kNoGame);
    } else {
      OpenStartScreen();
    }
  });
  frames_.Request();
}

void TMz::EndWaitingBox() {
  if (network_wait_ == NetworkWait::kNone) return;
  network_wait_ = NetworkWait::kNone;
  waiting_text_.clear();
  // FSWEnd is called only when an exclusive window is open.
  if (windows_->exclusive()) windows_->FSWEnd();
  frames_.Request();
}

void TMz::StartTwoPlayers(MatchRole role) {
  games::TwoPlayerSolitaire& game = games_.two_player();
  games::MatchSetup setup;
  setup.kind = settings_.game.two_player_type;
  setup.role = role;
  setup.offline_names = {Translate("PLAYER 1"), Translate("PLAYER 2")};
  setup.local_name = player_->values().current_player1;
  setup.link = &network_;
  // The game is prepared before it becomes game_, and InitVar and the Solitaire layout follow, so
  // Start gets the layout cells and a fresh randomize counter.
  game.Prepare(setup);
  if (core::InGame(game_mode_)) RefreshSidePanel();
  game_ = &game;
  InitVar();
  PrepareSolitaireLayout(GameCaller::kNone);
  games::StartRequest request;
  request.layout = &layout_.cells;
  request.seed = core::DealSeed{0, false, RandomizeCounter()};
  games::Services services = GameServices();
  const std::string started = game.Start(request, services);
  tiles_stale_ = true;
  IM(GameMode::kTwoPlayer);
  board_view_.StartNewBoard();
  play_clock_.Start(Now());
  players_panel_shown_.reset();
  if (!started.empty()) ShowStatus(started);
  RefreshSidePanel();
  UpdateGameType();
  if (!table().no_moves_state) ShowStatus(Translate("New game started."));
  // A joiner whose board has not yet arrived waits in a kBoard box; ReceiveFromPeer closes it once
  // the board arrives.
  if (role == MatchRole::kJoin && !game.board_received()) {
    ShowWaitingBox(NetworkWait::kBoard, Translate("Receiving board description..."));
  }
}

bool TMz::NetworkActive() const {
  // Polling continues while listening, connected or while any box waits.
  return listening_started_ || network_.link().connected() || network_wait_ != NetworkWait::kNone;
}

void TMz::PollNetwork() {
  if (!NetworkActive()) return;
  for (const LinkEvent& event : network_.link().Poll()) HandleLinkEvent(event);
  // A retry is made only while waiting for an answer, with a nonzero retry_join_at_ that has been
  // reached; zero means no retry is due.
  if (network_wait_ == NetworkWait::kAnswer && retry_join_at_ != 0 && Now() >= retry_join_at_) {
    retry_join_at_ = 0;
    network_.link().Join(join_address_.host, join_address_.port);
  }
}

void TMz::HandleLinkEvent(const LinkEvent& event) {
  switch (event.kind) {
    case LinkEvent::Kind::kLookupFailed:
      ShowStatus(Translate("Server name unknown"));
      if (network_wait_ == NetworkWait::kAnswer) NetworkError();
      break;
    case LinkEvent::Kind::kSelfConnection:
      ShowStatus(Translate("You're trying to connect to yourself !"));
      if (network_wait_ == NetworkWait::kAnswer) NetworkError();
      break;
    case LinkEvent::Kind::kConnectFailed:
      if (event.refused) {
        // Nobody listens there yet: the box waits and the call is made again.
        ShowStatus(Translate("No server available"));
        // For example, a refusal at Now() 10000 sets the retry for 12000, and the box stays open.
        if (network_wait_ == NetworkWait::kAnswer) retry_join_at_ = Now() + kJoinRetryMs;
      } else {
        ShowStatus(Translate("Can't connect, error #") + std::to_string(event.error));
        if (network_wait_ == NetworkWait::kAnswer) NetworkError();
      }
      break;
    case LinkEvent::Kind::kConnected:
      ShowStatus(Translate("Connected"));
      // A connection nobody here asked for is dropped at once.
      if (network_wait_ != NetworkWait::kAnswer) {
        network_.link().Disconnect();
        break;
      }
      EndWaitingBox();
      StartTwoPlayers(MatchRole::kJoin);
      break;
    case LinkEvent::Kind::kAccepted:
      // An incoming call starts a match only when a hosting box is waiting for a caller.
      if (network_wait_ != NetworkWait::kCaller) {
        // Nobody here asked for an opponent.
        network_.link().Disconnect();
        ShowStatus(event.text + " " + Translate("is trying to call you..."));
        break;
      }
      ShowStatus(Translate("Connected with") + " " + event.text);
      EndWaitingBox();
      StartTwoPlayers(MatchRole::kHost);
      break;
    case LinkEvent::Kind::kTurnedAway:
      ShowStatus(event.text + " " + Translate("is trying to call you..."));
      break;
    case LinkEvent::Kind::kReceived:
      ReceiveFromPeer(event.text);
      break;
    case LinkEvent::Kind::kClosed:
      PeerGone(Translate("Disconnected"));
      break;
  }
}

void TMz::ReceiveFromPeer(const std::string& bytes) {
  games::TwoPlayerSolitaire& game = games_.two_player();
  // Bytes are ignored unless the match is online. The game's count of refused messages lets the
  // network decide whether the peer's data is unreadable.
  if (!game.online()) return;
  games::Services services = GameServices();
  for (const net::PeerMessage& message : network_.Read(bytes)) {
    game.Receive(message, services);
  }
  if (network_.Garbled(game.refused_messages())) {
    PeerGone(Translate("Your opponent sent what this game cannot read. Disconnected"));
    return;
  }
  if (network_wait_ == NetworkWait::kBoard && game.board_received()) EndWaitingBox();
  if (game_ == &game && InMatchMode(game_mode_) && game.table().game_ended &&
      game_mode_ != GameMode::kGameOver) {
    // A paused match is first run through PauseClick, and GameOver runs once, because the
    // kGameOver mode is excluded.
    if (game_mode_ == GameMode::kPaused) PauseClick();
    GameOver();
  }
}

void TMz::PeerGone(const std::string& status) {
  network_.link().Disconnect();
  ShowStatus(status);
  // While any box waits, the loss is handled as a network error. Otherwise only an online match
  // still in play goes further.
  if (network_wait_ != NetworkWait::kNone) {
    NetworkError();
    return;
  }
  games::TwoPlayerSolitaire& game = games_.two_player();
  if (game_ != &game || !game.online() || !InMatchMode(game_mode_) ||
      game_mode_ == GameMode::kGameOver) {
    return;
  }
  // With no tiles left on a received board, the match is ended and scored; otherwise play stops
  // and the status is shown again after Stop.
  if (game.table().board.tiles_left == 0 && game.board_received()) {
    game.table().game_ended = true;
    GameOver();
    return;
  }
  Stop();
  ShowStatus(status);
}

void TMz::NetworkError() {
  EndWaitingBox();
  network_.link().Disconnect();
  // The waiting box is closed and the link dropped before the warning; then the match or game
  // ends, or the start screen returns.
  Ask(core::MessageKind::kWarning, Translate("Network error !"), MessageButtons::kOk);
  if (InMatchMode(game_mode_) || core::InGame(game_mode_)) {
    IM(GameMode::kNoGame);
  } else {
    OpenStartScreen();
  }
}

void TMz::CloseNetwork() {
  // Nothing is done unless listening was started or a link is up; clearing listening_started_ lets
  // ListenForPeers start again.
  if (!listening_started_ && !network_.link().connected()) return;
  network_.link().Close();
  network_.Reset();
  listening_started_ = false;
}

std::optional<ui::TwoPlayerPanelLines> TMz::PlayersPanelLines() const {
  // While paused, the mode saved at pause is compared with the game's mode. No lines are returned
  // when the modes differ or the game gives no players view; index 0 is the first player.
  const GameMode mode = game_mode_ == GameMode::kPaused ? paused_mode_ : game_mode_;
  if (mode != game_->mode()) return std::nullopt;
  const std::uint64_t played = play_clock_.Elapsed(Now());
  const std::optional<games::PlayersView> view = game_->players(played);
  if (!view) return std::nullopt;
  ui::TwoPlayerPanelValues values;
  values.kind = view->match_kind;
  values.name1 = view->names[0];
  values.name2 = view->names[1];
  values.score1 = view->scores[0];
  values.score2 = view->scores[1];
  values.thinking_seconds1 = view->thinking_seconds[0];
  values.thinking_seconds2 = view->thinking_seconds[1];
  values.current_player = view->current_player;
  values.phase = view->phase;
  values.tick_ms = Now();
  return ui::MakeTwoPlayerPanelLines(values);
}

}  // namespace mizuto::app
