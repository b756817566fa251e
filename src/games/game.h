// One interface for every game: the program asks the game in play instead of testing which
// game runs.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/deal.h"
#include "core/game_mode.h"
#include "core/host.h"
#include "core/random.h"
#include "core/saved_game.h"
#include "core/solitaire.h"
#include "core/tiles.h"
#include "games/grid_geometry.h"

namespace mizuto::games {

// One variant of a game: its Hall of Fame table and caption, and the stored difficulty that
// selects it.
struct Variant {
  int layout_key = 0;
  const char* caption = "";  // English: "Rivers (Easy)"
  int difficulty = 0;
};

// What the program around a game offers while it runs.
struct Capabilities {
  bool back = false;
  bool back_needs_move = false;  // Back only once a move can be taken back
  bool hint = false;
  bool shuffle = false;
  bool restart = false;
  bool save = false;
  bool quicksave = false;       // saved by Exit when "Enable automatic Quicksave" is on
  bool timed = false;           // the clock runs; the result is elapsed plus penalty seconds
  bool shows_moves = false;     // the status bar's moves-left count
  bool no_moves_state = false;  // "SORRY, NO MORE MOVES !!" while tiles remain and none can go
  bool tiles_on_board = false;  // stacked Mahjong tiles: pointer highlight and Cool Mouse
  bool current_tile_preview = false;  // "Show Current Tile" on the side panel
  bool follows_pointer = true;        // "Follow Me" turns the board after the pointer
  bool shows_tiles = true;            // the status bar's tiles-left count
  bool plays_layouts = false;         // dealt on the Layout menu's layouts (Solitaire)
};

// Solitaire's commands, for the games that take pairs off a board as it does.
inline constexpr Capabilities kPairGameCapabilities{.back = true,
                                                    .hint = true,
                                                    .shuffle = true,
                                                    .restart = true,
                                                    .save = true,
                                                    .quicksave = true,
                                                    .timed = true,
                                                    .shows_moves = true,
                                                    .no_moves_state = true,
                                                    .tiles_on_board = true};

// How the tiles of the board are drawn.
struct FaceLook {
  bool face_down = false;       // every tile shows its back, but the selected ones
  bool free_rule_look = false;  // "Hide Impossible Moves" blanks the tiles that are not free
};

// The figures the side panel's mood picture is chosen from.
struct Progress {
  int moves_left = 0;
  int tiles_left = 0;
  int tile_count = 0;
  std::uint64_t seconds = 0;
};

// The player's settings a game reads of its own, under the keys the settings file keeps them
// with ("AnimateClicks", "SpeedFall"): the program around the games knows none of them.
class GameSettings {
 public:
  virtual ~GameSettings() = default;
  // A checked menu setting; false for a key the settings do not keep.
  virtual bool Checked(std::string_view key) const = 0;
  // A number setting; fallback for a key the settings do not keep.
  virtual double Number(std::string_view key, double fallback) const = 0;
};

// What a game uses while it runs.
struct Services {
  core::Host& host;
  core::RandomGenerator& random;
  const core::CoreOptions& options;
  const GameSettings& settings;
  std::uint64_t randomize_counter = 0;  // a clock reading, to seed deals that are not numbered
  bool animate = false;                 // frames are drawn and animations are on
  bool small_set_has_joker = true;      // the small tile set has a picture of its own for it
  bool view_3d = false;
};

// What starts a game: a variant of the fixed games, or Solitaire's layout and seed.
struct StartRequest {
  const Variant* variant = nullptr;
  const core::LayoutCells* layout = nullptr;
  core::DealSeed seed{};
  bool winnable = true;
  core::StackRule rule{};
};

// How a finished game is told: a time, a score, or a board cleared to the last tile.
enum class OutcomeKind { kTime, kScore, kCleared };

// The end of a finished game, as the game-over dialog and the Hall of Fame take it.
struct Outcome {
  OutcomeKind kind = OutcomeKind::kTime;
  std::string text;   // the final line: "Your final time is 01:05"
  std::string value;  // what the dialog shows: "01:05", or the score
  // What the game's Hall of Fame table ranks: seconds, tiles left or points; the penalty
  // seconds or points; and the level of a table that keeps one.
  std::int64_t hall_result = 0;
  std::int64_t hall_malus = 0;
  std::int32_t hall_level = 0;
  // A match between two players enters no Hall of Fame: it names its winner (empty for a
  // draw) and both results.
  struct Match {
    std::string winner;
    std::string results;
  };
  std::optional<Match> match{};
};

// What the other player of a network game shows on our board: the two tiles selected and the
// one under the pointer (0: none).
struct OpponentMarks {
  int first = 0;
  int second = 0;
  int hover = 0;
};

// The side panel's lines of a game between two players.
struct PlayersView {
  int match_kind = 1;
  std::array<std::string, 2> names;
  std::array<int, 2> scores{};
  std::array<std::uint64_t, 2> thinking_seconds{};
  int current_player = 0;
  int phase = 0;  // seconds of the running 30-second turn
};

// The clock's end check of the games whose end is a question to the player.
enum class EndCheck { kPlaying, kCleared, kNoMoreMoves };

struct GridCell {
  int column = 0;
  int row = 0;
  friend bool operator==(const GridCell&, const GridCell&) = default;
};

// What a grid game shows: the kind in each cell (0 empty), columns from the left and rows
// from the top, both from 1.
struct GridLook {
  static constexpr int kMaxCells = 216;
  // Where its cells and pieces stand in the scene; null for a game without a grid.
  const GridGeometry* geometry = nullptr;
  int columns = 0;
  int rows = 0;
  std::array<std::uint8_t, kMaxCells> kinds{};
  GridCell selected{};       // {0, 0}: none
  bool picks_pairs = false;  // the pointer designates two neighbouring cells, not one
  // Pieces that stand anywhere rather than in cells (a falling column, a sliding swap), at
  // (column, row) in grid units, fractions between cells; drawn in place of the cells' kinds.
  struct Piece {
    float x = 0.0f;
    float y = 0.0f;
    int kind = 0;  // as in the cells: 0 none
    bool hidden = false;
  };
  static constexpr int kMaxPieces = 84;
  std::array<Piece, kMaxPieces> pieces{};
  int piece_count = 0;
  std::uint8_t at(int column, int row) const { return kinds[(column - 1) * rows + (row - 1)]; }
  std::uint8_t& at(int column, int row) { return kinds[(column - 1) * rows + (row - 1)]; }
};

// A text or number a game shows beside its board: at 0.8 of the board area's width, dy pixels
// below the middle of its height.
struct BoardText {
  enum class Kind { kLabel, kNumber, kPieces };
  Kind kind = Kind::kLabel;
  int dy = 0;
  std::string label;
  std::uint32_t colour = 0xFFFFFFFF;
  int number = 0;
  int size = 0;                 // digit height
  std::array<int, 3> pieces{};  // kinds as the game stores them, 0-based
};

enum class ArrowKey { kLeft, kRight, kUp, kDown };

class Game {
 public:
  virtual ~Game() = default;

  virtual core::GameMode mode() const = 0;
  virtual std::span<const Variant> variants() const = 0;
  virtual Capabilities capabilities() const = 0;
  // A status text when the small tile set changed during play would change how it plays (a
  // picture missing from the new set); empty otherwise.
  virtual std::string SmallSetNotice(const Services& /*services*/) const { return {}; }
  virtual FaceLook face_look() const { return {}; }

  // The tile table the Mahjong-tile games share: board, selection, history, clock.
  virtual core::SolitaireGame& table() = 0;
  const core::SolitaireGame& table() const { return const_cast<Game*>(this)->table(); }

  // Deals a new game; returns the status text that announces it (empty: the caller's own).
  virtual std::string Start(const StartRequest& request, Services& services) = 0;
  // A left click on the board; table().current_tile is the tile under the pointer (0: none).
  virtual core::PickResult Click(Services& services) = 0;
  virtual void Back(Services& /*services*/) {}
  virtual void Hint(Services& /*services*/) {}
  virtual void Shuffle(Services& /*services*/) {}
  virtual void Restart(Services& /*services*/) {}
  // Counts the moves left for the status bar.
  virtual void RefreshMoves(const core::CoreOptions& /*options*/) {}
  // The clock's check: enters or leaves the no-more-moves state.
  virtual void CheckNoMoreMoves(core::Host& /*host*/) {}
  // The tile may be taken now (the pointer's highlight and hand follow it).
  virtual bool Free(int tile, const core::CoreOptions& /*options*/) const {
    return table().board.OnBoard(tile);
  }
  // One drawn frame; true while the game moves by itself (a slide, a fall).
  virtual bool Frame(float /*frame_factor*/, Services& /*services*/) { return false; }
  // The game moves by itself: clicks wait, and every frame is drawn.
  virtual bool Moving() const { return false; }
  // Ends at once what moves by itself, as its last frame would: a save never holds a half-made
  // move.
  virtual void Settle(Services& /*services*/) {}
  // The face tile shows when turned up.
  virtual core::TileFace FaceOf(int tile) const { return core::FaceOfTile(tile); }
  // Index of the side panel's mood picture.
  virtual int MoodPicture(const Progress& progress, core::RandomGenerator& random) const = 0;
  // The finished game's result; by default the time, elapsed plus penalty seconds.
  virtual Outcome Result(core::Host& host) const;
  // Asked at every clock tick.
  virtual EndCheck CheckEnd() { return EndCheck::kPlaying; }
  // Every clock tick while the game is in play; play_ms counts the time played, without pauses.
  virtual void Tick(std::uint64_t /*play_ms*/, Services& /*services*/) {}
  // Tick does something at every beat: the clock may not rest while the game is in play.
  virtual bool NeedsEveryTick() const { return false; }
  // The tile under the pointer changed (table().current_tile holds it).
  virtual void PointerTile(Services& /*services*/) {}
  // The other player's marks, in a network game.
  virtual OpponentMarks opponent() const { return {}; }
  // Two players' names and results for the side panel; none for a game of one player.
  virtual std::optional<PlayersView> players(std::uint64_t /*play_ms*/) const {
    return std::nullopt;
  }
  // Points drawn beside the pointer over a tile (0: none).
  virtual int PointerPoints() const { return 0; }

  // Back would take a move back now.
  virtual bool CanGoBack() const {
    return table().board.tiles_left != 0 && table().board.tiles_left != table().board.tile_count;
  }
  // The texts and numbers beside the board; show_next: "Show Next Tiles".
  virtual void Texts(std::vector<BoardText>& /*out*/, bool /*show_next*/) const {}

  // An arrow key; true when the game plays with it.
  virtual bool KeyDown(ArrowKey /*key*/, Services& /*services*/) { return false; }
  virtual void KeyUp(Services& /*services*/) {}

  // Grid games: what the board shows (null for the games on Mahjong tiles), and a left click
  // on a cell.
  virtual const GridLook* grid_look() const { return nullptr; }

  // Saved games, for the games whose capabilities say `save`: the kind of game line it writes
  // (none for a game that is not saved), and what the file holds of this game.
  virtual std::optional<core::SavedKind> saved_kind() const { return std::nullopt; }
  virtual void SaveState(core::SavedGame& /*out*/) const {}
  // After Start with the saved difficulty, the saved state replaces the dealt one. The file's
  // reader has checked every count and range, so this cannot fail.
  virtual void RestoreState(const core::SavedGame& /*saved*/, Services& /*services*/) {}
  // The variant a saved game of this game plays; null: the stored difficulty's.
  virtual const Variant* VariantOfSave(const core::SavedGame& /*saved*/) const { return nullptr; }
  virtual core::PickResult ClickCell(GridCell /*cell*/, Services& /*services*/) {
    return core::PickResult::kIgnored;
  }
  // The left button pressed on a cell, and the pointer moved over a cell with it held (drag
  // selection).
  virtual void PressCell(GridCell /*cell*/, Services& /*services*/) {}
  virtual void DragTo(GridCell /*cell*/, Services& /*services*/) {}
  // A left release on the edge between two neighbouring cells.
  virtual core::PickResult ClickPair(GridCell /*first*/, GridCell /*second*/,
                                     Services& /*services*/) {
    return core::PickResult::kIgnored;
  }
};

// The variant the stored difficulty selects (the last one when none names it); null for a game
// without variants.
const Variant* VariantForDifficulty(const Game& game, int stored_difficulty);
// The variant of a layout key; null when the game has no such key.
const Variant* VariantOfKey(const Game& game, int layout_key);
// Mood pictures by the time taken: 7 up to `good` seconds, 6 up to `fair`, 8 beyond.
int MoodByTime(const Progress& progress, std::uint64_t good, std::uint64_t fair);
// Mood pictures by moves per tile left: neutral + 1 above well / TileCount, neutral + 2 below
// badly / TileCount.
int MoodByRatio(const Progress& progress, double well, double badly, int neutral);

}  // namespace mizuto::games
