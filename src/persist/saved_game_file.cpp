/*
 * Turns a core::SavedGame into the saved-game text and back. The file is a header line, the game's
 * name, for some games a third line (Solitaire's layout path, Kumika's difficulty line, a newer
 * Slider file's joker flag), then one data line of fixed-width digit fields and one-character
 * cells, scrambled byte by byte. WriteSavedGame builds these lines. ReadSavedGame walks them with
 * LineCursor, unscrambles the data line and hands it to ReadBoard, ReadSlider or ReadKumika, which
 * check its length before reading it with FieldReader. The header fixes the Slider and Kumika
 * field widths, so a file must be read with the widths of the header it was written with.
 */
#include "persist/saved_game_file.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace mizuto::persist {
namespace {

using core::SavedBoard;
using core::SavedGame;
using core::SavedKind;
using core::SavedKumika;
using core::SavedSlider;

// Bounds a board's tile_count and sizes the on_board and taken arrays, which are indexed by tile
// number 1 to 144 with slot 0 unused.
constexpr int kMaxTiles = 144;
constexpr int kSliderMaxKind = 7;  // 1..6 kinds, 7 the joker
constexpr int kSliderMaxNext = 6;  // next tiles are stored as kind - 1
constexpr int kKumikaMaxKind = 7;  // 6 kinds in Easy, 7 in Hard
// A Rivers file must deal exactly one of these two counts.
constexpr int kRiversEasyTiles = 84, kRiversHardTiles = 144;
constexpr std::size_t kBoardFieldsWidth = 14;  // TilesLeft, TileCount, two clocks
constexpr std::size_t kRecordWidth = 9;        // tile 3, X 2, Y 2, layer 2
constexpr std::size_t kKumikaScoreWidth = 7, kKumikaPenaltyWidth = 6;
// The longest prefix of an unaccepted header that is copied into the result and its message.
constexpr std::size_t kShownHeaderLimit = 64;

// Compares names exactly against SavedGameName, so "slider", or a name with trailing blanks, is an
// unknown game.
std::optional<SavedKind> KindOfName(std::string_view name) {
  for (SavedKind kind :
       {SavedKind::kSolitaire, SavedKind::kRivers, SavedKind::kSlider, SavedKind::kKumika}) {
    if (name == SavedGameName(kind)) return kind;
  }
  return std::nullopt;
}

bool IsAcceptedHeader(std::string_view header) {
  return header == core::kSaveHeaderOld || header == core::kSaveHeaderMiddle ||
         header == core::kSaveHeaderNew;
}

// Used when a game carries no header: Slider and Kumika are written in the newest layout, the
// board games in the oldest.
std::string_view DefaultHeader(SavedKind kind) {
  return kind == SavedKind::kSlider || kind == SavedKind::kKumika ? core::kSaveHeaderNew
                                                                  : core::kSaveHeaderOld;
}

// The score field of Slider grew with the versions of the format.
std::size_t SliderScoreWidth(std::string_view header) {
  if (header == core::kSaveHeaderOld) return 4;
  if (header == core::kSaveHeaderMiddle) return 5;
  return 7;
}

bool KumikaHasScore(std::string_view header) {
  return header == core::kSaveHeaderNew;
}

// The tiles-left field, the score field, one character per grid cell, then three characters for
// the next tiles, which SliderDataLine writes after the grid.
std::size_t SliderDataWidth(std::string_view header) {
  return 3 + SliderScoreWidth(header) + SavedSlider::kCells + 3;
}

// Files before the newest header hold the grid alone. The newest adds score, penalty and the
// refill queue in front of the grid.
std::size_t KumikaDataWidth(std::string_view header) {
  const std::size_t grid = SavedKumika::kCells;
  return KumikaHasScore(header)
             ? kKumikaScoreWidth + kKumikaPenaltyWidth + SavedKumika::kQueue + grid
             : grid;
}

// ---------------------------------------------------------------------------------------------
// Writing

// The value plus a power of ten with only its last digits kept: leading zeros stay, and a value
// too large for the field keeps its low digits.
void AppendFixed(std::string& out, long long value, std::size_t width) {
  // power is 10 raised to the width. Widths here are at most 7, so it fits in a long long.
  long long power = 1;
  for (std::size_t i = 0; i < width; ++i) power *= 10;
  // The double remainder makes the result non-negative: 12345 in width 4 gives 2345, 7 in width 3
  // gives 007, and -1 in width 3 gives 999.
  long long v = ((value % power) + power) % power;
  std::string digits(width, '0');
  for (std::size_t i = width; i-- > 0;) {
    digits[i] = static_cast<char>('0' + v % 10);
    v /= 10;
  }
  out += digits;
}

// Values 0 to 9 become digits, and larger ones run past '9'. Tile 144 is written as the byte with
// code 192, and FieldReader::Cell reads it back as 144.
void AppendCell(std::string& out, int value) {
  out += static_cast<char>('0' + value);
}

std::string BoardDataLine(const SavedBoard& board) {
  std::string line;
  AppendFixed(line, board.tiles_left, 3);
  AppendFixed(line, board.tile_count, 3);
  AppendFixed(line, board.elapsed_seconds, 4);
  AppendFixed(line, board.penalty_seconds, 4);
  for (int cell : board.cells) AppendCell(line, cell);
  // One record more than the tiles removed, so a game saved right after its start has one.
  const int last = std::max(0, board.tile_count - board.tiles_left);
  // A history shorter than the record count is padded with all-zero records. With 144 tiles dealt
  // and 140 left, last is 4 and five records are written, matching the 14 + cells + 9 × 5
  // characters that ReadBoard expects.
  for (int i = 0; i <= last; ++i) {
    const SavedBoard::Move move =
        static_cast<std::size_t>(i) < board.history.size() ? board.history[i] : SavedBoard::Move{};
    AppendFixed(line, move.tile, 3);
    AppendFixed(line, move.x, 2);
    AppendFixed(line, move.y, 2);
    AppendFixed(line, move.layer, 2);
  }
  return line;
}

std::string SliderDataLine(const SavedSlider& slider, std::string_view header) {
  std::string line;
  AppendFixed(line, slider.tiles_left, 3);
  AppendFixed(line, slider.score, SliderScoreWidth(header));
  for (int cell : slider.grid) AppendCell(line, cell);
  for (int next : slider.next) AppendCell(line, next);
  return line;
}

std::string KumikaDataLine(const SavedKumika& kumika, std::string_view header) {
  std::string line;
  if (KumikaHasScore(header)) {
    AppendFixed(line, kumika.score, kKumikaScoreWidth);
    AppendFixed(line, kumika.penalty, kKumikaPenaltyWidth);
    for (int kind : kumika.queue) AppendCell(line, kind);
  }
  for (int cell : kumika.grid) AppendCell(line, cell);
  return line;
}

// ---------------------------------------------------------------------------------------------
// Reading

// Lines split at LF with one CR before it dropped; never reads outside the bytes.
class LineCursor {
 public:
  explicit LineCursor(std::string_view bytes) : rest_(bytes) {}

  // The first call always returns a line, even for empty bytes, and ReadSavedGame relies on this
  // for the header. A text ending in LF is marked done at once, so "a\n" yields one line, not an
  // empty second one.
  std::optional<std::string_view> Next() {
    if (done_) return std::nullopt;
    const std::size_t end = rest_.find('\n');
    std::string_view line = rest_.substr(0, end);
    if (end == std::string_view::npos) {
      done_ = true;
      rest_ = {};
    } else {
      rest_.remove_prefix(end + 1);
      done_ = rest_.empty();
    }
    // Only one CR is removed, so "a\r\r\n" yields "a\r".
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
  }

  // True when only line ends are left.
  bool OnlyEmptyLinesLeft() const {
    // Blank lines after the data line therefore do not count as extra text.
    return rest_.find_first_not_of("\r\n") == std::string_view::npos;
  }

 private:
  std::string_view rest_;
  bool done_ = false;
};

// Reads a data line whose length was checked before: fields never run past its end.
class FieldReader {
 public:
  explicit FieldReader(std::string_view line) : line_(line) {}

  // Strict decimal: every character a digit, else nothing.
  std::optional<long long> Number(std::size_t width) {
    long long value = 0;
    for (std::size_t i = 0; i < width; ++i) {
      const char c = line_[pos_ + i];
      if (c < '0' || c > '9') return std::nullopt;
      value = value * 10 + (c - '0');
    }
    pos_ += width;
    return value;
  }

  // A cell character: its code less 48, negative for codes below '0'.
  int Cell() { return static_cast<unsigned char>(line_[pos_++]) - '0'; }

 private:
  std::string_view line_;
  std::size_t pos_ = 0;
};

using Detail = std::optional<std::string>;  // why the data is damaged, or nothing

// Plural(3, "tile", "tiles") gives "3 tiles"; only 1 takes the singular.
std::string Plural(long long n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// An expected length of 200 and a 197-character line give "the data line is 3 characters too
// short".
Detail CheckLength(std::string_view line, std::size_t expected) {
  if (line.size() < expected) {
    return "the data line is " +
           Plural(static_cast<long long>(expected - line.size()), "character", "characters") +
           " too short";
  }
  if (line.size() > expected) {
    return "the data line is " +
           Plural(static_cast<long long>(line.size() - expected), "character", "characters") +
           " too long";
  }
  return std::nullopt;
}

Detail CountMismatch(int on_board, int said) {
  if (on_board == said) return std::nullopt;
  // With 10 tiles placed and 12 said, the message reads "the board holds 2 tiles fewer than it
  // says".
  const int diff = on_board > said ? on_board - said : said - on_board;
  return "the board holds " + Plural(diff, "tile", "tiles") +
         (on_board > said ? " more" : " fewer") + " than it says";
}

const char* kNotANumber = "a number holds something other than digits";

bool RecordInRange(const SavedBoard::Move& m, int tile_count) {
  return m.tile >= 1 && m.tile <= tile_count && m.x >= 1 && m.x <= SavedBoard::kColumns &&
         m.y >= 1 && m.y <= SavedBoard::kRows && m.layer >= 1 && m.layer <= SavedBoard::kLayers;
}

Detail ReadBoard(std::string_view line, SavedKind kind, SavedBoard& board) {
  // The four counts are read before the full length is known, so their 14 characters are checked
  // here first.
  if (line.size() < kBoardFieldsWidth) return "the data line is too short to hold its counts";
  FieldReader in(line);
  const auto left = in.Number(3), count = in.Number(3), elapsed = in.Number(4),
             penalty = in.Number(4);
  if (!left || !count || !elapsed || !penalty) return kNotANumber;
  board.tiles_left = static_cast<int>(*left);
  board.tile_count = static_cast<int>(*count);
  board.elapsed_seconds = static_cast<int>(*elapsed);
  board.penalty_seconds = static_cast<int>(*penalty);
  // Checked before the arrays below are indexed by tile number.
  if (board.tile_count > kMaxTiles) {
    return "it deals " + std::to_string(board.tile_count) + " tiles, more than a set holds";
  }
  if (kind == SavedKind::kRivers && board.tile_count != kRiversEasyTiles &&
      board.tile_count != kRiversHardTiles) {
    return "Rivers deals 84 or 144 tiles, not " + std::to_string(board.tile_count);
  }
  if (board.tiles_left > board.tile_count) return "more tiles are left than were dealt";
  const int removed = board.tile_count - board.tiles_left;
  if (removed % 2 != 0) return "tiles leave the board in pairs, yet an odd number is gone";
  // The expected length follows from removed: one 9-character record for each removed tile, plus
  // the leftover record.
  if (auto bad = CheckLength(line, kBoardFieldsWidth + SavedBoard::kCells +
                                       kRecordWidth * static_cast<std::size_t>(removed + 1))) {
    return bad;
  }

  std::array<bool, kMaxTiles + 1> on_board{};
  int placed = 0;
  for (int& cell : board.cells) {
    const int tile = in.Cell();
    // A character below '0' reads as negative, and zero is an empty place. Any number above
    // tile_count, which is itself at most 144, is refused before on_board is indexed.
    if (tile < 0 || tile > board.tile_count) {
      return "a cell holds " +
             std::string(tile < 0 ? "an unreadable character" : "tile " + std::to_string(tile)) +
             ", not a tile of this game";
    }
    if (tile != 0) {
      if (on_board[tile]) return "tile " + std::to_string(tile) + " lies on the board twice";
      on_board[tile] = true;
      ++placed;
    }
    cell = tile;
  }
  // The count of non-empty cells must equal tiles_left.
  if (auto bad = CountMismatch(placed, board.tiles_left)) return bad;

  // Records 0 to removed - 1 are the tiles taken off; the last one is left over from an undone
  // pair or still empty.
  std::array<bool, kMaxTiles + 1> taken{};
  board.history.assign(static_cast<std::size_t>(removed + 1), SavedBoard::Move{});
  for (int i = 0; i <= removed; ++i) {
    const auto tile = in.Number(3), x = in.Number(2), y = in.Number(2), layer = in.Number(2);
    if (!tile || !x || !y || !layer) return kNotANumber;
    SavedBoard::Move& move = board.history[static_cast<std::size_t>(i)];
    move = {static_cast<int>(*tile), static_cast<int>(*x), static_cast<int>(*y),
            static_cast<int>(*layer)};
    const bool leftover = i == removed;
    // An all-zero leftover is the empty record a fresh game writes. Any other leftover must lie
    // inside the board, but since it comes from an undone pair, its tile may be back on the board.
    if (leftover && move == SavedBoard::Move{}) continue;
    if (!RecordInRange(move, board.tile_count)) {
      return "the move history holds a tile or a place outside the board";
    }
    if (leftover) continue;
    // A removed tile may not still lie on the board, and it may not appear in two records.
    if (on_board[move.tile]) {
      return "removed tile " + std::to_string(move.tile) + " is still on the board";
    }
    if (taken[move.tile]) return "tile " + std::to_string(move.tile) + " was removed twice";
    taken[move.tile] = true;
  }
  return std::nullopt;
}

Detail ReadSlider(std::string_view line, std::string_view header, SavedSlider& slider) {
  if (auto bad = CheckLength(line, SliderDataWidth(header))) return bad;
  FieldReader in(line);
  const auto left = in.Number(3), score = in.Number(SliderScoreWidth(header));
  if (!left || !score) return kNotANumber;
  slider.tiles_left = static_cast<int>(*left);
  // The score keeps the 4, 5 or 7 digits that the header allows.
  slider.score = *score;
  if (slider.tiles_left > SavedSlider::kCells) return "more tiles are left than the board holds";
  int occupied = 0;
  for (int& cell : slider.grid) {
    cell = in.Cell();
    // Grid cells run from 0 (empty) to 7 (the joker). Next tiles are stored as kind less one, so
    // they run from 0 to 6.
    if (cell < 0 || cell > kSliderMaxKind) return "a Slider cell holds an unknown kind";
    occupied += cell != 0 ? 1 : 0;
  }
  for (int& next : slider.next) {
    next = in.Cell();
    if (next < 0 || next > kSliderMaxNext) return "a next tile is of an unknown kind";
  }
  // The occupied cells must match the stored tiles left.
  return CountMismatch(occupied, slider.tiles_left);
}

Detail ReadKumika(std::string_view line, std::string_view header, SavedKumika& kumika) {
  if (auto bad = CheckLength(line, KumikaDataWidth(header))) return bad;
  FieldReader in(line);
  // Without the newest header, the score, penalty and queue are not in the file and are left as
  // they are.
  kumika.has_score = KumikaHasScore(header);
  if (kumika.has_score) {
    const auto score = in.Number(kKumikaScoreWidth), penalty = in.Number(kKumikaPenaltyWidth);
    if (!score || !penalty) return kNotANumber;
    kumika.score = *score;
    kumika.penalty = *penalty;
    if (kumika.penalty > kumika.score) return "the penalty is above the score";
    int empty = 0;
    for (int& kind : kumika.queue) {
      kind = in.Cell();
      if (kind < 0 || kind > kKumikaMaxKind) return "the refill queue holds an unknown kind";
      empty += kind == 0 ? 1 : 0;
    }
    // A queue in use refills from every entry: a hole would drop an empty tile in forever.
    if (empty != 0 && empty != SavedKumika::kQueue) return "the refill queue has holes";
  }
  for (int& cell : kumika.grid) {
    cell = in.Cell();
    // Unlike Slider, every Kumika cell must hold a kind from 1 to 7; an empty cell counts as
    // damage.
    if (cell < 1 || cell > kKumikaMaxKind) return "a Kumika cell holds an unknown kind";
  }
  return std::nullopt;
}

bool HasControlCharacter(std::string_view text) {
  // Bytes are compared as unsigned, so only codes below 0x20 count. Bytes of 0x80 and above, as in
  // UTF-8 paths, pass.
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

SavedGameRead Damaged(const std::string& detail) {
  SavedGameRead result;
  result.kind = SavedGameError::kDamaged;
  result.error = "The saved game is damaged (" + detail + ").";
  return result;
}

}  // namespace

// These names are also the only ones KindOfName accepts when reading. A value outside the four
// kinds gives "Unknown", which no reader accepts.
const char* SavedGameName(SavedKind kind) {
  switch (kind) {
    case SavedKind::kSolitaire:
      return "Solitaire";
    case SavedKind::kRivers:
      return "Rivers";
    case SavedKind::kSlider:
      return "Slider";
    case SavedKind::kKumika:
      return "Kumika";
  }
  return "Unknown";
}

// Maps each byte c to kSaveScrambleKey - c modulo 256. This mapping is its own inverse, since key
// - (key - c) = c, so the same function scrambles on writing and unscrambles on reading.
std::string ScrambleDataLine(std::string_view line) {
  std::string out(line);
  for (char& c : out) {
    c = static_cast<char>(
        static_cast<std::uint8_t>(kSaveScrambleKey - static_cast<std::uint8_t>(c)));
  }
  return out;
}

std::string WriteSavedGame(const SavedGame& game) {
  // An empty header falls back to DefaultHeader. A header kept from reading is written back, so
  // the widths match it.
  const std::string_view header = game.header.empty() ? DefaultHeader(game.kind) : game.header;
  std::vector<std::string> lines{std::string(header), SavedGameName(game.kind)};
  switch (game.kind) {
    case SavedKind::kSolitaire:
      lines.push_back(game.layout_path);
      lines.push_back(BoardDataLine(game.board));
      break;
    case SavedKind::kRivers:
      lines.push_back(BoardDataLine(game.board));
      break;
    case SavedKind::kSlider:
      // The joker line is written only when the game had one, so an older Slider file is written
      // back in its own shape.
      if (game.slider.has_joker_line) lines.push_back(game.slider.jokers ? "1" : "0");
      lines.push_back(SliderDataLine(game.slider, header));
      break;
    case SavedKind::kKumika:
      lines.push_back(game.kumika.difficulty_line);
      lines.push_back(KumikaDataLine(game.kumika, header));
      break;
  }
  // In every kind the data line is the last one pushed, and only that line is scrambled.
  lines.back() = ScrambleDataLine(lines.back());
  std::string file;
  // Every line, the last one included, ends with CRLF.
  for (const std::string& line : lines) file += line + "\r\n";
  return file;
}

SavedGameRead ReadSavedGame(std::string_view bytes) {
  if (bytes.empty()) return Damaged("the file is empty");
  LineCursor lines(bytes);
  SavedGame game;

  // The first Next on non-empty bytes always yields a line, so dereferencing it here is defined.
  game.header = std::string(*lines.Next());
  if (!IsAcceptedHeader(game.header)) {
    SavedGameRead result;
    result.kind = SavedGameError::kHeader;
    result.header = game.header.substr(0, kShownHeaderLimit);
    result.error = "This saved game is optimised for " + result.header;
    return result;
  }

  const auto name = lines.Next();
  if (!name) return Damaged("it ends after its first line");
  const auto kind = KindOfName(*name);
  if (!kind) {
    SavedGameRead result;
    result.kind = SavedGameError::kUnknownGame;
    result.error = "This saved game holds no game that can be resumed.";
    return result;
  }
  game.kind = *kind;

  auto third = lines.Next();
  if (!third) return Damaged("it ends before its data line");
  // For Rivers, and for a Slider file whose third line is neither "1" nor "0", the third line is
  // the data line itself.
  std::optional<std::string_view> data = third;
  // Older Slider files have no joker line: their third line is the data line.
  const bool has_third_line = game.kind == SavedKind::kSolitaire ||
                              game.kind == SavedKind::kKumika ||
                              (game.kind == SavedKind::kSlider && (*third == "1" || *third == "0"));
  if (has_third_line) {
    data = lines.Next();
    if (!data) return Damaged("it ends before its data line");
    // The third line is checked for control characters only when it is not the data line, because
    // the scrambled data may hold any byte.
    if (HasControlCharacter(*third)) return Damaged("its third line holds control characters");
  }
  // Anything other than line ends after the data line marks the file as damaged.
  if (!lines.OnlyEmptyLinesLeft()) return Damaged("text follows its data line");

  const std::string plain = ScrambleDataLine(*data);
  Detail bad;
  switch (game.kind) {
    case SavedKind::kSolitaire:
      game.layout_path = std::string(*third);
      if (game.layout_path.empty()) return Damaged("it names no layout");
      bad = ReadBoard(plain, game.kind, game.board);
      break;
    case SavedKind::kRivers:
      bad = ReadBoard(plain, game.kind, game.board);
      break;
    case SavedKind::kSlider:
      game.slider.has_joker_line = has_third_line;
      // jokers is true only for a third line of exactly "1".
      game.slider.jokers = game.slider.has_joker_line && *third == "1";
      bad = ReadSlider(plain, game.header, game.slider);
      break;
    case SavedKind::kKumika:
      game.kumika.difficulty_line = std::string(*third);
      bad = ReadKumika(plain, game.header, game.kumika);
      break;
  }
  // A failed check becomes kDamaged, with its detail quoted inside the message.
  if (bad) return Damaged(*bad);
  SavedGameRead result;
  result.game = std::move(game);
  return result;
}

}  // namespace mizuto::persist
