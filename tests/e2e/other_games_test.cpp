// Rivers and Memory started from the Play menu of the real program; a click on the board turns a
// tile (Memory) or selects one (Rivers), and the board shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "support/e2e_new_game.h"
#include "support/e2e_program.h"
#include "support/picture_compare.h"
#include "support/picture_wait.h"

namespace mizuto::testing {
namespace {

using Point = std::pair<int, int>;

// The middle of the board always holds a tile in Rivers and Memory.
Point MiddleOfTheBoard(const ui::Picture& /*shot*/) {
  return {360, 290};
}

// The mean colour of a square around a point: the ball of a Clicks tile outweighs the symbol
// on it, which alone can look alike on two kinds.
std::array<int, 3> MeanColour(const ui::Picture& shot, int x, int y, int half) {
  std::array<int, 3> sum{};
  for (int dy = -half; dy < half; ++dy) {
    for (int dx = -half; dx < half; ++dx) {
      const ui::Colour c = shot.GetPixel(x + dx, y + dy);
      sum[0] += (c >> 16) & 0xFF;
      sum[1] += (c >> 8) & 0xFF;
      sum[2] += c & 0xFF;
    }
  }
  for (int& v : sum) v /= 4 * half * half;
  return sum;
}

// Clicks: the first of two neighbours across that show the same kind, told by their mean
// colours. The wall's 18 x 12 cells fill x 80..634, y 115..475.
Point AGroupOfClicks(const ui::Picture& shot) {
  const auto centre = [](int c, int r) {
    return Point{80 + (2 * c + 1) * 554 / 36, 115 + (2 * r + 1) * 360 / 24};
  };
  Point best = centre(8, 6);
  int closest = 1 << 30;
  for (int r = 0; r < 12; ++r) {
    for (int c = 0; c + 1 < 18; ++c) {
      const auto [x, y] = centre(c, r);
      const auto [nx, ny] = centre(c + 1, r);
      const std::array<int, 3> a = MeanColour(shot, x, y, 8);
      const std::array<int, 3> b = MeanColour(shot, nx, ny, 8);
      const int distance = std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
      if (distance < closest) {
        closest = distance;
        best = {x, y};
      }
    }
  }
  return best;
}

int Saturation(ui::Colour c) {
  const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
  return std::max({r, g, b}) - std::min({r, g, b});
}

// Slider: the first tile on the marble plate (x 222..500, y 175..437), found by its wooden
// frame; the marble around it is grey.
Point ASliderTile(const ui::Picture& shot) {
  for (int y = 178; y < 434; y += 4) {
    for (int x = 225; x < 497; x += 4) {
      if (Saturation(shot.GetPixel(x, y)) > 60) return {x + 12, y + 12};
    }
  }
  return {360, 300};
}

// Kumika: the kinds of the 8 x 8 board told apart by the mean colours of the tiles (centres from
// x 184 and y 162, 42.4 and 40 pixels apart), and the tiles whose swap with the right neighbour
// makes a line of three, so that the board changes for good. Each is dragged there in turn (the
// drag selection is on by default) until one changes the board: two kinds of close colours can
// pass for one, and such a swap slides back.
std::vector<Point> KumikaSwaps(const ui::Picture& shot) {
  const auto centre = [](int column, int row) {
    return Point{184 + column * 424 / 10, 162 + row * 40};
  };
  std::array<std::array<int, 8>, 8> kinds{};  // [row from the top][column]
  std::vector<std::array<int, 3>> seen;
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      const auto [x, y] = centre(column, row);
      const std::array<int, 3> mean = MeanColour(shot, x, y, 8);
      int kind = -1;
      for (std::size_t k = 0; k < seen.size() && kind < 0; ++k) {
        const int d = std::abs(mean[0] - seen[k][0]) + std::abs(mean[1] - seen[k][1]) +
                      std::abs(mean[2] - seen[k][2]);
        if (d < 30) kind = static_cast<int>(k);
      }
      if (kind < 0) {
        kind = static_cast<int>(seen.size());
        seen.push_back(mean);
      }
      kinds[row][column] = kind;
    }
  }
  const auto makes_line = [](const std::array<std::array<int, 8>, 8>& k) {
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 8; ++column) {
        if (column + 2 < 8 && k[row][column] == k[row][column + 1] &&
            k[row][column] == k[row][column + 2]) {
          return true;
        }
        if (row + 2 < 8 && k[row][column] == k[row + 1][column] &&
            k[row][column] == k[row + 2][column]) {
          return true;
        }
      }
    }
    return false;
  };
  std::vector<Point> swaps;
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column + 1 < 8; ++column) {
      auto swapped = kinds;
      std::swap(swapped[row][column], swapped[row][column + 1]);
      if (makes_line(swapped)) swaps.push_back(centre(column, row));
    }
  }
  if (swaps.empty()) swaps.push_back(centre(3, 3));
  return swaps;
}

// The games where any one place will do.
template <Point (*place)(const ui::Picture&)>
std::vector<Point> Only(const ui::Picture& shot) {
  return {place(shot)};
}

struct GameEntry {
  const char* name;
  const char* variant;  // of the default difficulty
  int entry_y;          // in the New Game list: entries and separators 17 pixels each
  // Where a click changes the board, best first.
  std::vector<Point> (*targets)(const ui::Picture& dealt);
  int drag_dx = 0;  // a drag this far to the right in place of a click
};

class OtherGamesMenuTest : public ::testing::TestWithParam<GameEntry> {};

TEST_P(OtherGamesMenuTest, StartsFromThePlayMenuAndAClickChangesTheBoard) {
  const GameEntry& game = GetParam();
  ProgramSandbox sandbox;
  PlayInAWindow(sandbox);
  RunningProgram program(sandbox);
  const auto window = program.WaitForWindow();
  ASSERT_TRUE(window) << "the game window never appeared";
  const auto before = WaitUntilStill(*window, kWholeWindow, sandbox.root() / "before.png");
  ASSERT_TRUE(before);
  const std::string failed = ChooseFromNewGame(*window, *before, game.entry_y, sandbox.root());
  ASSERT_EQ(failed, "");

  const auto named = WaitForWindowNamed(std::string("Mizuto Devozidu 20.00 - ") + game.variant);
  EXPECT_TRUE(named) << "the title does not name " << game.variant;
  const ui::Rect board{60, 80, 600, 420};
  const auto dealt = WaitForStillPicture(
      *window, [&](const ui::Picture& shot) { return ChangedShare(*before, shot, board, 4) > 0.3; },
      board, sandbox.root() / "game.png");
  ASSERT_TRUE(dealt) << "no " << game.name << " board after choosing it";

  // Every place but the last is given up when the board rests unchanged after it.
  const std::vector<Point> targets = game.targets(*dealt);
  std::optional<ui::Picture> clicked;
  for (std::size_t i = 0; i < targets.size() && !clicked; ++i) {
    const auto [x, y] = targets[i];
    if (game.drag_dx != 0) {
      ASSERT_TRUE(DragInWindow(*window, x, y, x + game.drag_dx, y));
    } else {
      ASSERT_TRUE(ClickInWindow(*window, x, y));
    }
    const ui::Rect around_click{x - 40, y - 40, 80, 80};
    const auto changed = [&](const ui::Picture& shot) {
      return ChangedShare(*dealt, shot, around_click, 8) > 0.05;
    };
    const std::filesystem::path shot = sandbox.root() / "clicked.png";
    if (i + 1 == targets.size()) {
      clicked = WaitForStillPicture(*window, changed, board, shot);
    } else if (auto rest = WaitUntilStill(*window, board, shot); rest && changed(*rest)) {
      clicked = rest;
    }
  }
  EXPECT_TRUE(clicked) << "the tile under the pointer did not change in " << game.name;

  ASSERT_TRUE(RequestWindowClose(*window));  // ends the game
  ASSERT_TRUE(WaitForPicture(
      *window, [&](const ui::Picture& shot) { return ChangedShare(*dealt, shot, board, 4) > 0.3; },
      sandbox.root() / "ended.png"));
  ASSERT_TRUE(RequestWindowClose(*window));  // closes the program
  const auto status = program.WaitForExit();
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 0);
}

// "Last Game" 26, separator, three Solitaire entries, separator, "Rivers" 128, separator,
// "Memory" 162, separator, "Clicks" 196, separator, "Slider" 230, separator, "Hashira" 264,
// separator, "Kumika" 298.
INSTANTIATE_TEST_SUITE_P(
    Games, OtherGamesMenuTest,
    ::testing::Values(GameEntry{"Rivers", "Rivers (Hard)", 128, Only<MiddleOfTheBoard>},
                      GameEntry{"Memory", "Memory (Easy)", 162, Only<MiddleOfTheBoard>},
                      GameEntry{"Clicks", "Clicks (Normal)", 196, Only<AGroupOfClicks>},
                      GameEntry{"Slider", "Slider (Easy)", 230, Only<ASliderTile>},
                      GameEntry{"Kumika", "Kumika (Hard)", 298, KumikaSwaps, 42}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mizuto::testing
