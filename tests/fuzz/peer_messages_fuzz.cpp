// Fuzz target: any bytes, fed to one reader split and joined in any way, give only messages
// whose fields are valid, that travel again as the same message, and that are exactly the ones
// the protocol's rule cuts out, taken one search from the start at a time.
//
// Input: byte 0 holds in bits 0-2 how many chunk sizes follow (none: one chunk) and in bits 3-5
// which filler, if any, goes first to bring the reader near its limit; then the sizes, each giving
// a chunk of 1 to 256 bytes, used in turn; then the stream.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/peer_messages.h"

namespace {

using namespace mizuto::net;

void Require(bool holds) {
  if (!holds) __builtin_trap();
}

struct Kind {
  std::string_view tag;
  std::size_t bytes;
};

constexpr Kind kKinds[] = {
    {"BOARD-DATA-", kBoardMessageBytes}, {"NAME-", kNameMessageBytes},  {"H-", kHoverMessageBytes},
    {"CL-", kSelectionMessageBytes},     {"RF-", kRefusalMessageBytes},
};

// The rule as the protocol states it, with a search from the start for every message.
class PlainCutter {
 public:
  // The bytes of every whole message taken out, in order.
  std::vector<std::string> Receive(std::string_view bytes, bool& overflowed) {
    buffer_.append(bytes);
    std::vector<std::string> cut;
    for (const Kind& kind : kKinds) {
      for (std::size_t at; (at = buffer_.find(kind.tag)) != std::string::npos;) {
        if (buffer_.size() - at < kind.bytes) break;
        cut.push_back(buffer_.substr(at, kind.bytes));
        buffer_.erase(at, kind.bytes);
      }
    }
    overflowed = buffer_.size() > kReceiveBufferBytes;
    if (overflowed) buffer_.clear();
    return cut;
  }
  std::size_t buffered() const { return buffer_.size(); }

 private:
  std::string buffer_;
};

// What the encoder writes for a valid message with these bytes: the board's unused entry
// and reserved bytes are not read back.
std::string AsEncoded(std::string bytes) {
  if (bytes.size() == kBoardMessageBytes) {
    bytes.replace(14, 3, 3, '\0');
    bytes.replace(kBoardMessageBytes - 16, 16, 16, ' ');
  }
  return bytes;
}

bool IsTile(int tile) {
  return tile >= 1 && tile <= kMaxTileNumber;
}

bool ValidPlace(const Place& p) {
  return !p.OnBoard() || (p.x >= 1 && p.x <= 34 && p.y >= 1 && p.y <= 20 && p.z >= 1 && p.z <= 5);
}

bool Valid(const BoardMessage& m) {
  if (m.match_kind < 1 || m.match_kind > 6 || m.total_tiles < 0 || m.total_tiles > kMaxTileNumber ||
      m.total_tiles % 2 != 0 || m.tiles_left < 0 || m.tiles_left > m.total_tiles ||
      m.tiles_left % 2 != 0 || m.places[0].OnBoard()) {
    return false;
  }
  int on_board = 0;
  for (int tile = 1; tile <= kMaxTileNumber; ++tile) {
    const Place& place = m.places[tile];
    if (!ValidPlace(place) || (place.OnBoard() && tile > m.total_tiles)) return false;
    on_board += place.OnBoard() ? 1 : 0;
  }
  return on_board == m.tiles_left;
}

bool Valid(const NameMessage& m) {
  if (m.name.size() > kNameBytes || (!m.name.empty() && m.name.back() == ' ')) return false;
  for (char c : m.name) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) return false;
  }
  return true;
}

bool Valid(const HoverMessage& m) {
  return m.tile >= 0 && m.tile <= kMaxTileNumber;
}

bool Valid(const SelectionMessage& m) {
  return m.first >= 0 && m.first <= kMaxTileNumber && m.second >= 0 && m.second <= kMaxTileNumber &&
         (m.first != 0 || m.second == 0);
}

bool Valid(const RefusalMessage& m) {
  return IsTile(m.first) && IsTile(m.second) && m.first != m.second && ValidPlace(m.first_place) &&
         ValidPlace(m.second_place);
}

// A fresh reader given the message's bytes reads that message and nothing else.
void RequireTravelsAgain(const PeerMessage& message) {
  MessageReader fresh;
  const MessageReader::Result again = fresh.Receive(Encode(message));
  Require(again.messages.size() == 1 && again.messages[0] == message);
  Require(again.dropped == 0 && !again.overflowed && fresh.buffered() == 0);
}

void Feed(MessageReader& reader, PlainCutter& plain, std::string_view chunk) {
  const MessageReader::Result result = reader.Receive(chunk);
  bool overflowed = false;
  const std::vector<std::string> cut = plain.Receive(chunk, overflowed);
  Require(result.overflowed == overflowed);
  Require(reader.buffered() <= kReceiveBufferBytes && reader.buffered() == plain.buffered());
  Require(result.dropped >= 0 && cut.size() == result.messages.size() + result.dropped);
  // The messages returned are, in order, the valid ones among those cut out.
  std::size_t next = 0;
  for (const PeerMessage& message : result.messages) {
    Require(std::visit([](const auto& m) { return Valid(m); }, message));
    RequireTravelsAgain(message);
    const std::string bytes = Encode(message);
    while (next < cut.size() && AsEncoded(cut[next]) != bytes) ++next;
    Require(next < cut.size());
    ++next;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // How many bytes short of overflowing the filler leaves the reader; 0: no filler.
  constexpr std::size_t kFillerGaps[] = {0, 1, 2, 3, 11, 465, 1000, 4096};
  if (size == 0) return 0;
  const std::size_t size_count = data[0] & 7u;
  const std::size_t gap = kFillerGaps[(data[0] >> 3) & 7u];
  if (size < 1 + size_count) return 0;
  const uint8_t* sizes = data + 1;
  const std::string_view stream(reinterpret_cast<const char*>(data + 1 + size_count),
                                size - 1 - size_count);

  MessageReader reader;
  PlainCutter plain;
  if (gap != 0) Feed(reader, plain, std::string(kReceiveBufferBytes + 1 - gap, '.'));
  std::size_t turn = 0;
  for (std::size_t at = 0; at < stream.size();) {
    const std::size_t chunk = size_count == 0 ? stream.size() : sizes[turn++ % size_count] + 1u;
    Feed(reader, plain, stream.substr(at, chunk));
    at += chunk;
  }
  return 0;
}
