// Paging through the grid of layouts nine at a time: which entry each cell shows, where the
// page buttons lead and when they may be pressed.
#pragma once

#include <string>

namespace mizuto::ui {

inline constexpr int kGridCells = 9;

// "Page 2/3" from the index of an entry of the page, the word "Page" as translated.
std::string GridPageText(const std::string& page_word, int index, int count);

bool GridCanGoBack(int index);
bool GridCanGoForward(int index, int count);
// Nine back, never before the first entry.
int GridBack(int index);
// Nine on, never beyond the first entry of the last page.
int GridForward(int index, int count);

// The entry cell 1..9 shows on the page of index, or -1 when the cell is empty.
int GridCellEntry(int index, int count, int cell);

}  // namespace mizuto::ui
