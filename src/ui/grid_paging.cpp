// Grid paging arithmetic.
#include "ui/grid_paging.h"

#include <algorithm>

namespace mizuto::ui {

std::string GridPageText(const std::string& page_word, int index, int count) {
  // The page count is the entry count over nine plus one, as the dialog has always shown it.
  return page_word + " " + std::to_string(index / kGridCells + 1) + "/" +
         std::to_string(count / kGridCells + 1);
}

bool GridCanGoBack(int index) {
  return index >= kGridCells;
}

bool GridCanGoForward(int index, int count) {
  return count > 0 && index / kGridCells < (count - 1) / kGridCells;
}

int GridBack(int index) {
  return std::max(0, index - kGridCells);
}

int GridForward(int index, int count) {
  if (count <= 0) return 0;
  const int last_page_start = (count - 1) / kGridCells * kGridCells;
  return std::min(index + kGridCells, last_page_start);
}

int GridCellEntry(int index, int count, int cell) {
  if (cell < 1 || cell > kGridCells || index < 0) return -1;
  const int entry = index / kGridCells * kGridCells + cell - 1;
  return entry < count ? entry : -1;
}

}  // namespace mizuto::ui
