// A game saved while its own motion runs (Slider's sliding tile) is saved as the move ends, never
// half made: the motion needs the renderer, so this runs with a GL context under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>

#include "games/slider/slider_game.h"
#include "persist/saved_game_file.h"
#include "support/headless_app.h"
#include "support/offscreen_renderer.h"

namespace mizuto::testing {
namespace {

namespace fs = std::filesystem;
using games::slider::Cell;

// Counts the saved grid entries whose kind is not zero, the same test the board search below uses
// for an occupied cell.
int OccupiedCells(const core::SavedSlider& saved) {
  int count = 0;
  for (const int kind : saved.grid) count += kind != 0 ? 1 : 0;
  return count;
}

// The slide must still be running when the save command arrives, so the test can only pass if
// saving first finishes the move.
TEST(SaveDuringMotionTest, ASliderTileOnItsWayIsSavedWhereItArrives) {
  OffscreenRenderer window(1024, 768);
  ASSERT_TRUE(window.Ok()) << window.Error();
  HeadlessApp app;
  app.host().set_painter(&window.painter());
  app.Start();
  app::TMz& form = app.form();
  ASSERT_TRUE(form.settings().flags[persist::MenuFlag::kAnimateSlider]);
  ASSERT_TRUE(form.RunCommand("Slider1Click"));
  const auto& slider = static_cast<const games::Slider&>(form.game());
  app.AdvanceMs(50);

  // A tile far from its target: the slide takes several frames.
  std::optional<std::pair<Cell, Cell>> move;
  // Finds the first occupied cell, in a, b order from 1 to 9, that has an empty corner more than
  // four path steps away. The break leaves the corner loop, and the !move conditions stop both
  // outer loops once a pair is found.
  for (int a = 1; a <= 9 && !move; ++a) {
    for (int b = 1; b <= 9 && !move; ++b) {
      if (slider.board().at({a, b}) == 0) continue;
      for (const Cell target : {Cell{1, 1}, Cell{9, 9}, Cell{1, 9}, Cell{9, 1}}) {
        if (slider.board().at(target) == 0 &&
            games::slider::FindPath(slider.board(), {a, b}, target).size() > 4) {
          move = std::pair{Cell{a, b}, target};
          break;
        }
      }
    }
  }
  ASSERT_TRUE(move);
  // This is the tile count before the move. A save that lost the tile in flight would leave one
  // fewer.
  const int occupied = games::slider::Occupied(slider.board());
  // Clicks the tile and then its target at their on-screen cell centres. The second click starts
  // the slide.
  for (const Cell cell : {move->first, move->second}) {
    int x = 0;
    int y = 0;
    ASSERT_TRUE(form.board_view().CellCentre(*form.game().grid_look(), {cell.a, cell.b}, &x, &y));
    app.Click(x, y);
  }
  ASSERT_TRUE(form.game().Moving()) << "the tile is on its way";

  const fs::path file = app.program_folder() / "Savegame" / "Slider - Moving.miz";
  // The queued path answers the file dialog that SaveGameClick opens.
  app.dialogs().files.push_back(file.string());
  ASSERT_TRUE(form.RunCommand("SaveGameClick"));
  EXPECT_FALSE(form.game().Moving()) << "the move ended before the save";

  std::ifstream in(file, std::ios::binary);
  // Reads the whole file as raw bytes, so ReadSavedGame parses exactly what was written.
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  const persist::SavedGameRead read = persist::ReadSavedGame(bytes);
  ASSERT_TRUE(read.game) << read.error;
  core::SavedGame now;
  form.game().SaveState(now);
  // The state written to the file must match a fresh SaveState of the game once the move has
  // ended.
  EXPECT_EQ(read.game->slider, now.slider) << "the file holds the game as it stands";
  // A tile dropped mid-slide, at neither its start nor its target, would leave the count at
  // occupied - 1.
  EXPECT_NE(OccupiedCells(read.game->slider), occupied - 1) << "the moving tile is in the file";
}

}  // namespace
}  // namespace mizuto::testing
