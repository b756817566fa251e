/*
 * Keeps a layout being edited in two forms that move together: the anchor cells that are written
 * to the file, and a numbered board that shows them. Anchor cells are 0-based (column, row) and
 * board positions are 1-based, so cell (c, r) on layer z is position (c + 1, r + 1, z). StartNew
 * or StartEdit rebuilds the board from the cells. After that, MoveGhost, Place, Remove and Move
 * change both forms step by step. The ghost is the lowest-numbered tile not yet placed. It stands
 * on the board but never among the anchors, so FileText and ValidPlace do not see it.
 */
#include "editor/layout_editor.h"

#include "core/free_rule.h"

namespace mizuto::editor {

namespace {

bool InPlayArea(int x, int y, int z) {
  return core::BoardGrid::InPlayArea(x, y, z);
}

}  // namespace

void LayoutEditor::StartNew(std::string comment) {
  cells_ = {};
  comment_ = std::move(comment);
  is_new_ = true;
  Rebuild();
}

void LayoutEditor::StartEdit(const core::LayoutCells& cells, std::string comment) {
  cells_ = cells;
  comment_ = std::move(comment);
  is_new_ = false;
  Rebuild();
}

// Numbers the anchors 1, 2, 3... in layer, row, column order. tile_count is always 144 and
// tiles_left is the count placed. The board was just cleared, so dropping ghost_place_ needs no
// grid change. ChooseGhost then picks placed_ + 1, or 0 once 144 are placed.
void LayoutEditor::Rebuild() {
  board_.Clear();
  placed_ = 0;
  // A layout holds at most 144 tiles; anchors beyond them (a damaged file) are left out.
  for (int z = 1; z <= core::kLayoutLayers; ++z) {
    for (int row = 0; row < core::kLayoutRows; ++row) {
      for (int column = 0; column < core::kLayoutColumns; ++column) {
        if (!cells_.Anchor(z, column, row)) continue;
        if (placed_ == kMostTiles) {
          cells_.SetAnchor(z, column, row, false);
          continue;
        }
        ++placed_;
        board_.Place(placed_, core::MakePosition(column + 1, row + 1, z));
      }
    }
  }
  board_.tile_count = kMostTiles;
  board_.tiles_left = static_cast<std::uint16_t>(placed_);
  ghost_place_.reset();
  ChooseGhost();
}

int LayoutEditor::free_tiles() const {
  // The ghost's grid cell is cleared in a copy, so the ghost never counts as free.
  core::Board placed = board_;
  if (ghost_place_) placed.grid.at(ghost_place_->x, ghost_place_->y, ghost_place_->z) = 0;
  return core::FreeTiles(placed.grid);
}

// A tile is two cells wide and high, so a tile at position (x, y) overlaps any anchor in cells x -
// 2..x and y - 2..y. For example, (5, 3) checks columns 3..5 and rows 1..3. Cells off the layout
// are skipped.
bool LayoutEditor::AnchoredNear(int x, int y, int z) const {
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const int column = x + dx - 1;
      const int row = y + dy - 1;
      if (column < 0 || column >= core::kLayoutColumns || row < 0 || row >= core::kLayoutRows) {
        continue;
      }
      if (cells_.Anchor(z, column, row)) return true;
    }
  }
  return false;
}

bool LayoutEditor::ValidPlace(int x, int y, int z) const {
  if (!InPlayArea(x, y, z)) return false;
  // The z - 1 test runs only above layer 1. The ghost is not an anchor, so it never blocks its own
  // next place.
  const bool rests = z == 1 || AnchoredNear(x, y, z - 1);
  return rests && !AnchoredNear(x, y, z);
}

void LayoutEditor::TakeGhostOff() {
  if (!ghost_place_) return;
  const core::Position p = *ghost_place_;
  // The cell is cleared only while it still holds the ghost's number. A cell that holds another
  // tile stays as it is.
  if (board_.grid.at(p.x, p.y, p.z) == ghost_) board_.grid.at(p.x, p.y, p.z) = 0;
  board_.positions[ghost_] = core::Position{};
  ghost_place_.reset();
}

// Each Place or Remove calls this again. Removing tile 3 makes 3 the next ghost.
void LayoutEditor::ChooseGhost() {
  ghost_ = 0;
  for (int tile = 1; tile <= kMostTiles; ++tile) {
    if (!board_.positions[tile].OnBoard()) {
      ghost_ = tile;
      return;
    }
  }
}

void LayoutEditor::MoveGhost(std::optional<core::Position> place) {
  // The old ghost is always taken off first. An invalid place or nullopt therefore leaves no ghost
  // on the board.
  TakeGhostOff();
  if (ghost_ == 0 || !place || !ValidPlace(place->x, place->y, place->z)) return;
  ghost_place_ = place;
  board_.Place(ghost_, *place);
}

bool LayoutEditor::Place() {
  if (ghost_ == 0 || !ghost_place_ || placed_ >= kMostTiles) return false;
  const core::Position p = *ghost_place_;
  // The 1-based position becomes the 0-based cell. The ghost's number stays in the grid and in
  // positions, so it becomes a placed tile with no renumbering.
  cells_.SetAnchor(p.z, p.x - 1, p.y - 1, true);
  ghost_place_.reset();  // the ghost's tile stays where it is, as a placed tile
  ++placed_;
  board_.tiles_left = static_cast<std::uint16_t>(placed_);
  ChooseGhost();
  return true;
}

bool LayoutEditor::Remove(int tile) {
  // The ghost goes first, before the check, so a tile's cell never still holds the ghost.
  TakeGhostOff();
  if (placed_ == 0 || !board_.OnBoard(tile)) return false;
  const core::Position p = board_.positions[tile];
  // Any anchor on the layer above within one cell rests on this tile. The top layer has nothing
  // above it.
  if (p.z < core::kLayoutLayers && AnchoredNear(p.x, p.y, p.z + 1)) return false;
  cells_.SetAnchor(p.z, p.x - 1, p.y - 1, false);
  board_.grid.at(p.x, p.y, p.z) = 0;
  board_.positions[tile] = core::Position{};
  --placed_;
  board_.tiles_left = static_cast<std::uint16_t>(placed_);
  ChooseGhost();
  return true;
}

bool LayoutEditor::Move(Edge edge) {
  // The ghost is taken off even when the move is then refused.
  TakeGhostOff();
  int dx = 0;
  int dy = 0;
  // The cells that must be empty: one column or row on the near side, two on the far side
  // (a tile is two cells wide and high).
  int first_column = 0, last_column = core::kLayoutColumns - 1;
  int first_row = 0, last_row = core::kLayoutRows - 1;
  switch (edge) {
    case Edge::kLeft:
      dx = -1;
      last_column = 0;
      break;
    case Edge::kRight:
      dx = 1;
      first_column = core::kLayoutColumns - 2;
      break;
    case Edge::kTop:
      dy = -1;
      last_row = 0;
      break;
    case Edge::kBottom:
      dy = 1;
      first_row = core::kLayoutRows - 2;
      break;
  }
  for (int z = 1; z <= core::kLayoutLayers; ++z) {
    for (int row = first_row; row <= last_row; ++row) {
      for (int column = first_column; column <= last_column; ++column) {
        if (cells_.Anchor(z, column, row)) return false;
      }
    }
  }
  // The shifted board keeps every tile's number rather than calling Rebuild. Only positions
  // change. The ghost is already off, and it comes back at the pointer's next MoveGhost.
  core::LayoutCells moved;
  for (int z = 1; z <= core::kLayoutLayers; ++z) {
    for (int row = 0; row < core::kLayoutRows; ++row) {
      for (int column = 0; column < core::kLayoutColumns; ++column) {
        if (cells_.Anchor(z, column, row)) moved.SetAnchor(z, column + dx, row + dy, true);
      }
    }
  }
  cells_ = moved;
  core::Board shifted;
  shifted.tile_count = board_.tile_count;
  shifted.tiles_left = board_.tiles_left;
  for (int tile = 1; tile <= kMostTiles; ++tile) {
    const core::Position p = board_.positions[tile];
    if (p.OnBoard()) shifted.Place(tile, core::MakePosition(p.x + dx, p.y + dy, p.z));
  }
  board_ = shifted;
  return true;
}

SaveCheck LayoutEditor::CheckSave() const {
  SaveCheck check;
  // For example, 142 tiles fail here, since 142 % 4 = 2. An empty layout passes this test but
  // fails playable, because it has no free tile.
  check.whole_groups = placed_ % 4 == 0;
  check.playable = free_tiles() > 1;
  return check;
}

std::string LayoutEditor::FileText() const {
  return core::WriteLayoutText(cells_, comment_);
}

std::optional<std::string> LayoutFileName(std::string_view typed) {
  // Only spaces are trimmed, at both ends. Tabs and other control characters are refused by the
  // loop below.
  std::string name(typed);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  while (!name.empty() && name.front() == ' ') name.erase(name.begin());
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  for (const char c : name) {
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32) return std::nullopt;
  }
  std::string lower = name;
  // Only ASCII letters are lowered, and only to test the suffix. "Level.LAY" is returned as typed,
  // and "level" becomes "level.lay".
  for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (lower.size() < 4 || lower.compare(lower.size() - 4, 4, ".lay") != 0) name += ".lay";
  // A typed ".lay" would name a file with nothing before the suffix.
  if (name == ".lay") return std::nullopt;
  return name;
}

}  // namespace mizuto::editor
