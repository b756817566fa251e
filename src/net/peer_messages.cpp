// Encoding the peer messages, and cutting them out of the received stream.
#include "net/peer_messages.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace mizuto::net {

namespace {

constexpr std::string_view kBoardTag = "BOARD-DATA-";
constexpr std::string_view kNameTag = "NAME-";
constexpr std::string_view kHoverTag = "H-";
constexpr std::string_view kSelectionTag = "CL-";
constexpr std::string_view kRefusalTag = "RF-";

constexpr std::size_t kPlaceBytes = 3;
constexpr std::size_t kTableBytes = (kMaxTileNumber + 1) * kPlaceBytes;
constexpr std::size_t kReservedBytes = 16;
constexpr std::size_t kDigitsBytes = 3;
// Where a tile may stand: columns 1..34, rows 1..20, layers 1..5.
constexpr int kColumns = 34;
constexpr int kRows = 20;
constexpr int kLayers = 5;

static_assert(kBoardTag.size() + 3 + kTableBytes + kReservedBytes == kBoardMessageBytes);
static_assert(kNameTag.size() + kNameBytes == kNameMessageBytes);
static_assert(kHoverTag.size() + 1 == kHoverMessageBytes);
static_assert(kSelectionTag.size() + 2 * kDigitsBytes == kSelectionMessageBytes);
static_assert(kRefusalTag.size() + 2 + 2 * kPlaceBytes == kRefusalMessageBytes);

// ---- Writing ----

char LowByte(int value) {
  return static_cast<char>(static_cast<unsigned char>(value));
}

void AppendPlace(std::string& out, const Place& place) {
  out += static_cast<char>(place.x);
  out += static_cast<char>(place.y);
  out += static_cast<char>(place.z);
}

// The last three characters of the text of t + 1000, as the peer writes them; a shorter text
// (only for numbers far below zero) is filled with zeros so the field keeps its width.
std::string ThreeDigits(int tile) {
  std::string text = std::to_string(static_cast<long long>(tile) + 1000);
  if (text.size() < kDigitsBytes) text.insert(0, kDigitsBytes - text.size(), '0');
  return text.substr(text.size() - kDigitsBytes);
}

// ---- Reading ----

int Byte(std::string_view body, std::size_t at) {
  return static_cast<unsigned char>(body[at]);
}

Place PlaceAt(std::string_view body, std::size_t at) {
  return {static_cast<std::int8_t>(body[at]), static_cast<std::int8_t>(body[at + 1]),
          static_cast<std::int8_t>(body[at + 2])};
}

bool IsTile(int tile) {
  return tile >= 1 && tile <= kMaxTileNumber;
}

bool InPlayArea(const Place& place) {
  return place.x >= 1 && place.x <= kColumns && place.y >= 1 && place.y <= kRows && place.z >= 1 &&
         place.z <= kLayers;
}

bool ValidPlace(const Place& place) {
  return !place.OnBoard() || InPlayArea(place);
}

bool ValidCounts(const BoardMessage& board) {
  return board.match_kind >= 1 && board.match_kind <= 6 && board.total_tiles <= kMaxTileNumber &&
         board.total_tiles % 2 == 0 && board.tiles_left <= board.total_tiles &&
         board.tiles_left % 2 == 0;
}

bool ValidPlaces(const BoardMessage& board) {
  int on_board = 0;
  for (int tile = 1; tile <= kMaxTileNumber; ++tile) {
    const Place& place = board.places[tile];
    if (!ValidPlace(place)) return false;
    if (!place.OnBoard()) continue;
    if (tile > board.total_tiles) return false;
    ++on_board;
  }
  return on_board == board.tiles_left;
}

std::optional<PeerMessage> ReadBoard(std::string_view body) {
  BoardMessage board;
  board.match_kind = Byte(body, 0);
  board.tiles_left = Byte(body, 1);
  board.total_tiles = Byte(body, 2);
  // Entry 0 stands in the table but means nothing; it stays (0, 0, 0).
  for (int tile = 1; tile <= kMaxTileNumber; ++tile) {
    board.places[tile] = PlaceAt(body, 3 + tile * kPlaceBytes);
  }
  if (!ValidCounts(board) || !ValidPlaces(board)) return std::nullopt;
  return board;
}

std::optional<PeerMessage> ReadName(std::string_view body) {
  for (char c : body) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) return std::nullopt;
  }
  // Bytes from 128 up are letters of the sender's code page and stay as they are.
  const std::size_t end = body.find_last_not_of(' ');
  return NameMessage{std::string(body.substr(0, end == std::string_view::npos ? 0 : end + 1))};
}

std::optional<PeerMessage> ReadHover(std::string_view body) {
  const int tile = Byte(body, 0);
  if (tile > kMaxTileNumber) return std::nullopt;
  return HoverMessage{tile};
}

std::optional<int> ReadDigits(std::string_view digits) {
  int value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::optional<PeerMessage> ReadSelection(std::string_view body) {
  const std::optional<int> first = ReadDigits(body.substr(0, kDigitsBytes));
  const std::optional<int> second = ReadDigits(body.substr(kDigitsBytes, kDigitsBytes));
  if (!first || !second || *first > kMaxTileNumber || *second > kMaxTileNumber) {
    return std::nullopt;
  }
  if (*first == 0 && *second != 0) return std::nullopt;
  return SelectionMessage{*first, *second};
}

std::optional<PeerMessage> ReadRefusal(std::string_view body) {
  RefusalMessage refusal;
  refusal.first = Byte(body, 0);
  refusal.second = Byte(body, 1);
  refusal.first_place = PlaceAt(body, 2);
  refusal.second_place = PlaceAt(body, 2 + kPlaceBytes);
  if (!IsTile(refusal.first) || !IsTile(refusal.second) || refusal.first == refusal.second ||
      !ValidPlace(refusal.first_place) || !ValidPlace(refusal.second_place)) {
    return std::nullopt;
  }
  return refusal;
}

// One kind of message: its tag, its whole length and how its fields after the tag read.
struct Kind {
  std::string_view tag;
  std::size_t bytes;
  std::optional<PeerMessage> (*read)(std::string_view body);
};

// In the order the protocol takes them out of the buffer.
constexpr Kind kKinds[] = {
    {kBoardTag, kBoardMessageBytes, ReadBoard},
    {kNameTag, kNameMessageBytes, ReadName},
    {kHoverTag, kHoverMessageBytes, ReadHover},
    {kSelectionTag, kSelectionMessageBytes, ReadSelection},
    {kRefusalTag, kRefusalMessageBytes, ReadRefusal},
};

// The buffer while one kind is taken out of it: buffer[0, kept) stays, buffer[next, end) is yet
// to be scanned, and the bytes between were messages already taken out. Bytes move down once,
// in blocks, so taking out many messages stays linear in the buffer.
class Scan {
 public:
  explicit Scan(std::string& buffer) : buffer_(buffer) {}

  // Where the tag stands first in what is left, as an offset into the buffer; npos if nowhere.
  std::size_t Find(std::string_view tag) {
    // A tag can begin in the last bytes kept and end in those still to scan: join them.
    const std::size_t tail = std::min(kept_, tag.size() - 1);
    if (kept_ < next_) {
      Traits::move(&buffer_[next_ - tail], &buffer_[kept_ - tail], tail);
      kept_ -= tail;
      next_ -= tail;
    }
    return buffer_.find(tag, next_);
  }

  // Keeps the bytes still to scan up to offset `end`, then passes over `removed` bytes.
  void KeepUpTo(std::size_t end, std::size_t removed = 0) {
    if (kept_ < next_) Traits::move(&buffer_[kept_], &buffer_[next_], end - next_);
    kept_ += end - next_;
    next_ = end + removed;
  }

  void Finish() {
    KeepUpTo(buffer_.size());
    buffer_.resize(kept_);
  }

 private:
  using Traits = std::string::traits_type;
  std::string& buffer_;
  std::size_t kept_ = 0;
  std::size_t next_ = 0;
};

// Takes out every whole message of one kind, each time at the first place its tag stands in
// what is left, so a tag joined by taking out a message is found too.
void TakeKind(std::string& buffer, const Kind& kind, MessageReader::Result& result) {
  const std::size_t body_bytes = kind.bytes - kind.tag.size();
  Scan scan(buffer);
  for (std::size_t at; (at = scan.Find(kind.tag)) != std::string::npos;) {
    if (buffer.size() - at < kind.bytes) break;  // not whole yet: this kind waits
    std::optional<PeerMessage> message =
        kind.read(std::string_view(buffer).substr(at + kind.tag.size(), body_bytes));
    if (message) {
      result.messages.push_back(std::move(*message));
    } else {
      ++result.dropped;
    }
    scan.KeepUpTo(at, kind.bytes);
  }
  scan.Finish();
}

}  // namespace

std::string Encode(const BoardMessage& message) {
  std::string out(kBoardTag);
  out += LowByte(message.match_kind);
  out += LowByte(message.tiles_left);
  out += LowByte(message.total_tiles);
  AppendPlace(out, Place{});  // entry 0 always goes out empty
  for (int tile = 1; tile <= kMaxTileNumber; ++tile) AppendPlace(out, message.places[tile]);
  out.append(kReservedBytes, ' ');
  return out;
}

std::string Encode(const NameMessage& message) {
  std::string name = message.name.substr(0, kNameBytes);
  name.resize(kNameBytes, ' ');
  return std::string(kNameTag) + name;
}

std::string Encode(const HoverMessage& message) {
  return std::string(kHoverTag) + LowByte(message.tile);
}

std::string Encode(const SelectionMessage& message) {
  return std::string(kSelectionTag) + ThreeDigits(message.first) + ThreeDigits(message.second);
}

std::string Encode(const RefusalMessage& message) {
  std::string out(kRefusalTag);
  out += LowByte(message.first);
  out += LowByte(message.second);
  AppendPlace(out, message.first_place);
  AppendPlace(out, message.second_place);
  return out;
}

std::string Encode(const PeerMessage& message) {
  return std::visit([](const auto& m) { return Encode(m); }, message);
}

MessageReader::Result MessageReader::Receive(std::string_view bytes) {
  buffer_.append(bytes);
  Result result;
  for (const Kind& kind : kKinds) TakeKind(buffer_, kind, result);
  if (buffer_.size() > kReceiveBufferBytes) {
    std::string().swap(buffer_);  // gives the memory back too
    result.overflowed = true;
  }
  return result;
}

}  // namespace mizuto::net
