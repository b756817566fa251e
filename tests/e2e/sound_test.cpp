// The real program heard through SDL's disk audio driver, which writes what reaches the device
// to a file: the default theme's music plays at start, and a tile clicked on a silent board
// sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <thread>

#include "support/e2e_program.h"

namespace mizuto::testing {
namespace {

constexpr std::size_t kBytesPerSecond = 44100 * 4;

std::string WriteSettings(const ProgramSandbox& sandbox, const std::string& lines) {
  std::ofstream(sandbox.program_folder() / "Miz20.00.ini", std::ios::binary)
      << "[Mizuto]\r\nCurrentVersion=Mizuto Devozidu 20.00\r\nFirstLaunch=2\r\n"
      << lines;
  return (sandbox.root() / "audio.raw").string();
}

void UseDiskAudio(ProgramSandbox& sandbox) {
  sandbox.SetEnvironment("SDL_AUDIODRIVER", "disk");
  sandbox.SetEnvironment("SDL_DISKAUDIOFILE", (sandbox.root() / "audio.raw").string());
}

// The device's output once it holds at least `bytes`; empty when it never does.
std::string WaitForAudio(const std::filesystem::path& file, std::size_t bytes) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline) {
    std::string data = ReadFileText(file);
    if (data.size() >= bytes) return data;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return {};
}

double Rms(const std::string& data, std::size_t from, std::size_t to) {
  double sum = 0;
  std::size_t count = 0;
  for (std::size_t i = from & ~std::size_t{1}; i + 1 < std::min(to, data.size()); i += 2) {
    std::int16_t sample;
    std::memcpy(&sample, data.data() + i, 2);
    sum += static_cast<double>(sample) * sample;
    ++count;
  }
  return count ? std::sqrt(sum / static_cast<double>(count)) : 0;
}

// The first ivory pixel from the left on the middle row: the edge of the leftmost tile, which
// is free in every layout of ours.
std::optional<std::pair<int, int>> LeftmostTile(const ui::Picture& shot) {
  const int y = shot.height() / 2;
  for (int x = 0; x < shot.width(); ++x) {
    const ui::Colour c = shot.GetPixel(x, y);
    const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
    if (r > 220 && g > 210 && b > 170 && r - b < 70) return std::pair{x + 12, y};
  }
  return std::nullopt;
}

TEST(SoundTest, TheDefaultThemesMusicPlaysFromTheStart) {
  ProgramSandbox sandbox;
  UseDiskAudio(sandbox);
  const std::filesystem::path audio = WriteSettings(sandbox, "");
  RunningProgram program(sandbox);
  ASSERT_TRUE(program.WaitForWindow());
  const std::string data = WaitForAudio(audio, 3 * kBytesPerSecond);
  ASSERT_FALSE(data.empty()) << "the device received nothing";
  EXPECT_GT(Rms(data, kBytesPerSecond, 3 * kBytesPerSecond), 100.0) << "music is heard";
}

TEST(SoundTest, ATileClickedOnASilentBoardIsHeard) {
  ProgramSandbox sandbox;
  UseDiskAudio(sandbox);
  const std::filesystem::path audio = WriteSettings(sandbox, "StartDirectly=1\r\nPlayMusic=0\r\n");
  RunningProgram program(sandbox);
  const auto window = program.WaitForWindow();
  ASSERT_TRUE(window);
  std::optional<std::pair<int, int>> tile;
  const auto board = WaitForPicture(
      *window,
      [&](const ui::Picture& shot) {
        tile = LeftmostTile(shot);
        return tile.has_value();
      },
      sandbox.root() / "board.png");
  ASSERT_TRUE(board && tile) << "no tile on the board";
  const std::string before = WaitForAudio(audio, kBytesPerSecond / 2);
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(Rms(before, 0, before.size()), 0.0) << "silence before the click";

  ASSERT_TRUE(ClickInWindow(*window, tile->first, tile->second));
  // However late the click is handled on a loaded machine, its sound follows it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  double heard = 0;
  while (heard <= 100.0 && std::chrono::steady_clock::now() < deadline) {
    const std::string after = WaitForAudio(audio, before.size() + kBytesPerSecond / 4);
    for (std::size_t at = before.size(); at + kBytesPerSecond / 4 <= after.size();
         at += kBytesPerSecond / 4) {
      heard = std::max(heard, Rms(after, at, at + kBytesPerSecond / 4));
    }
    if (heard <= 100.0) std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  EXPECT_GT(heard, 100.0) << "the click is heard";
}

}  // namespace
}  // namespace mizuto::testing
