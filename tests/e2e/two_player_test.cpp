// Two real programs on this machine, each in its own folder: one started with --host, the
// other with --join 127.0.0.1, play the same board; a pair taken on one side leaves the other.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

#include "net/tcp_link.h"
#include "support/e2e_program.h"
#include "support/four_tiles_view.h"
#include "support/test_layouts.h"

namespace mizuto::testing {
namespace {

bool ShowsTiles(const ui::Picture& shot, std::initializer_list<int> columns, bool shown) {
  for (const int column : columns) {
    if (ShowsTileAt(shot, column) != shown) return false;
  }
  return true;
}

// A port nobody uses now, for both programs.
std::string FreePort() {
  net::TcpLink probe;
  probe.Listen(0, nullptr);
  const std::uint16_t port = probe.listening_port();
  probe.Close();
  return std::to_string(port);
}

// Plays Deathmatch on the four-tile layout, alone in its layout folder.
void PrepareSandbox(ProgramSandbox& sandbox, const std::string& port) {
  const auto layouts = sandbox.root() / "layouts";
  std::filesystem::create_directories(layouts);
  WriteFourFreeTilesLayout(layouts / "Four Corners.lay");
  std::ofstream(sandbox.program_folder() / "Miz20.00.ini", std::ios::app)
      << "pLayout=" << layouts.string() << "/\r\nBoardNumber=1\r\nTPGType=5\r\n";
  sandbox.SetEnvironment("MIZUTO_PORT", port);
}

TEST(TwoPlayerEndToEndTest, AHostAndAJoinerPlayTheSameBoard) {
  const std::string port = FreePort();
  ProgramSandbox host_sandbox;
  ProgramSandbox guest_sandbox;
  PrepareSandbox(host_sandbox, port);
  PrepareSandbox(guest_sandbox, port);

  RunningProgram host(host_sandbox, {"--host"});
  const auto host_window = host.WaitForWindow();
  ASSERT_TRUE(host_window);
  RunningProgram guest(guest_sandbox, {"--join", "127.0.0.1"});
  const auto guest_window = guest.WaitForWindow();
  ASSERT_TRUE(guest_window);

  const auto all_four = [](const ui::Picture& shot) {
    return ShowsTiles(shot, {kTileColumns[0], kTileColumns[1], kTileColumns[2], kTileColumns[3]},
                      true);
  };
  ASSERT_TRUE(RaiseWindow(*guest_window));
  const auto dealt = WaitForStillPicture(*guest_window, all_four, kBoardArea,
                                         guest_sandbox.root() / "guest_dealt.png");
  ASSERT_TRUE(dealt) << "the joining side never received the board";
  ASSERT_TRUE(RaiseWindow(*host_window));
  ASSERT_TRUE(WaitForStillPicture(*host_window, all_four, kBoardArea,
                                  host_sandbox.root() / "host_dealt.png"))
      << "the host never dealt";

  // Four of one kind: any two make a pair. The joining side takes the first two.
  ASSERT_TRUE(RaiseWindow(*guest_window));
  ASSERT_TRUE(ClickInWindow(*guest_window, kTileColumns[0], kTileRow));
  ASSERT_TRUE(WaitForStillPicture(
      *guest_window,
      [&](const ui::Picture& shot) {
        return ChangedShare(*dealt, shot, TileBox(kTileColumns[0])) > 0.1;
      },
      kBoardArea, guest_sandbox.root() / "guest_chosen.png"))
      << "the first click did not mark the tile";
  ASSERT_TRUE(ClickInWindow(*guest_window, kTileColumns[1], kTileRow));
  const auto pair_gone = [](const ui::Picture& shot) {
    return ShowsTiles(shot, {kTileColumns[0], kTileColumns[1]}, false) &&
           ShowsTiles(shot, {kTileColumns[2], kTileColumns[3]}, true);
  };
  ASSERT_TRUE(WaitForStillPicture(*guest_window, pair_gone, kBoardArea,
                                  guest_sandbox.root() / "guest_pair_gone.png"))
      << "the pair did not leave the joining side";
  ASSERT_TRUE(RaiseWindow(*host_window));
  EXPECT_TRUE(WaitForStillPicture(*host_window, pair_gone, kBoardArea,
                                  host_sandbox.root() / "host_pair_gone.png"))
      << "the host did not show the pair taken by the other side";

  // Each ends as a termination would end it.
  for (RunningProgram* program : {&guest, &host}) {
    ASSERT_EQ(kill(program->pid(), SIGTERM), 0);
    const auto status = program->WaitForExit();
    ASSERT_TRUE(status);
    EXPECT_EQ(*status, 0);
  }
  // The dialog's settings hold: the joining side keeps the host it called.
  EXPECT_NE(ReadFileText(guest_sandbox.config_folder() / "Hoshin" / "Mizuto.ini")
                .find("Host=127.0.0.1"),
            std::string::npos);
}

}  // namespace
}  // namespace mizuto::testing
