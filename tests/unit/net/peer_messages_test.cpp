// The bytes of each peer message, and how the reader cuts them out of a stream that arrives
// split and joined at will.
#include "net/peer_messages.h"

#include <gtest/gtest.h>

#include <ostream>

namespace mizuto::net {

// Failures show a message as the bytes it travels as.
static void PrintBytes(const PeerMessage& message, std::ostream* os) {
  *os << testing::PrintToString(Encode(message));
}
// gtest finds PrintTo through the namespace of the printed type, so with one overload per message
// kind a failing comparison prints the encoded bytes.
static void PrintTo(const BoardMessage& m, std::ostream* os) {
  PrintBytes(m, os);
}
static void PrintTo(const NameMessage& m, std::ostream* os) {
  PrintBytes(m, os);
}
static void PrintTo(const HoverMessage& m, std::ostream* os) {
  PrintBytes(m, os);
}
static void PrintTo(const SelectionMessage& m, std::ostream* os) {
  PrintBytes(m, os);
}
static void PrintTo(const RefusalMessage& m, std::ostream* os) {
  PrintBytes(m, os);
}

namespace {

using namespace std::string_literals;
using Messages = std::vector<PeerMessage>;

// Narrows each coordinate to a signed byte, so -1 goes out as 0xff.
Place At(int x, int y, int z) {
  return {static_cast<std::int8_t>(x), static_cast<std::int8_t>(y), static_cast<std::int8_t>(z)};
}

// A whole deal with two pairs taken, tiles on both far corners of the play area.
BoardMessage FullBoard() {
  BoardMessage board;
  board.match_kind = 3;
  board.total_tiles = 144;
  board.tiles_left = 140;
  for (int tile = 1; tile <= kMaxTileNumber; ++tile) {
    const int cell = tile - 1;
    // Tile t lies at column (t-1) mod 17 and row (t-1)/17 on odd x and y from 1, layer (t-1) mod 5
    // + 1: tile 1 at (1,1,1), tile 18 at (1,3,3).
    board.places[tile] = At(1 + 2 * (cell % 17), 1 + 2 * (cell / 17), 1 + cell % 5);
  }
  // Four tiles off the board, matching the 140 left.
  for (int taken : {10, 11, 20, 21}) board.places[taken] = Place{};
  // Tile 144 would have sat at (15,17,4); it moves to the largest x, y and z a place may hold, the
  // range tests refusing 35, 21 and 6.
  board.places[144] = At(34, 20, 5);
  return board;
}

// Two tile numbers and two places, sent in that order after "RF-", one byte each.
const RefusalMessage kRefusal{3, 9, At(1, 1, 1), At(34, 20, 5)};

// One message of each of the five kinds, the board a full deal.
Messages OneOfEachKind() {
  return {FullBoard(), NameMessage{"Ann"}, HoverMessage{144}, SelectionMessage{7, 120}, kRefusal};
}

// The stream as the messages go out back to back.
std::string Bytes(const Messages& messages) {
  std::string bytes;
  for (const PeerMessage& message : messages) bytes += Encode(message);
  return bytes;
}

// The bytes with those from `at` on replaced.
std::string With(std::string bytes, std::size_t at, const std::string& replacement) {
  // Overwrites as many bytes as the replacement holds, keeping the length when it fits.
  return bytes.replace(at, replacement.size(), replacement);
}

// Offsets in an encoded board: the 11 bytes of "BOARD-DATA-", then match kind, tiles left and
// total, then three bytes per table entry from entry 0, so tile t starts at 14 + 3t.
constexpr std::size_t kKindAt = 11;
constexpr std::size_t kLeftAt = 12;
constexpr std::size_t kTotalAt = 13;
std::size_t PlaceAt(int tile) {
  return 14 + 3 * tile;
}

// Kind 1, four tiles dealt, tiles 1 and 2 still on the board.
BoardMessage SmallBoard() {
  BoardMessage board;
  board.total_tiles = 4;
  board.tiles_left = 2;
  board.places[1] = At(1, 1, 1);
  board.places[2] = At(3, 1, 1);
  return board;
}

// Names take "NAME-" and eight bytes, cut or padded with spaces; a hover takes "H-" and the tile's
// low byte, 263 giving 7; a selection takes "CL-" and two three-digit numbers, 1234 keeping its
// last three digits; a refusal takes "RF-", two tile bytes and two places.
TEST(PeerMessages, EncodesEachMessageByteForByte) {
  struct Case {
    PeerMessage message;
    std::string bytes;
  };
  const Case cases[] = {
      {NameMessage{"Ann"}, "NAME-Ann     "},
      {NameMessage{"Longername"}, "NAME-Longerna"},
      {NameMessage{""}, "NAME-        "},
      {HoverMessage{0}, "H-\0"s},
      {HoverMessage{144}, "H-\x90"},
      {HoverMessage{256 + 7}, "H-\x07"},  // cut to its byte
      {SelectionMessage{0, 0}, "CL-000000"},
      {SelectionMessage{7, 120}, "CL-007120"},
      {SelectionMessage{144, 1}, "CL-144001"},
      {SelectionMessage{1234, 5}, "CL-234005"},  // cut to three digits
      {SelectionMessage{-995, 0}, "CL-005000"},  // "5" still fills its three bytes
      {kRefusal, "RF-\x03\x09\x01\x01\x01\x22\x14\x05"},
      {RefusalMessage{144, 1, Place{}, At(-1, 2, 3)}, "RF-\x90\x01\0\0\0\xff\x02\x03"s},
  };
  for (const Case& c : cases) EXPECT_EQ(Encode(c.message), c.bytes);
}

// The header goes kind, tiles left, total, whatever order they are set in; the table has 145
// entries of three bytes, tile 1 at table offset 3 and tile 4 at 12, and 16 spaces close the
// message.
TEST(PeerMessages, EncodesTheBoardTableByTileNumber) {
  BoardMessage board;
  board.match_kind = 6;
  board.tiles_left = 2;
  board.total_tiles = 4;
  board.places[0] = At(9, 9, 9);  // the unused entry always goes out empty
  board.places[1] = At(1, 2, 3);
  board.places[4] = At(34, 20, 5);
  std::string table(435, '\0');
  table.replace(3 * 1, 3, "\x01\x02\x03");
  table.replace(3 * 4, 3, "\x22\x14\x05");
  EXPECT_EQ(Encode(board), "BOARD-DATA-\x06\x02\x04" + table + std::string(16, ' '));
}

// Each kind alone in one read comes back equal, with nothing dropped and nothing left waiting.
TEST(MessageReader, ReadsEachMessageBackWhole) {
  for (const PeerMessage& message : OneOfEachKind()) {
    MessageReader reader;
    const MessageReader::Result result = reader.Receive(Encode(message));
    EXPECT_EQ(result.messages, Messages{message});
    EXPECT_EQ(result.dropped, 0);
    EXPECT_FALSE(result.overflowed);
    EXPECT_EQ(reader.buffered(), 0u);
  }
}

// Every split inside a message: the first read yields nothing and keeps all the cut bytes, the
// second completes it and empties the buffer.
TEST(MessageReader, WaitsForTheLastByteWhereverTheStreamSplits) {
  for (const PeerMessage& message : OneOfEachKind()) {
    const std::string bytes = Encode(message);
    for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
      SCOPED_TRACE(testing::Message() << testing::PrintToString(bytes) << " cut at " << cut);
      MessageReader reader;
      const MessageReader::Result head = reader.Receive(bytes.substr(0, cut));
      EXPECT_TRUE(head.messages.empty());
      EXPECT_EQ(head.dropped, 0);
      EXPECT_EQ(reader.buffered(), cut);
      EXPECT_EQ(reader.Receive(bytes.substr(cut)).messages, Messages{message});
      EXPECT_EQ(reader.buffered(), 0u);
    }
  }
}

// One byte per read gives each message as it completes, so they come out in the order sent.
TEST(MessageReader, GivesEachMessageAsItsLastByteArrives) {
  const Messages sent = {HoverMessage{5}, kRefusal, NameMessage{"Bob"}, FullBoard(),
                         SelectionMessage{12, 0}};
  MessageReader reader;
  Messages read;
  for (char byte : Bytes(sent)) {
    MessageReader::Result result = reader.Receive(std::string(1, byte));
    EXPECT_EQ(result.dropped, 0);
    read.insert(read.end(), result.messages.begin(), result.messages.end());
  }
  EXPECT_EQ(read, sent);
  EXPECT_EQ(reader.buffered(), 0u);
}

// Several whole messages in one read come out grouped by kind, board, name, hover, selection,
// refusal, and in the order sent within a kind: sent hover, refusal, selection, name, board, they
// are read board first and refusal last.
TEST(MessageReader, TakesOneReadApartKindByKind) {
  struct Case {
    const char* what;
    Messages sent;
    Messages read;
  };
  const SelectionMessage selection{1, 2};
  const Case cases[] = {
      {"a name before a selection",
       {selection, NameMessage{"Ann"}},
       {NameMessage{"Ann"}, selection}},
      {"the board before everything",
       {HoverMessage{5}, kRefusal, selection, NameMessage{"Ann"}, FullBoard()},
       {FullBoard(), NameMessage{"Ann"}, HoverMessage{5}, selection, kRefusal}},
      {"one kind in the order sent",
       {HoverMessage{1}, HoverMessage{2}, NameMessage{"A"}, HoverMessage{3}},
       {NameMessage{"A"}, HoverMessage{1}, HoverMessage{2}, HoverMessage{3}}},
  };
  for (const Case& c : cases) {
    MessageReader reader;
    EXPECT_EQ(reader.Receive(Bytes(c.sent)).messages, c.read) << c.what;
    EXPECT_EQ(reader.buffered(), 0u) << c.what;
  }
}

// Bytes that begin no message stay until Clear: "junk" and the "H" make 5, the finished hover
// leaves the four of "junk", and "more" before the name adds four, 8 in all.
TEST(MessageReader, KeepsTheBytesBeforeATag) {
  MessageReader reader;
  MessageReader::Result result = reader.Receive("junkH");
  EXPECT_TRUE(result.messages.empty());
  EXPECT_EQ(reader.buffered(), 5u);
  // The kept "H" begins the tag the next bytes finish.
  result = reader.Receive("-\x07");
  EXPECT_EQ(result.messages, Messages{HoverMessage{7}});
  EXPECT_EQ(reader.buffered(), 4u);
  result = reader.Receive("more" + Encode(NameMessage{"Ann"}));
  EXPECT_EQ(result.messages, Messages{NameMessage{"Ann"}});
  EXPECT_EQ(reader.buffered(), 8u);
  reader.Clear();
  EXPECT_EQ(reader.buffered(), 0u);
}

// The inner message sits inside the outer's tag, e.g. "NA" + "NAME-Bob     " + "ME-Carl    "; once
// the inner one is taken out the halves join and the outer one is read in the same call, inner
// first.
TEST(MessageReader, FindsATagJoinedByTakingAMessageOut) {
  BoardMessage cleared;
  cleared.total_tiles = 144;
  struct Case {
    PeerMessage inner;
    PeerMessage outer;
    std::size_t tag_bytes;
  };
  const Case cases[] = {
      {FullBoard(), cleared, 11},
      {NameMessage{"Bob"}, NameMessage{"Carl"}, 5},
      {HoverMessage{1}, HoverMessage{2}, 2},
  };
  for (const Case& c : cases) {
    const std::string outer = Encode(c.outer);
    // Each split point inside the tag, after its first byte and before its last.
    for (std::size_t cut = 1; cut < c.tag_bytes; ++cut) {
      MessageReader reader;
      const std::string bytes = outer.substr(0, cut) + Encode(c.inner) + outer.substr(cut);
      EXPECT_EQ(reader.Receive(bytes).messages, (Messages{c.inner, c.outer})) << bytes;
      EXPECT_EQ(reader.buffered(), 0u) << bytes;
    }
  }
}

// The whole name keeps "H-7" as its own bytes, so only the name comes out; the unfinished
// "NAME-xH-7" gives up its last three bytes as a hover of tile '7', byte 55, leaving the six bytes
// "NAME-x".
TEST(MessageReader, LooksForEachKindAnywhereInTheBuffer) {
  struct Case {
    const char* what;
    std::string bytes;
    Messages read;
    std::size_t left;
  };
  const Case cases[] = {
      {"a whole name holding a hover tag", Encode(NameMessage{"xH-7"}), {NameMessage{"xH-7"}}, 0},
      // Each kind is taken anywhere in the buffer, even inside another kind's unfinished message.
      {"an unfinished name holding a hover tag", "NAME-xH-7", {HoverMessage{'7'}}, 6},
  };
  for (const Case& c : cases) {
    MessageReader reader;
    EXPECT_EQ(reader.Receive(c.bytes).messages, c.read) << c.what;
    EXPECT_EQ(reader.buffered(), c.left) << c.what;
  }
}

// A name set in the middle of an unfinished board is read at once, while the first 100 board bytes
// wait for the rest.
TEST(MessageReader, AnUnfinishedMessageHoldsBackOnlyItsKind) {
  const std::string board = Encode(FullBoard());
  struct Case {
    const char* what;
    std::string first;
    Messages first_read;
    std::size_t waiting;
    std::string rest;
    Messages rest_read;
  };
  const Case cases[] = {
      // The name stands where the board's bytes will come, and still goes out first.
      {"a board begun",
       board.substr(0, 100) + Encode(NameMessage{"Ann"}),
       {NameMessage{"Ann"}},
       100,
       board.substr(100),
       {FullBoard()}},
      {"a hover begun",
       Encode(SelectionMessage{4, 0}) + "H-",
       {SelectionMessage{4, 0}},
       2,
       "\x09",
       {HoverMessage{9}}},
      {"a selection begun",
       Encode(kRefusal) + "CL-01",
       {kRefusal},
       5,
       "2000",
       {SelectionMessage{12, 0}}},
  };
  // "CL-01" and "2000" join to "CL-012000", tile 12 and no second tile.
  for (const Case& c : cases) {
    MessageReader reader;
    EXPECT_EQ(reader.Receive(c.first).messages, c.first_read) << c.what;
    EXPECT_EQ(reader.buffered(), c.waiting) << c.what;
    EXPECT_EQ(reader.Receive(c.rest).messages, c.rest_read) << c.what;
    EXPECT_EQ(reader.buffered(), 0u) << c.what;
  }
}

// Values at the edges of each range read back: an empty table, a default message, names with bytes
// above 127, inner and leading spaces kept and trailing ones cut, tiles 0 and 144, and refused
// places all zero.
TEST(MessageReader, ReadsTheEdgesOfEachField) {
  BoardMessage cleared;
  cleared.match_kind = 6;
  cleared.total_tiles = 144;
  struct Case {
    const char* what;
    std::string bytes;
    PeerMessage read;
  };
  const Case cases[] = {
      {"a cleared board", Encode(cleared), cleared},
      {"no deal yet", Encode(BoardMessage{}), BoardMessage{}},
      {"entry 0 and the reserved bytes ignored",
       With(With(Encode(SmallBoard()), PlaceAt(0), "\x05\x05\x05"), 449, "reserved"), SmallBoard()},
      {"code page letters and inner spaces", "NAME-\xc8~ a    ", NameMessage{"\xc8~ a"}},
      {"leading spaces", "NAME-  Ann   ", NameMessage{"  Ann"}},
      {"only spaces", "NAME-        ", NameMessage{""}},
      {"no tile hovered", "H-\0"s, HoverMessage{0}},
      {"the last tile hovered", "H-\x90", HoverMessage{144}},
      {"nothing selected", "CL-000000", SelectionMessage{0, 0}},
      {"the last tile selected", "CL-144000", SelectionMessage{144, 0}},
      {"a refusal of tiles off the board", "RF-\x01\x90\0\0\0\0\0\0"s,
       RefusalMessage{1, 144, Place{}, Place{}}},
  };
  for (const Case& c : cases) {
    MessageReader reader;
    const MessageReader::Result result = reader.Receive(c.bytes);
    EXPECT_EQ(result.messages, Messages{c.read}) << c.what;
    EXPECT_EQ(result.dropped, 0) << c.what;
  }
}

// Each bad message is followed by a good one of its kind: the bad one counts once in dropped and
// is taken out, so the good one is read and nothing stays.
TEST(MessageReader, DropsAndCountsMessagesWithFieldsOutOfRange) {
  // Each board case breaks one rule: kind 0 or 7; total 146, 255 or odd; more left than dealt;
  // left 1 with only tile 1 placed, so the count agrees yet is odd; fewer placed than left; tile 2
  // gone and tile 5 placed above the total of 4; tile 1 at x 35 or -1, y 21, z 6, or with one
  // coordinate 0 alone.
  const std::string board = Encode(SmallBoard());
  // Name cases put NUL or tab at offset 6, byte 31 in the last padding byte at 12, or DEL in the
  // first name byte at 5, so padding is read like the name.
  const std::string name = Encode(NameMessage{"Ann"});
  // Refusal offsets: tiles at 3 and 4, the first place at 5 to 7, the second at 8 to 10; refused
  // are tiles 0, 145 and 255, both tiles 3, x 35, y 21, the second place's x alone 0, and z -1.
  const std::string refusal = Encode(kRefusal);
  struct Case {
    const char* what;
    std::string bytes;
    PeerMessage next;  // a good message of the same kind behind it
  };
  // Hovers above 144 and selections with 145 in either field, 999, any byte but a digit, or a
  // second tile after a first of 000 are dropped too.
  const Case cases[] = {
      {"match kind 0", With(board, kKindAt, "\0"s), FullBoard()},
      {"match kind 7", With(board, kKindAt, "\x07"), FullBoard()},
      {"146 tiles", With(board, kTotalAt, "\x92"), FullBoard()},
      {"255 tiles", With(board, kTotalAt, "\xff"), FullBoard()},
      {"an odd total", With(board, kTotalAt, "\x05"), FullBoard()},
      {"more tiles left than dealt", With(board, kLeftAt, "\x06"), FullBoard()},
      {"an odd number left", With(With(board, kLeftAt, "\x01"), PlaceAt(2), "\0\0\0"s),
       FullBoard()},
      {"fewer tiles on the board than left", With(board, PlaceAt(2), "\0\0\0"s), FullBoard()},
      {"a tile above the total on the board",
       With(With(board, PlaceAt(2), "\0\0\0"s), PlaceAt(5), "\x05\x01\x01"), FullBoard()},
      {"x 35", With(board, PlaceAt(1), "\x23\x01\x01"), FullBoard()},
      {"x -1", With(board, PlaceAt(1), "\xff\x01\x01"), FullBoard()},
      {"y 21", With(board, PlaceAt(1), "\x01\x15\x01"), FullBoard()},
      {"z 6", With(board, PlaceAt(1), "\x01\x01\x06"), FullBoard()},
      {"x 0 only", With(board, PlaceAt(1), "\0\x01\x01"s), FullBoard()},
      {"y 0 only", With(board, PlaceAt(1), "\x01\0\x01"s), FullBoard()},
      {"z 0 only", With(board, PlaceAt(1), "\x01\x01\0"s), FullBoard()},
      {"a name with a NUL", With(name, 6, "\0"s), NameMessage{"Bob"}},
      {"a name with a tab", With(name, 6, "\t"), NameMessage{"Bob"}},
      {"a name with byte 31", With(name, 12, "\x1f"), NameMessage{"Bob"}},
      {"a name with DEL", With(name, 5, "\x7f"), NameMessage{"Bob"}},
      {"hover 145", "H-\x91", HoverMessage{1}},
      {"hover 255", "H-\xff", HoverMessage{1}},
      {"first 145", "CL-145000", SelectionMessage{1, 2}},
      {"second 145", "CL-001145", SelectionMessage{1, 2}},
      {"999", "CL-999999", SelectionMessage{1, 2}},
      {"a letter", "CL-00a000", SelectionMessage{1, 2}},
      {"a space", "CL- 12000", SelectionMessage{1, 2}},
      {"a sign", "CL-+12000", SelectionMessage{1, 2}},
      {"the byte below '0'", "CL-01200/", SelectionMessage{1, 2}},
      {"the byte above '9'", "CL-01200:", SelectionMessage{1, 2}},
      {"a second without a first", "CL-000007", SelectionMessage{1, 2}},
      {"refused tile 0", With(refusal, 3, "\0"s), kRefusal},
      {"refused tile 145", With(refusal, 3, "\x91"), kRefusal},
      {"refused tile 255", With(refusal, 4, "\xff"), kRefusal},
      {"one tile refused with itself", With(refusal, 4, "\x03"), kRefusal},
      {"a refused place x 35", With(refusal, 5, "\x23"), kRefusal},
      {"a refused place y 21", With(refusal, 9, "\x15"), kRefusal},
      {"a refused place x 0 only", With(refusal, 8, "\0"s), kRefusal},
      {"a refused place z -1", With(refusal, 7, "\xff"), kRefusal},
  };
  for (const Case& c : cases) {
    MessageReader reader;
    const MessageReader::Result result = reader.Receive(c.bytes + Encode(c.next));
    EXPECT_EQ(result.messages, Messages{c.next}) << c.what;
    EXPECT_EQ(result.dropped, 1) << c.what;
    EXPECT_EQ(reader.buffered(), 0u) << c.what;
  }
}

// Eight bytes at most, trailing spaces dropped on reading: "Longername" reads as "Longerna", "Ann
// " as "Ann".
TEST(MessageReader, ReadsNamesCutAndWithoutTrailingSpaces) {
  const std::pair<const char*, const char*> cases[] = {
      {"Ann", "Ann"}, {"Longername", "Longerna"}, {"Ann   ", "Ann"}, {"12345678", "12345678"},
      {"", ""},
  };
  for (const auto& [sent, read] : cases) {
    MessageReader reader;
    EXPECT_EQ(reader.Receive(Encode(NameMessage{sent})).messages, Messages{NameMessage{read}})
        << sent;
  }
}

// Up to kReceiveBufferBytes unparsed bytes stay; one byte more, in a later read or the same one,
// reports overflowed and empties the reader.
TEST(MessageReader, EmptiesItselfWhenMoreThanItsBufferStaysUnparsed) {
  MessageReader reader;
  EXPECT_FALSE(reader.Receive(std::string(kReceiveBufferBytes, 'x')).overflowed);
  EXPECT_EQ(reader.buffered(), kReceiveBufferBytes);
  EXPECT_TRUE(reader.Receive("x").overflowed);
  EXPECT_EQ(reader.buffered(), 0u);
  EXPECT_TRUE(MessageReader().Receive(std::string(kReceiveBufferBytes + 1, 'x')).overflowed);
}

// The limit counts what is left after messages are taken out: a hover behind a full buffer of junk
// is read without overflow, and a hover before too much junk still comes out though the junk
// empties the buffer.
TEST(MessageReader, TakesMessagesOutBeforeCountingWhatStays) {
  const std::string hover = Encode(HoverMessage{3});
  MessageReader reader;
  MessageReader::Result result = reader.Receive(std::string(kReceiveBufferBytes, 'x') + hover);
  EXPECT_EQ(result.messages, Messages{HoverMessage{3}});
  EXPECT_FALSE(result.overflowed);
  EXPECT_EQ(reader.buffered(), kReceiveBufferBytes);

  reader.Clear();
  result = reader.Receive(hover + std::string(kReceiveBufferBytes + 1, 'x'));
  EXPECT_EQ(result.messages, Messages{HoverMessage{3}});
  EXPECT_TRUE(result.overflowed);
  EXPECT_EQ(reader.buffered(), 0u);
}

// Twelve reads of 7000 junk bytes must overflow at some point, the buffer never exceeds its limit
// between reads, and the reader still reads a hover afterwards.
TEST(MessageReader, NeverHoldsMoreThanItsBuffer) {
  MessageReader reader;
  bool overflowed = false;
  for (int read = 0; read < 12; ++read) {
    overflowed |= reader.Receive(std::string(7000, 'x')).overflowed;
    ASSERT_LE(reader.buffered(), kReceiveBufferBytes);
  }
  EXPECT_TRUE(overflowed);
  EXPECT_EQ(reader.Receive(Encode(HoverMessage{3})).messages, Messages{HoverMessage{3}});
}

}  // namespace
}  // namespace mizuto::net
