// Two-player Solitaire through the program: the dialog, offline turns and scores, and two
// programs playing each other over real sockets on loopback.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "games/twoplayer/peer_board.h"
#include "net/peer_messages.h"
#include "net/tcp_link.h"
#include "support/headless_app.h"
#include "support/test_layouts.h"

namespace mizuto::testing {
namespace {

using core::GameMode;

// Sixteen tiles far apart: every tile is free, so any order of pairs clears the board.
void WriteSixteenFreeTilesLayout(const std::filesystem::path& path) {
  // Drives two-player Solitaire in headless programs. Player wraps one started program that has
  // three small layouts written into its Layouts folder, a player name and a network port chosen
  // by the system, and it answers the two-player dialog with a scripted callback. Offline tests
  // play one program's turns and clock. Network tests host with one Player and join with another
  // on loopback, then advance both clocks with RunBoth until a condition holds. HostilePeerTest
  // replaces the joining program with a raw TcpLink that sends hand-made bytes, and the join tests
  // cover unknown, self-addressed and late hosts.
  core::LayoutCells cells;
  for (int column : {2, 8, 14, 20}) {
    // Four columns six apart times four rows four apart gives the sixteen anchors.
    for (int row : {2, 6, 10, 14}) cells.SetAnchor(1, column, row, true);
  }
  std::ofstream(path, std::ios::binary) << core::WriteLayoutText(cells, "Sixteen");
}

// One program with a layout of its own and a name.
struct Player {
  explicit Player(const std::string& name) {
    // The layouts have to be in the folder before Start.
    WriteFourFreeTilesLayout(app.program_folder() / "Layouts" / "Four Corners.lay");
    WriteSixteenFreeTilesLayout(app.program_folder() / "Layouts" / "Sixteen.lay");
    WriteTowerLayout(app.program_folder() / "Layouts" / "Tower.lay");
    app.Start();
    form().player().values().current_player1 = name;
    form().set_network_port(0);  // a port of the system's choice: tests never collide
  }
  app::TMz& form() { return app.form(); }
  games::TwoPlayerSolitaire& game() { return form().two_player(); }
  const core::Board& board() { return game().table().board; }
  void UseLayout(const std::string& name) {
    // Loads the named layout, then runs StopClick so the next game is started by the two-player
    // dialog on this layout.
    form().LoadLayoutClick(form().layouts().Find(name));
    form().RunCommand("StopClick");
  }
  // Opens the dialog and answers it as a player would.
  void Choose(const std::function<void(ui::TTwoPlay&)>& answer) {
    app.dialogs().on_two_play = answer;
    ASSERT_TRUE(form().RunCommand("TwoPlayerGame1Click"));
  }
  void ClickTile(int tile) {
    app.AdvanceMs(50);  // a frame places the tiles the pointer picks
    ClickTileNow(tile);
  }
  // Without a clock tick, so nothing arrives from the other side meanwhile.
  void ClickTileNow(int tile) {
    int x = 0;
    int y = 0;
    // FaceCentre fails when the tile has no place on the drawn board; otherwise it gives the
    // screen point that is clicked.
    ASSERT_TRUE(form().board_view().FaceCentre(tile, &x, &y)) << tile;
    app.Click(x, y);
  }
  // A pair of free matching tiles on the board; {0, 0} when there is none.
  std::pair<int, int> FreePair() {
    // Tile numbers are tried in ascending order, so the pair returned has the lowest free a and,
    // for it, the lowest free matching b.
    for (int a = 1; a <= core::kMaxTiles; ++a) {
      if (!game().Free(a, {})) continue;
      for (int b = a + 1; b <= core::kMaxTiles; ++b) {
        if (core::TilesMatch(a, b) && game().Free(b, {})) return {a, b};
      }
    }
    return {0, 0};
  }
  void TakePair(std::pair<int, int> pair) {
    ClickTile(pair.first);
    ClickTile(pair.second);
  }

  HeadlessApp app;
};

// Both programs run their loops until the condition holds; false when it never did.
bool RunBoth(Player& a, Player& b, const std::function<bool()>& done) {
  // At most 2000 turns of 50 ms of program time, about 100 seconds of game clock. The 1 ms sleep
  // gives the sockets real time to carry bytes between the two programs.
  for (int turn = 0; turn < 2000; ++turn) {
    if (done()) return true;
    a.app.AdvanceMs(50);
    b.app.AdvanceMs(50);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // One last check after the final turn, so a condition met by the last advance still counts.
  return done();
}

// One program runs its loop until it asks the player something.
bool RunUntilAsked(Player& p) {
  // Stops at the first message the program shows, or after 400 turns of 50 ms; the 5 ms sleep lets
  // the connection attempt go on in real time.
  for (int turn = 0; turn < 400 && p.app.dialogs().messages.empty(); ++turn) {
    p.app.AdvanceMs(50);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return !p.app.dialogs().messages.empty();
}

void ChooseOffline(Player& p, int kind) {
  p.Choose([kind](ui::TTwoPlay& dialog) { dialog.ChooseKind(kind); });
}

TEST(TwoPlayerOfflineTest, QuickTurnsSwitchAfterEveryPairAndTheFasterPlayerWins) {
  Player p("Ann");
  p.UseLayout("Four Corners");
  // Kept to show at the end that a two-player match adds no Hall of Fame time.
  const persist::HallTable hall_before = p.form().hall().Table(p.form().layout_key());
  ChooseOffline(p, 2);
  ASSERT_EQ(p.form().game_mode(), GameMode::kTwoPlayer);
  EXPECT_EQ(p.form().settings().game.two_player_type, 2);
  EXPECT_EQ(p.form().status().text(), "New game started.");
  EXPECT_EQ(p.game().match().current_player(), 0);
  p.app.AdvanceMs(20000);  // player 1 thinks for 20 seconds
  p.TakePair(p.FreePair());
  EXPECT_TRUE(p.game().table().animation.active) << "at one machine the pair flies off";
  EXPECT_EQ(p.game().match().current_player(), 1);
  EXPECT_EQ(p.form().status().text(), "Player Switch !!");
  p.app.AdvanceMs(3000);  // player 2 for 3
  p.TakePair(p.FreePair());
  // Two pairs clear this layout, so the match ends here and its result is shown once.
  ASSERT_EQ(p.app.dialogs().match_results.size(), 1u);
  // Equal pairs: the smaller thinking time wins.
  EXPECT_EQ(p.app.dialogs().match_results[0].winner, "PLAYER 2");
  // The scores open with player 1's thinking time: 20 seconds shows as 00:20.
  EXPECT_EQ(p.app.dialogs().match_results[0].scores.substr(0, 9), "(00:20 - ");
  EXPECT_EQ(p.form().game_mode(), GameMode::kNoGame);
  const persist::HallTable& hall_after = p.form().hall().Table(p.form().layout_key());
  for (std::size_t rank = 0; rank < hall_after.size(); ++rank) {
    EXPECT_EQ(hall_after[rank].Time, hall_before[rank].Time) << "no Hall of Fame entry";
  }
}

TEST(TwoPlayerOfflineTest, ThirtySecondTurnsPassWithTheClockAndTheScoreGoesToThePlayerInTurn) {
  Player p("Ann");
  p.UseLayout("Four Corners");
  ChooseOffline(p, 1);
  p.TakePair(p.FreePair());
  // In kind 1 the pair scores for player 0, and the turn stays with them until the clock passes 30
  // seconds; 30200 ms is just past that.
  EXPECT_EQ(p.game().match().score(0), 1);
  EXPECT_EQ(p.game().match().current_player(), 0) << "a pair does not end a timed turn";
  p.app.AdvanceMs(30200);
  EXPECT_EQ(p.game().match().current_player(), 1);
  p.TakePair(p.FreePair());
  ASSERT_EQ(p.app.dialogs().match_results.size(), 1u);
  EXPECT_EQ(p.app.dialogs().match_results[0].winner, "");
  // One pair each is a tie: an empty winner and "(1 - 1)".
  EXPECT_EQ(p.app.dialogs().match_results[0].scores, "(1 - 1)");
}

TEST(TwoPlayerOfflineTest, BackHintShuffleAndRestartAreNotOfferedAndNoMoveMeansAShuffle) {
  Player p("Ann");
  p.UseLayout("Tower");  // four tiles on one spot: never a move
  ChooseOffline(p, 1);
  const ui::CommandStates commands = p.form().EnabledCommands();
  EXPECT_FALSE(commands.back || commands.hint || commands.shuffle || commands.restart);
  EXPECT_FALSE(commands.save_game);
  // One 100 ms frame is enough for the program to find no move and shuffle; all four tiles stay on
  // the board.
  p.app.AdvanceMs(100);
  EXPECT_EQ(p.form().status().text(), "NO MORE MOVES. BOARD NOW SHUFFLED.");
  EXPECT_EQ(p.board().tiles_left, 4);
  EXPECT_EQ(p.form().game_mode(), GameMode::kTwoPlayer) << "the game goes on";
}

TEST(TwoPlayerOfflineTest, CancelKeepsTheGameInPlay) {
  Player p("Ann");
  p.form().RandomSolitaireGame1Click();
  // An answer that chooses nothing leaves the Solitaire game that was running in play.
  p.Choose([](ui::TTwoPlay&) {});
  EXPECT_EQ(p.form().game_mode(), GameMode::kSolitaire);
}

// Two programs on loopback: one hosts with the dialog, the other joins it.
class TwoPlayerNetworkTest : public ::testing::Test {
 protected:
  // Hosts on Sixteen with the given kind and reads the host's real listening port, since port 0
  // was asked for, then joins that port from the guest. Both run until the deal has reached the
  // guest and each side knows the other's name.
  void Connect(int kind) {
    host_.UseLayout("Sixteen");
    host_.Choose([kind](ui::TTwoPlay& dialog) {
      dialog.ChooseKind(kind);
      dialog.set_modal_result(ui::ModalResult::kYes);  // Host Game
    });
    // Hosting leaves the host waiting with this text before any peer connects.
    ASSERT_EQ(host_.form().waiting_for(), "Waiting for your opponent to connect...");
    const std::string address = "127.0.0.1:" + std::to_string(host_.form().listening_port());
    guest_.Choose([kind, address](ui::TTwoPlay& dialog) {
      dialog.ChooseKind(kind);
      dialog.host_edit().SetText(address);
      dialog.set_modal_result(ui::ModalResult::kOk);  // Join Game
    });
    ASSERT_TRUE(RunBoth(host_, guest_, [&] {
      return guest_.game().board_received() && guest_.game().remote_name() == "Hana" &&
             host_.game().remote_name() == "Gen";
    }));
    ASSERT_EQ(host_.form().game_mode(), GameMode::kTwoPlayer);
    ASSERT_EQ(guest_.form().game_mode(), GameMode::kTwoPlayer);
    EXPECT_EQ(guest_.form().waiting_for(), "");
    EXPECT_EQ(guest_.board(), host_.board()) << "the joining side plays the host's deal";
    EXPECT_EQ(guest_.game().match().kind(), kind);
    EXPECT_EQ(guest_.form().player().values().host, address) << "kept as the last host";
  }
  bool BoardsAgree() { return host_.board() == guest_.board(); }

  // Members are built in declaration order, so the host's program starts before the guest's.
  Player host_{"Hana"};
  Player guest_{"Gen"};
};

TEST_F(TwoPlayerNetworkTest, AQuickTurnsMatchIsPlayedToItsEndOnBothSides) {
  Connect(4);
  EXPECT_EQ(host_.game().match().current_player(), 0) << "the host plays first";
  EXPECT_EQ(guest_.game().match().current_player(), 1);
  // Out of turn, the joining side's clicks do nothing.
  guest_.ClickTile(guest_.FreePair().first);
  // 0 means no tile is selected.
  EXPECT_EQ(guest_.game().table().first_selected, 0);
  Player* mover = &host_;
  Player* other = &guest_;
  // The sides alternate: each pass makes one pair on the mover's side, waits until the other side
  // shows it, then swaps roles. Sixteen tiles take eight passes, four for each side.
  while (host_.board().tiles_left > 0) {
    const int left = mover->board().tiles_left;
    const auto pair = mover->FreePair();
    SCOPED_TRACE(::testing::Message() << "left " << left << (mover == &host_ ? " host" : " guest")
                                    << " first " << pair.first);
    mover->ClickTile(pair.first);
    ASSERT_EQ(mover->game().table().first_selected, pair.first);
    // The selection shows on the other side.
    ASSERT_TRUE(RunBoth(host_, guest_, [&] { return other->game().opponent().first == pair.first; }));
    mover->ClickTile(pair.second);
    EXPECT_FALSE(mover->game().table().animation.active) << "online, a pair leaves at once";
    // Each pair lowers the other side's count by two, and the two boards must then be equal in
    // full.
    ASSERT_TRUE(RunBoth(host_, guest_, [&] { return other->board().tiles_left == left - 2; }));
    ASSERT_TRUE(BoardsAgree());
    std::swap(mover, other);
  }
  ASSERT_TRUE(RunBoth(host_, guest_, [&] {
    return host_.app.dialogs().match_results.size() == 1 &&
           guest_.app.dialogs().match_results.size() == 1;
  }));
  EXPECT_EQ(host_.app.dialogs().match_results[0].scores.front(), '(');
  // Eight pairs split four and four, so each side scores 4.
  EXPECT_EQ(host_.game().match().score(0), 4);
  EXPECT_EQ(host_.game().match().score(1), 4);
  EXPECT_EQ(guest_.game().match().score(0), 4);
  EXPECT_EQ(host_.form().game_mode(), GameMode::kNoGame);
  EXPECT_FALSE(host_.form().online()) << "the match ends its connection";
}

TEST_F(TwoPlayerNetworkTest, ThePairRemovedOnBothSidesAtOnceStaysRemovedAndScoresNothing) {
  Connect(5);  // Deathmatch: both play at any time
  const auto pair = host_.FreePair();
  // One frame on each side places the tiles, so the clicks that follow need no clock tick and
  // neither side reads the other's move in between.
  host_.app.AdvanceMs(50);
  guest_.app.AdvanceMs(50);
  // Neither side hears of the other's pair before taking it.
  for (Player* side : {&host_, &guest_}) {
    side->ClickTileNow(pair.first);
    side->ClickTileNow(pair.second);
    // Each side first counts its own pair for itself.
    EXPECT_EQ(side->game().match().score(0), 1);
  }
  // Once the crossing messages arrive, each side takes its point back, but the tiles stay removed,
  // leaving 14 of 16.
  ASSERT_TRUE(RunBoth(host_, guest_, [&] {
    return host_.game().match().score(0) == 0 && guest_.game().match().score(0) == 0;
  }));
  EXPECT_EQ(host_.form().status().text(), "Your move has been refused !");
  EXPECT_EQ(guest_.form().status().text(), "Your move has been refused !");
  for (Player* side : {&host_, &guest_}) {
    EXPECT_FALSE(side->board().OnBoard(pair.first));
    EXPECT_FALSE(side->board().OnBoard(pair.second));
    EXPECT_EQ(side->board().tiles_left, 14);
  }
}

TEST_F(TwoPlayerNetworkTest, APeerThatLeavesMidGameStopsTheGame) {
  Connect(3);
  host_.TakePair(host_.FreePair());
  // The guest goes offline at once on its own side; the host only learns of it through the closed
  // connection while RunBoth runs.
  guest_.form().RunCommand("StopClick");
  EXPECT_FALSE(guest_.form().online());
  ASSERT_TRUE(RunBoth(host_, guest_, [&] { return host_.form().game_mode() == GameMode::kNoGame; }));
  EXPECT_EQ(host_.form().status().displayed(), "Disconnected");
}

TEST_F(TwoPlayerNetworkTest, HoverShowsTheOtherPlayersTileAndPointmatchScoresTheTilesPoints) {
  Connect(6);
  const auto pair = host_.FreePair();
  host_.ClickTile(pair.first);
  EXPECT_EQ(host_.game().PointerPoints(), games::TilePoints(pair.first)) << "shown by the pointer";
  ASSERT_TRUE(RunBoth(host_, guest_, [&] { return guest_.game().opponent().hover == pair.first; }));
  EXPECT_EQ(guest_.game().PointerPoints(), 0) << "not while the other player is in turn";
  host_.ClickTile(pair.second);
  EXPECT_EQ(host_.game().match().score(0), games::TilePoints(pair.first));
  ASSERT_TRUE(RunBoth(host_, guest_, [&] {
    return guest_.game().match().score(1) == games::TilePoints(pair.first);
  }));
}

TEST_F(TwoPlayerNetworkTest, AStillBoardDrawsNothingWhileNobodyMoves) {
  Connect(5);  // Deathmatch: no turn to count down, no name blinking
  // The condition is never true, so all 2000 turns run and the result is ignored.
  RunBoth(host_, guest_, [] { return false; });  // the fade-in and the status line settle
  const uint64_t before = host_.form().frames_drawn();
  for (int tick = 0; tick < 200; ++tick) {  // ten seconds with the connection open
    host_.app.AdvanceMs(50);
    guest_.app.AdvanceMs(50);
  }
  // No frame over the ten seconds means nothing asked for a redraw.
  EXPECT_EQ(host_.form().frames_drawn(), before);
  EXPECT_TRUE(host_.form().online());
}

// The other side is a raw connection driven by the test: whatever it sends is checked.
class HostilePeerTest : public ::testing::Test {
 protected:
  // The host is set up as in Connect with kind 5, but the other end is a raw TcpLink. SetUp waits
  // until the host is in two-player mode and the peer has received at least one board message's
  // worth of bytes.
  void SetUp() override {
    host_.UseLayout("Sixteen");
    host_.Choose([](ui::TTwoPlay& dialog) {
      dialog.ChooseKind(5);
      dialog.set_modal_result(ui::ModalResult::kYes);
    });
    peer_.Join("127.0.0.1", host_.form().listening_port());
    ASSERT_TRUE(Run([&] { return host_.form().game_mode() == GameMode::kTwoPlayer; }));
    ASSERT_TRUE(Run([&] { return received_.size() >= net::kBoardMessageBytes; }));
  }
  // After each 50 ms host advance, the raw peer's events are gathered: received text is appended
  // and a close is noted.
  bool Run(const std::function<bool()>& done) {
    for (int turn = 0; turn < 400; ++turn) {
      if (done()) return true;
      host_.app.AdvanceMs(50);
      for (const net::LinkEvent& event : peer_.Poll()) {
        if (event.kind == net::LinkEvent::Kind::kReceived) received_ += event.text;
        if (event.kind == net::LinkEvent::Kind::kClosed) closed_ = true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  void Send(const std::string& bytes) {
    peer_.Send(bytes);
    // All 400 turns run after each send, so the host has time to read and act on the bytes before
    // the next send.
    Run([] { return false; });
  }

  Player host_{"Hana"};
  net::TcpLink peer_;
  std::string received_;
  bool closed_ = false;
};

TEST_F(HostilePeerTest, MessagesThatBreakTheRulesLeaveTheBoardAsItWas) {
  const core::Board before = host_.board();
  const auto pair = host_.FreePair();
  // The lowest tile on the board that neither is pair.first nor matches it, or 0 when there is
  // none; a selection of the two is no pair.
  const auto blocked_or_far = [&] {
    // A pair that does not match: never taken.
    for (int t = 1; t <= 144; ++t) {
      if (host_.board().OnBoard(t) && !core::TilesMatch(t, pair.first) && t != pair.first) return t;
    }
    return 0;
  }();
  // A board message built from the host's own board, sent back as if the peer were dealing.
  net::BoardMessage stolen_deal = games::MessageOfBoard(host_.board(), 5);
  const std::string cases[] = {
      "CL-" + std::string("145146"),                                         // tiles outside 1..144
      "CL-" + std::string("0a1002"),                                         // digits that are not
      net::Encode(net::SelectionMessage{pair.first, blocked_or_far}),        // not a pair
      net::Encode(net::RefusalMessage{pair.first, pair.second, {}, {}}),     // not ours to refuse
      net::Encode(stolen_deal),                                              // only the host deals
      std::string("NAME-\x01\x02zzzzzz"),                                    // control bytes
  };
  for (const std::string& bytes : cases) Send(bytes);
  // After all six messages, the board, the peer's score and the peer's name must be as before; the
  // name stays a single space.
  EXPECT_EQ(host_.board(), before);
  EXPECT_EQ(host_.game().match().score(1), 0);
  EXPECT_EQ(host_.game().remote_name(), " ");
  EXPECT_EQ(host_.form().game_mode(), GameMode::kTwoPlayer) << "a few bad messages are forgiven";
  // A proper pair still counts.
  Send(net::Encode(net::SelectionMessage{pair.first, pair.second}));
  // score(1) is the peer's; the valid pair takes two tiles off the sixteen.
  EXPECT_EQ(host_.game().match().score(1), 1);
  EXPECT_EQ(host_.board().tiles_left, 14);
}

TEST_F(HostilePeerTest, APeerThatKeepsSendingGarbageIsSentAway) {
  // One byte more than the receive buffer holds.
  Send(std::string(net::kReceiveBufferBytes + 1, 'x'));
  ASSERT_TRUE(Run([&] { return closed_; }));
  EXPECT_EQ(host_.form().game_mode(), GameMode::kNoGame);
  EXPECT_EQ(host_.form().status().displayed(),
            "Your opponent sent what this game cannot read. Disconnected");
}

TEST_F(HostilePeerTest, ASecondCallerIsTurnedAway) {
  // A second raw link calls the same port while the first peer stays connected, and the host has
  // to close it.
  net::TcpLink second;
  second.Join("127.0.0.1", host_.form().listening_port());
  bool second_closed = false;
  ASSERT_TRUE(Run([&] {
    for (const net::LinkEvent& event : second.Poll()) {
      if (event.kind == net::LinkEvent::Kind::kClosed) second_closed = true;
    }
    return second_closed;
  }));
  // The call is shown in the status line, but the game and the first connection go on.
  EXPECT_EQ(host_.form().status().displayed(), "127.0.0.1 is trying to call you...");
  EXPECT_EQ(host_.form().game_mode(), GameMode::kTwoPlayer);
  EXPECT_TRUE(host_.form().online());
}

TEST(TwoPlayerJoinTest, AnUnknownHostAndOneThatIsNotThereAreSaidAsSuch) {
  Player p("Gen");
  p.Choose([](ui::TTwoPlay& dialog) {
    dialog.ChooseKind(3);
    dialog.host_edit().SetText("no such host!");  // not a host name: no lookup is needed
    dialog.set_modal_result(ui::ModalResult::kOk);
  });
  EXPECT_EQ(p.form().waiting_for(), "Waiting for your opponent's answer...");
  // The failed join has to end in a message box.
  ASSERT_TRUE(RunUntilAsked(p));
  ASSERT_EQ(p.app.dialogs().messages.size(), 1u);
  EXPECT_EQ(p.app.dialogs().messages[0], "Network error !");
  EXPECT_EQ(p.form().status().text(), "Server name unknown");
  EXPECT_EQ(p.form().waiting_for(), "");
  EXPECT_NE(p.form().welcome(), nullptr) << "back to the start screen";
}

TEST(TwoPlayerJoinTest, CallingThisProgramsOwnPortIsRefused) {
  Player p("Gen");
  p.Choose([&p](ui::TTwoPlay& dialog) {
    dialog.ChooseKind(4);
    // The program's own listening port, so the call would reach the program itself.
    dialog.host_edit().SetText("127.0.0.1:" + std::to_string(p.form().listening_port()));
    dialog.set_modal_result(ui::ModalResult::kOk);
  });
  ASSERT_TRUE(RunUntilAsked(p));
  ASSERT_EQ(p.app.dialogs().messages.size(), 1u);
  EXPECT_EQ(p.app.dialogs().messages[0], "Network error !");
  EXPECT_EQ(p.form().status().text(), "You're trying to connect to yourself !");
}

TEST(TwoPlayerJoinTest, TheWaitingBoxKeepsCallingAHostThatIsNotThereYetAndCancelEndsIt) {
  Player host("Hana");
  Player guest("Gen");
  // A port that was free a moment ago: nobody answers there until the host listens on it.
  net::TcpLink probe;
  // Listening on port 0 lets the system pick a free port; closing it again means nothing answers
  // there until the host listens on it.
  probe.Listen(0, nullptr);
  const std::uint16_t port = probe.listening_port();
  probe.Close();
  guest.Choose([port](ui::TTwoPlay& dialog) {
    dialog.ChooseKind(3);
    dialog.host_edit().SetText("127.0.0.1:" + std::to_string(port));
    dialog.set_modal_result(ui::ModalResult::kOk);
  });
  // The failed call only sets this status, with no message box, because the waiting box stays open
  // and calls again.
  ASSERT_TRUE(RunBoth(host, guest, [&] {
    return guest.form().status().text() == "No server available";
  }));
  EXPECT_EQ(guest.form().waiting_for(), "Waiting for your opponent's answer...");
  EXPECT_TRUE(guest.app.dialogs().messages.empty()) << "no error: the box waits";
  // The host comes late; the next call reaches it.
  host.form().set_network_port(port);
  host.UseLayout("Sixteen");
  host.Choose([](ui::TTwoPlay& dialog) {
    dialog.ChooseKind(3);
    dialog.set_modal_result(ui::ModalResult::kYes);
  });
  ASSERT_TRUE(RunBoth(host, guest, [&] { return guest.game().board_received(); }));
  EXPECT_EQ(guest.board(), host.board());

  // Cancel on a box that waits leaves no connection behind.
  host.form().RunCommand("StopClick");
  // Stopping the host ends the guest's game through the closed connection.
  ASSERT_TRUE(RunBoth(host, guest, [&] { return guest.form().game_mode() == GameMode::kNoGame; }));
  host.Choose([](ui::TTwoPlay& dialog) {
    dialog.ChooseKind(3);
    dialog.set_modal_result(ui::ModalResult::kYes);
  });
  ASSERT_EQ(host.form().waiting_for(), "Waiting for your opponent to connect...");
  ASSERT_TRUE(host.form().windows().exclusive());
  // Sets Cancel as the waiting box's result, then ends the surface's modal window with FSWEnd.
  host.form().windows().form()->set_modal_result(ui::ModalResult::kCancel);
  host.form().windows().FSWEnd();
  EXPECT_EQ(host.form().waiting_for(), "");
  EXPECT_NE(host.form().welcome(), nullptr);
}

}  // namespace
}  // namespace mizuto::testing
