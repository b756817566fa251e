// How Hall of Fame entries read in the window's columns and in the side panel.
#pragma once

#include <string>

#include "persist/hall_table.h"

namespace mizuto::ui {

// The window's Time column: MM:SS for time tables, else the score (Slider whole, Hashira × 100).
std::string HallTimeText(int key, const persist::THighScore& entry);
// The window's Malus column: MM:SS for time tables, the level or Kumika's malus unless 0, and
// nothing for Clicks and Slider.
std::string HallMalusText(int key, const persist::THighScore& entry);
// The panel's value: MM:SS, or the score with spaces in front so the numbers line up.
std::string HallPanelValue(int key, const persist::THighScore& entry);

// Column headings in English, for the translation lookup: "Time" or "Score", "Malus" or
// "Level".
const char* HallTimeHeading(int key);
const char* HallMalusHeading(int key);
// Hashira's level column is right-aligned.
bool HallMalusRightAligned(int key);

}  // namespace mizuto::ui
