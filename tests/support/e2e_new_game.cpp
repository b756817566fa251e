/*
 * Drives the real program's menus by clicks at fixed window coordinates. PlayInAWindow appends a
 * setting that the program reads when it starts. ChooseFromNewGame clicks Play, New Game and an
 * entry in turn, waits after each click for a still screenshot where the expected area has
 * changed, and names the first step that failed.
 */
#include "support/e2e_new_game.h"

#include <fstream>

#include "support/picture_compare.h"
#include "support/picture_wait.h"

namespace mizuto::testing {

void PlayInAWindow(const ProgramSandbox& sandbox) {
  std::ofstream(sandbox.program_folder() / "Miz20.00.ini", std::ios::app) << "Windowed=1\r\n";
}

std::string ChooseFromNewGame(WindowId window, const ui::Picture& before, int entry_y,
                              const std::filesystem::path& folder) {
  if (!ClickInWindow(window, 20, 9)) return "no click on Play";
  const ui::Rect under_play{4, 22, 140, 60};
  const auto menu_open = WaitForStillPicture(
      window,
      [&](const ui::Picture& shot) { return ChangedShare(before, shot, under_play, 4) > 0.5; },
      kWholeWindow, folder / "menu.png");
  if (!menu_open) return "no drop-down under Play";
  if (!ClickInWindow(window, 30, 28)) return "no click on New Game";
  // An 80-pixel-wide box from x = 160, 14 pixels high and centred on the entry: for entry_y = 45
  // it spans y 38 to 52.
  const ui::Rect around_entry{160, entry_y - 7, 80, 14};
  const auto list = WaitForStillPicture(
      window,
      [&](const ui::Picture& shot) { return ChangedShare(*menu_open, shot, around_entry) > 0.3; },
      kWholeWindow, folder / "submenu.png");
  if (!list) return "the New Game list did not open";
  if (!ClickInWindow(window, 200, entry_y)) return "no click on the entry";
  return {};
}

}  // namespace mizuto::testing
