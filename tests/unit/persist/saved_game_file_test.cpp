// Saved-game files: the hand-made fixtures of each game and version read to their state and
// written back byte for byte, the scrambling and fixed-width fields, and damaged files refused.
#include "persist/saved_game_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace mizuto::persist {
namespace {

using core::SavedBoard;
using core::SavedGame;
using core::SavedKind;

// Read in binary mode so the CR LF ends reach the reader unchanged; a missing file fails here and
// yields an empty string.
std::string FixtureBytes(const std::string& name) {
  const std::filesystem::path path =
      std::filesystem::path(MIZUTO_TEST_DATA_DIR) / "saved_games" / name;
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Arguments come as x, y, layer, while SavedBoard::Index takes the layer first.
void Place(SavedBoard& board, int tile, int x, int y, int layer) {
  board.cells[static_cast<std::size_t>(SavedBoard::Index(layer, x, y))] = tile;
}

// The states make_fixtures.py wrote, described again here.
SavedGame SolitaireFixture() {
  // Eight tiles dealt and four left: tiles 5 to 8 stay on the board, and the history lists tiles 1
  // to 4 as removed, each record as tile, x, y, layer.
  SavedGame game;
  game.header = core::kSaveHeaderOld;
  game.kind = SavedKind::kSolitaire;
  game.layout_path = "Layouts\\Garden.lay";
  SavedBoard& b = game.board;
  b.tiles_left = 4;
  b.tile_count = 8;
  b.elapsed_seconds = 754;
  b.penalty_seconds = 40;
  Place(b, 5, 1, 1, 1);
  Place(b, 6, 3, 1, 1);
  Place(b, 7, 1, 3, 1);
  Place(b, 8, 2, 2, 2);
  // The trailing all-zero record belongs to the stored history, and the reader returns it as well.
  b.history = {{1, 5, 1, 1}, {2, 7, 1, 1}, {3, 5, 3, 1}, {4, 7, 3, 1}, {0, 0, 0, 0}};
  return game;
}

SavedGame RiversFixture() {
  // Rivers sets no layout path; 84 tiles dealt and 82 left, so tiles 1 and 2 are gone.
  SavedGame game;
  game.header = core::kSaveHeaderOld;
  game.kind = SavedKind::kRivers;
  SavedBoard& b = game.board;
  b.tiles_left = 82;
  b.tile_count = 84;
  b.elapsed_seconds = 3600;
  b.penalty_seconds = 80;
  // Tiles 3 to 84 fill layer 1 in rows of 14, on every other cell: tile 3 goes to x 5, y 1, and
  // tile 84 to x 27, y 11.
  for (int t = 3; t <= 84; ++t) Place(b, t, 1 + 2 * ((t - 1) % 14), 1 + 2 * ((t - 1) / 14), 1);
  b.history = {{1, 1, 1, 1}, {2, 3, 1, 1}, {3, 5, 1, 1}};  // the last: a pair taken back
  return game;
}

// The joker flag always equals the joker line's presence; the score and the three next tiles vary
// per header.
SavedGame SliderFixture(const char* header, bool joker_line, long long score,
                        std::array<int, 3> next) {
  SavedGame game;
  game.header = header;
  game.kind = SavedKind::kSlider;
  core::SavedSlider& s = game.slider;
  s.has_joker_line = joker_line;
  s.jokers = joker_line;
  s.score = score;
  s.next = next;
  for (int b = 1; b <= 9; ++b) {
    for (int a = 1; a <= 9; ++a) {
      // Only cells whose a+b is odd hold a tile, of kind (a+b)%8, which an odd sum never makes 0;
      // that is 40 of the 81 cells, the count tiles_left ends on.
      const int kind = (a + b) % 2 == 1 ? (a + b) % 8 : 0;
      // Row-major grid, with b as the row.
      s.grid[static_cast<std::size_t>((b - 1) * 9 + (a - 1))] = kind;
      s.tiles_left += kind != 0 ? 1 : 0;
    }
  }
  return game;
}

SavedGame KumikaFixture(const char* header, const char* difficulty) {
  SavedGame game;
  game.header = header;
  game.kind = SavedKind::kKumika;
  core::SavedKumika& k = game.kumika;
  k.difficulty_line = difficulty;
  // Only the newest header carries the score, the penalty and the 300-entry refill queue, which
  // here cycles through kinds 1 to 6.
  k.has_score = header == std::string(core::kSaveHeaderNew);
  if (k.has_score) {
    k.score = 1500;
    k.penalty = 20;
    for (int i = 0; i < 300; ++i) k.queue[static_cast<std::size_t>(i)] = 1 + i % 6;
  }
  for (int r = 1; r <= 8; ++r) {
    for (int c = 1; c <= 8; ++c) {
      // Every grid cell holds a kind from 1 to 7, so no cell is empty.
      k.grid[static_cast<std::size_t>((r - 1) * 8 + (c - 1))] = 1 + (c + 2 * r) % 7;
    }
  }
  return game;
}

struct FixtureCase {
  const char* file;
  std::function<SavedGame()> expected;
};

const std::vector<FixtureCase>& Fixtures() {
  // Built once on the first call; each file name pairs with the state it must read to, and its
  // version suffix matches the header passed in.
  static const std::vector<FixtureCase> fixtures = {
      {"solitaire_8.0.miz", SolitaireFixture},
      {"rivers_8.0.miz", RiversFixture},
      {"slider_17.00.miz",
       [] {
         return SliderFixture(core::kSaveHeaderNew, true, 1234567, {0, 6, 3});
       }},
      {"slider_10.42.miz",
       [] {
         return SliderFixture(core::kSaveHeaderMiddle, false, 54321, {5, 0, 2});
       }},
      {"slider_8.0.miz",
       [] {
         return SliderFixture(core::kSaveHeaderOld, false, 815, {1, 1, 4});
       }},
      {"kumika_17.00.miz", [] { return KumikaFixture(core::kSaveHeaderNew, "1"); }},
      {"kumika_10.42.miz", [] { return KumikaFixture(core::kSaveHeaderMiddle, "3"); }},
  };
  return fixtures;
}

// Drops a CR only where an LF follows, so a lone CR stays in.
std::string WithLfOnly(std::string bytes) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    out += bytes[i];
  }
  return out;
}

TEST(SavedGameFile, ReadsEachFixtureToItsStateAndWritesItBackByteForByte) {
  for (const FixtureCase& c : Fixtures()) {
    SCOPED_TRACE(c.file);
    const std::string bytes = FixtureBytes(c.file);
    const SavedGameRead read = ReadSavedGame(bytes);
    ASSERT_TRUE(read.game.has_value()) << read.error;
    EXPECT_EQ(read.kind, SavedGameError::kNone);
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(*read.game, c.expected());
    // Writing the parsed state must reproduce the fixture exactly, padding and scrambling
    // included.
    EXPECT_EQ(WriteSavedGame(*read.game), bytes);

    // A file copied to a system of LF line ends reads the same.
    const SavedGameRead lf = ReadSavedGame(WithLfOnly(bytes));
    ASSERT_TRUE(lf.game.has_value()) << lf.error;
    EXPECT_EQ(*lf.game, c.expected());
  }
}

TEST(SavedGameFile, EveryCutBeforeTheEndOfTheDataLineIsRefused) {
  for (const FixtureCase& c : Fixtures()) {
    SCOPED_TRACE(c.file);
    const std::string bytes = FixtureBytes(c.file);
    // Every fixture ends with CR LF, so the data line ends two bytes before the end of the file.
    const std::size_t data_end = bytes.size() - 2;  // before the final CR LF
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
      const SavedGameRead read = ReadSavedGame(std::string_view(bytes).substr(0, cut));
      // A cut at data_end drops the final CR LF, and one past it keeps only the CR; both still
      // read, so the last line end is optional, while any shorter cut is refused with both a kind
      // and a message.
      EXPECT_EQ(read.game.has_value(), cut >= data_end) << "cut at " << cut;
      if (cut < data_end) {
        EXPECT_NE(read.kind, SavedGameError::kNone) << "cut at " << cut;
        EXPECT_NE(read.error, "") << "cut at " << cut;
      }
    }
  }
}

TEST(SavedGameFile, ScramblingTwiceGivesTheLineBack) {
  std::string every_byte;
  for (int c = 0; c < 256; ++c) every_byte += static_cast<char>(c);
  // Scrambling is its own inverse; WithData below relies on this to edit a line and scramble it
  // again.
  EXPECT_EQ(ScrambleDataLine(ScrambleDataLine(every_byte)), every_byte);
  EXPECT_NE(ScrambleDataLine(every_byte), every_byte);

  // A single "0" becomes kSaveScrambleKey minus '0'.
  EXPECT_EQ(ScrambleDataLine("0"), std::string(1, static_cast<char>(kSaveScrambleKey - '0')));
  // Every character a data line can hold scrambles to a printable byte: no line end within it.
  for (int value = 0; value <= 144; ++value) {
    // Data characters run from '0' to '0'+144, one per value, and each must scramble to 0x20 or
    // above so that no CR or LF can appear inside the line.
    const auto scrambled = static_cast<unsigned char>(
        ScrambleDataLine(std::string(1, static_cast<char>('0' + value)))[0]);
    EXPECT_GE(scrambled, 0x20) << value;
  }
}

// Takes the last line, between the previous CR LF and the final one, and unscrambles it; the file
// must end with CR LF.
std::string DataLine(const std::string& file) {
  const std::size_t end = file.size() - 2;
  const std::size_t start = file.rfind("\r\n", end - 1) + 2;
  return ScrambleDataLine(file.substr(start, end - start));
}

TEST(SavedGameFile, ClocksOfSolitaireAndRiversKeepFourDigits) {
  struct Case {
    int elapsed, penalty;
    const char* field;
    int read_elapsed, read_penalty;
  };
  // The clocks are two four-digit fields that keep only the lowest four digits: 10040 is written
  // as 0040, and 12345 reads back as 2345.
  const Case cases[] = {
      {754, 40, "07540040", 754, 40},
      {9999, 0, "99990000", 9999, 0},
      {10000, 10040, "00000040", 0, 40},
      {12345, 23456, "23453456", 2345, 3456},
  };
  for (SavedKind kind : {SavedKind::kSolitaire, SavedKind::kRivers}) {
    for (const Case& c : cases) {
      SavedGame game = kind == SavedKind::kSolitaire ? SolitaireFixture() : RiversFixture();
      game.board.elapsed_seconds = c.elapsed;
      game.board.penalty_seconds = c.penalty;
      const std::string file = WriteSavedGame(game);
      // Offset 6 lies after the two three-digit counts, tiles left and tiles dealt.
      EXPECT_EQ(DataLine(file).substr(6, 8), c.field) << c.elapsed;
      const SavedGameRead read = ReadSavedGame(file);
      ASSERT_TRUE(read.game.has_value()) << read.error;
      EXPECT_EQ(read.game->board.elapsed_seconds, c.read_elapsed);
      EXPECT_EQ(read.game->board.penalty_seconds, c.read_penalty);
    }
  }
}

TEST(SavedGameFile, AGameSavedRightAfterItsStartHoldsOneHistoryRecord) {
  SavedGame game;
  game.header = core::kSaveHeaderOld;
  game.layout_path = "Layouts\\Garden.lay";
  game.board.tile_count = game.board.tiles_left = 4;
  // Tiles 1 to 4 lie on layer 1 at x 1, 3, 5 and 7.
  for (int t = 1; t <= 4; ++t) Place(game.board, t, 2 * t - 1, 1, 1);
  // The game has no record yet: the writer still writes record 0, empty.
  const std::string data = DataLine(WriteSavedGame(game));
  // 14 characters of counts and clocks, 3400 cells, then one nine-character record.
  ASSERT_EQ(data.size(), 14u + 3400u + 9u);
  // Tiles left 004, tiles dealt 004, and both clocks at 0000.
  EXPECT_EQ(data.substr(0, 14), "00400400000000");
  EXPECT_EQ(data.substr(14 + 3400), "000000000");

  const SavedGameRead read = ReadSavedGame(WriteSavedGame(game));
  ASSERT_TRUE(read.game.has_value()) << read.error;
  // The empty record comes back as one default Move, so the history is no longer empty after a
  // round trip.
  EXPECT_EQ(read.game->board.history, std::vector<SavedBoard::Move>{SavedBoard::Move{}});
}

TEST(SavedGameFile, SliderScoreWidthFollowsTheHeader) {
  struct Case {
    const char* header;
    const char* written_header;
    const char* score_field;
    long long read_score;
  };
  // The score keeps only its lowest digits, 7 under 17.00, 5 under 10.42 and 4 under 8.0, so
  // 1234567 reads back as 34567 or 4567.
  const Case cases[] = {
      {core::kSaveHeaderNew, "Mizuto 17.00", "1234567", 1234567},
      {core::kSaveHeaderMiddle, "Mizuto 10.42", "34567", 34567},
      {core::kSaveHeaderOld, "Mizuto 8.0", "4567", 4567},
      {"", "Mizuto 17.00", "1234567", 1234567},  // the default header of Slider
  };
  for (const Case& c : cases) {
    SavedGame game = SliderFixture(c.header, true, 1234567, {0, 0, 0});
    const std::string file = WriteSavedGame(game);
    EXPECT_EQ(file.substr(0, file.find("\r\n")), c.written_header);
    const std::string data = DataLine(file);
    // The data line holds three digits of tiles left, the score, 81 grid cells and three next
    // tiles.
    EXPECT_EQ(data.size(), 3 + std::string(c.score_field).size() + 81 + 3) << c.header;
    EXPECT_EQ(data.substr(3, std::string(c.score_field).size()), c.score_field);
    const SavedGameRead read = ReadSavedGame(file);
    ASSERT_TRUE(read.game.has_value()) << read.error;
    EXPECT_EQ(read.game->slider.score, c.read_score);
  }
}

TEST(SavedGameFile, KumikaWritesScorePenaltyAndQueueOnlyInTheNewFormat) {
  SavedGame game = KumikaFixture(core::kSaveHeaderNew, "1");
  const std::string full = DataLine(WriteSavedGame(game));
  // 7 digits of score, 6 of penalty, 300 queue entries and 64 grid cells make 377.
  EXPECT_EQ(full.size(), 377u);
  // Score 0001500, penalty 000020.
  EXPECT_EQ(full.substr(0, 13), "0001500000020");

  game.header = core::kSaveHeaderMiddle;
  const std::string grid_only = DataLine(WriteSavedGame(game));
  // The older format keeps only the 64 grid cells, which start at offset 313 in the new one.
  EXPECT_EQ(grid_only, full.substr(313));
}

struct RefusedCase {
  const char* name;
  std::string bytes;
  SavedGameError kind;
  std::string error;
};

// The exact message the reader gives for a kDamaged file.
std::string Damaged(const std::string& detail) {
  return "The saved game is damaged (" + detail + ").";
}

// Splits on CR LF only, and text after the last CR LF is dropped; the fixtures lose nothing
// because each ends with CR LF.
std::vector<std::string> Lines(const std::string& file) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = file.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(file.substr(start, end - start));
  }
  return lines;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string file;
  for (const std::string& line : lines) file += line + "\r\n";
  return file;
}

// The fixture with line `index` replaced.
std::string WithLine(const char* fixture, std::size_t index, const std::string& text) {
  std::vector<std::string> lines = Lines(FixtureBytes(fixture));
  // at() throws on an index past the last line instead of writing beyond it.
  lines.at(index) = text;
  return Join(lines);
}

// The fixture with its unscrambled data changed by `edit`.
std::string WithData(const char* fixture, const std::function<void(std::string&)>& edit) {
  std::vector<std::string> lines = Lines(FixtureBytes(fixture));
  // The data line is the last line, and scrambling it again gives its plain characters.
  std::string data = ScrambleDataLine(lines.back());
  edit(data);
  lines.back() = ScrambleDataLine(data);
  return Join(lines);
}

// Overwrites data at `at` with `text`.
std::function<void(std::string&)> Put(std::size_t at, std::string text) {
  return [at, text](std::string& data) {
    // Positions are not checked, so at plus the text's length must stay within the data line.
    for (std::size_t i = 0; i < text.size(); ++i) data[at + i] = text[i];
  };
}

// Cells start after the 14 characters of counts and clocks, and history records after the 3400
// cells, 9 characters each: the tile at +0 in 3 digits, then x at +3, y at +5 and layer at +7, in
// 2 digits each.
constexpr std::size_t kCellsAt = 14, kRecordsAt = 14 + 3400;

// Offset of the cell at layer, x, y in an unscrambled Solitaire or Rivers data line.
std::size_t CellAt(int layer, int x, int y) {
  return kCellsAt + static_cast<std::size_t>(SavedBoard::Index(layer, x, y));
}

std::string Cell(int value) {
  // A cell is one character, '0' plus its value, so values above 9 leave the digits.
  return std::string(1, static_cast<char>('0' + value));
}

// The expected lengths follow from the layouts: a Kumika 17.00 data line has 377 characters and a
// Slider one 94 (3+7+81+3), so reading either as the other misses by 283; Slider 17.00 data under
// the 10.42 header is 2 too long because that score takes 5 digits, not 7.
std::vector<RefusedCase> RefusedCases() {
  const auto H = SavedGameError::kHeader;
  const auto U = SavedGameError::kUnknownGame;
  const auto D = SavedGameError::kDamaged;
  const char* sol = "solitaire_8.0.miz";
  const char* riv = "rivers_8.0.miz";
  const char* sli = "slider_17.00.miz";
  const char* kum = "kumika_17.00.miz";
  // Naming a Solitaire file Rivers makes its layout line the data line, since Rivers has none, so
  // the real data line becomes trailing text. Record 1 starts at kRecordsAt+9 and the trailing
  // all-zero record 4 at +36. Slider offsets: 3+7 is the first grid cell and 3+7+81+2 the third
  // next tile; Kumika offsets: 13 is the first queue entry, and 313 and 376 are the first and last
  // grid cells.
  return {
      {"empty file", "", D, Damaged("the file is empty")},
      {"other version", WithLine(sol, 0, "Mizuto 9.0"), H,
       "This saved game is optimised for Mizuto 9.0"},
      {"header in lower case", WithLine(sol, 0, "mizuto 8.0"), H,
       "This saved game is optimised for mizuto 8.0"},
      {"header with a trailing space", WithLine(sli, 0, "Mizuto 17.00 "), H,
       "This saved game is optimised for Mizuto 17.00 "},
      {"no header but a blank line", "\r\nSolitaire\r\n", H, "This saved game is optimised for "},
      {"header only", "Mizuto 8.0\r\n", D, Damaged("it ends after its first line")},
      {"game saved as Unknown", WithLine(sol, 1, "Unknown"), U,
       "This saved game holds no game that can be resumed."},
      {"game of another name", WithLine(sol, 1, "Hashira"), U,
       "This saved game holds no game that can be resumed."},
      {"game name in lower case", WithLine(riv, 1, "rivers"), U,
       "This saved game holds no game that can be resumed."},
      {"no layout named", WithLine(sol, 2, ""), D, Damaged("it names no layout")},
      {"control character in the layout", WithLine(sol, 2, "Layouts\\Gar\tden.lay"), D,
       Damaged("its third line holds control characters")},
      {"text after the data line", FixtureBytes(riv) + "more\r\n", D,
       Damaged("text follows its data line")},
      {"Solitaire file named Rivers", WithLine(sol, 1, "Rivers"), D,
       Damaged("text follows its data line")},
      {"Kumika file read as Slider", WithLine(kum, 1, "Slider"), D,
       Damaged("the data line is 283 characters too long")},
      {"Slider file read as Kumika", WithLine(sli, 1, "Kumika"), D,
       Damaged("the data line is 283 characters too short")},
      {"Slider 17.00 data under header 10.42", WithLine(sli, 0, "Mizuto 10.42"), D,
       Damaged("the data line is 2 characters too long")},
      {"data line without its counts", WithData(riv, [](std::string& d) { d.resize(13); }), D,
       Damaged("the data line is too short to hold its counts")},
      {"data line one character short", WithData(riv, [](std::string& d) { d.pop_back(); }), D,
       Damaged("the data line is 1 character too short")},
      {"data line one character long", WithData(sol, [](std::string& d) { d += '0'; }), D,
       Damaged("the data line is 1 character too long")},
      {"letter in TilesLeft", WithData(sol, Put(0, "0a4")), D,
       Damaged("a number holds something other than digits")},
      {"sign in the clock", WithData(riv, Put(6, "-600")), D,
       Damaged("a number holds something other than digits")},
      {"space in a history record", WithData(sol, Put(kRecordsAt + 3, " 5")), D,
       Damaged("a number holds something other than digits")},
      {"space in the Slider score", WithData(sli, Put(3, " 234567")), D,
       Damaged("a number holds something other than digits")},
      {"sign in the Kumika penalty", WithData(kum, Put(7, "+00020")), D,
       Damaged("a number holds something other than digits")},
      {"more tiles than a set", WithData(sol, Put(0, "146146")), D,
       Damaged("it deals 146 tiles, more than a set holds")},
      {"more tiles left than dealt", WithData(sol, Put(0, "010")), D,
       Damaged("more tiles are left than were dealt")},
      {"an odd number removed", WithData(sol, Put(0, "005")), D,
       Damaged("tiles leave the board in pairs, yet an odd number is gone")},
      {"Rivers of another size", WithData(riv, Put(0, "098100")), D,
       Damaged("Rivers deals 84 or 144 tiles, not 100")},
      {"tile above the tile count", WithData(sol, Put(CellAt(1, 1, 1), Cell(9))), D,
       Damaged("a cell holds tile 9, not a tile of this game")},
      {"cell beyond any tile", WithData(sol, Put(CellAt(5, 34, 20), Cell(207))), D,
       Damaged("a cell holds tile 207, not a tile of this game")},
      {"cell below '0'", WithData(riv, Put(CellAt(3, 10, 10), "/")), D,
       Damaged("a cell holds an unreadable character, not a tile of this game")},
      {"tile twice", WithData(sol, Put(CellAt(1, 1, 1), Cell(6))), D,
       Damaged("tile 6 lies on the board twice")},
      {"board holds more than it says", WithData(sol, Put(CellAt(4, 1, 1), Cell(1))), D,
       Damaged("the board holds 1 tile more than it says")},
      {"board holds fewer than it says",
       WithData(riv,
                [](std::string& d) {
                  // Empties the cells of tiles 15, 16 and 17, at x 1, 3 and 5 on row y 3, so the
                  // board holds three fewer than its 82.
                  d[CellAt(1, 1, 3)] = '0';
                  d[CellAt(1, 3, 3)] = '0';
                  d[CellAt(1, 5, 3)] = '0';
                }),
       D, Damaged("the board holds 3 tiles fewer than it says")},
      {"history X beyond the board", WithData(sol, Put(kRecordsAt + 3, "35")), D,
       Damaged("the move history holds a tile or a place outside the board")},
      {"history Y 0", WithData(sol, Put(kRecordsAt + 9 + 5, "00")), D,
       Damaged("the move history holds a tile or a place outside the board")},
      {"history layer 6", WithData(riv, Put(kRecordsAt + 7, "06")), D,
       Damaged("the move history holds a tile or a place outside the board")},
      {"history tile above the count", WithData(sol, Put(kRecordsAt, "009")), D,
       Damaged("the move history holds a tile or a place outside the board")},
      {"removed record empty", WithData(sol, Put(kRecordsAt + 9, "000000000")), D,
       Damaged("the move history holds a tile or a place outside the board")},
      {"leftover record half empty", WithData(sol, Put(kRecordsAt + 36, "000050101")), D,
       Damaged("the move history holds a tile or a place outside the board")},
      {"removed tile still on the board", WithData(sol, Put(kRecordsAt + 9, "005")), D,
       Damaged("removed tile 5 is still on the board")},
      {"tile removed twice", WithData(sol, Put(kRecordsAt + 9, "001")), D,
       Damaged("tile 1 was removed twice")},
      {"Slider count beyond the board", WithData(sli, Put(0, "082")), D,
       Damaged("more tiles are left than the board holds")},
      {"Slider count off by one", WithData(sli, Put(0, "039")), D,
       Damaged("the board holds 1 tile more than it says")},
      {"Slider kind 8", WithData(sli, Put(3 + 7, Cell(8))), D,
       Damaged("a Slider cell holds an unknown kind")},
      {"Slider next tile 7", WithData(sli, Put(3 + 7 + 81 + 2, Cell(7))), D,
       Damaged("a next tile is of an unknown kind")},
      {"Kumika empty cell", WithData(kum, Put(313, Cell(0))), D,
       Damaged("a Kumika cell holds an unknown kind")},
      {"Kumika kind 8", WithData(kum, Put(376, Cell(8))), D,
       Damaged("a Kumika cell holds an unknown kind")},
      {"Kumika queue kind 8", WithData(kum, Put(13, Cell(8))), D,
       Damaged("the refill queue holds an unknown kind")},
      {"Kumika queue with a hole", WithData(kum, Put(100, Cell(0))), D,
       Damaged("the refill queue has holes")},
      {"Kumika penalty above the score", WithData(kum, Put(0, "0000010")), D,
       Damaged("the penalty is above the score")},
      {"Kumika 10.42 with an empty cell", WithData("kumika_10.42.miz", Put(0, Cell(0))), D,
       Damaged("a Kumika cell holds an unknown kind")},
  };
}

TEST(SavedGameFile, RefusesDamagedFilesWithTheirReason) {
  for (const RefusedCase& c : RefusedCases()) {
    SCOPED_TRACE(c.name);
    const SavedGameRead read = ReadSavedGame(c.bytes);
    EXPECT_FALSE(read.game.has_value());
    EXPECT_EQ(read.kind, c.kind);
    // The message must match exactly, not merely be non-empty.
    EXPECT_EQ(read.error, c.error);
  }
}

TEST(SavedGameFile, AWrongHeaderIsHandedBackForTheMessage) {
  const SavedGameRead read = ReadSavedGame("Mizuto 5.1\r\nSolitaire\r\n");
  EXPECT_EQ(read.kind, SavedGameError::kHeader);
  // The header line is handed back as read, so the message can quote it.
  EXPECT_EQ(read.header, "Mizuto 5.1");

  const std::string long_header(1000, 'x');
  const SavedGameRead junk = ReadSavedGame(long_header);
  // Without any line end the whole input is one header, and only its first 64 characters are kept.
  EXPECT_EQ(junk.header, std::string(64, 'x'));
}

TEST(SavedGameFile, AcceptsEveryHeaderForSolitaireAndEmptyLinesAtTheEnd) {
  for (const char* header : {core::kSaveHeaderOld, core::kSaveHeaderMiddle, core::kSaveHeaderNew}) {
    SCOPED_TRACE(header);
    // The appended "\r\n\n" adds only empty lines after the data line, and these are ignored,
    // unlike the text in the "text after the data line" case.
    const SavedGameRead read = ReadSavedGame(WithLine("solitaire_8.0.miz", 0, header) + "\r\n\n");
    ASSERT_TRUE(read.game.has_value()) << read.error;
    SavedGame expected = SolitaireFixture();
    expected.header = header;
    // Only the header differs from the 8.0 fixture's state.
    EXPECT_EQ(*read.game, expected);
  }
}

TEST(SavedGameFile, SliderJokerLineAndKumikaDifficultyLineAreKept) {
  struct Case {
    const char* fixture;
    std::size_t line;
    const char* text;
    std::function<void(SavedGame&)> expect;
  };
  // Slider's third line "0" clears the joker flag while has_joker_line stays set; Kumika's
  // difficulty line is kept verbatim, empty text included.
  const Case cases[] = {
      {"slider_17.00.miz", 2, "0", [](SavedGame& g) { g.slider.jokers = false; }},
      {"kumika_17.00.miz", 2, "3", [](SavedGame& g) { g.kumika.difficulty_line.assign(1, '3'); }},
      {"kumika_17.00.miz", 2, "", [](SavedGame& g) { g.kumika.difficulty_line.clear(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string file = WithLine(c.fixture, c.line, c.text);
    const SavedGameRead read = ReadSavedGame(file);
    ASSERT_TRUE(read.game.has_value()) << read.error;
    SavedGame expected = std::string(c.fixture) == "slider_17.00.miz"
                             ? SliderFixture(core::kSaveHeaderNew, true, 1234567, {0, 6, 3})
                             : KumikaFixture(core::kSaveHeaderNew, "1");
    c.expect(expected);
    EXPECT_EQ(*read.game, expected);
    // The rewrite reproduces the edited line, so these lines survive a round trip unchanged.
    EXPECT_EQ(WriteSavedGame(*read.game), file);
  }
}

}  // namespace
}  // namespace mizuto::persist
