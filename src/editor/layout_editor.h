// The layout editor's rules, apart from any window: where a tile may go, placing and removing
// tiles, moving the whole board, the save checks and the file a layout becomes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/board.h"
#include "core/layout_file.h"

namespace mizuto::editor {

inline constexpr int kMostTiles = 144;

enum class Edge { kLeft, kRight, kTop, kBottom };

// Why a layout cannot be saved yet; both may hold.
struct SaveCheck {
  bool whole_groups = true;  // the tiles make groups of four
  bool playable = true;      // more than one tile is free
  bool ok() const { return whole_groups && playable; }
};

class LayoutEditor {
 public:
  // An empty board under a new name; it has no file yet, so "Save" has nothing to write to.
  void StartNew(std::string comment);
  // The layout of a file, to be changed and saved again.
  void StartEdit(const core::LayoutCells& cells, std::string comment);

  bool is_new() const { return is_new_; }
  const core::LayoutCells& cells() const { return cells_; }
  // The placed tiles, numbered, with the ghost on it while it has a place.
  const core::Board& board() const { return board_; }
  const std::string& comment() const { return comment_; }
  void set_comment(std::string comment) { comment_ = std::move(comment); }

  int tiles_placed() const { return placed_; }
  int tiles_remaining() const { return kMostTiles - placed_; }
  // The tiles a player could take now (the ghost not counted).
  int free_tiles() const;
  // Tiles still wanted to complete a group of four.
  int needed() const { return (4 - placed_ % 4) % 4; }

  // The tile the next click places, and where it stands (nothing while the pointer is over no
  // valid place).
  int ghost() const { return ghost_; }
  const std::optional<core::Position>& ghost_place() const { return ghost_place_; }

  // A new tile may stand at (x 1..34, y 1..20, z 1..5): on layer 1 or resting on a tile
  // within one cell below, and overlapping no tile within one cell on its own layer.
  bool ValidPlace(int x, int y, int z) const;
  // The pointer moved: the ghost goes to place (when valid) or leaves the board.
  void MoveGhost(std::optional<core::Position> place);
  // Left click: the ghost becomes a tile. False when nothing was placed.
  bool Place();
  // Right click on a tile: it goes unless a tile rests on it. False when nothing was removed.
  bool Remove(int tile);
  // Shifts every tile one cell towards the edge, when the cells along that edge are empty.
  bool Move(Edge edge);

  // The checks of "Save", "Save as..." and "Try it".
  SaveCheck CheckSave() const;
  // The file's bytes (the ghost never in it).
  std::string FileText() const;

 private:
  void TakeGhostOff();
  void ChooseGhost();
  bool AnchoredNear(int x, int y, int z) const;
  void Rebuild();

  core::LayoutCells cells_;
  core::Board board_;
  std::string comment_;
  bool is_new_ = true;
  int placed_ = 0;
  int ghost_ = 1;
  std::optional<core::Position> ghost_place_;
};

// The file a typed name saves to, inside the layout folder: ".lay" added when missing (any
// case); nothing for an empty name, "." or "..", or a name with a path separator or a control
// character, which would leave the folder or make a file nobody can choose.
std::optional<std::string> LayoutFileName(std::string_view typed);

}  // namespace mizuto::editor
