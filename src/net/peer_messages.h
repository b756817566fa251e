// The messages two copies of the game exchange over their TCP connection, byte for byte, and
// the reader that cuts them out of the received stream. It knows bytes and message fields,
// nothing of the board: the game decides what a well-formed message may do.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mizuto::net {

inline constexpr int kMaxTileNumber = 144;
inline constexpr int kNameBytes = 8;
// Bytes read at once, and what the reader keeps unparsed before it gives up on the peer.
inline constexpr std::size_t kReceiveBufferBytes = 30000;

inline constexpr std::size_t kBoardMessageBytes = 465;
inline constexpr std::size_t kNameMessageBytes = 13;
inline constexpr std::size_t kHoverMessageBytes = 3;
inline constexpr std::size_t kSelectionMessageBytes = 9;
inline constexpr std::size_t kRefusalMessageBytes = 11;

// A tile's anchor as sent: three signed bytes; (0, 0, 0) = not on the board.
struct Place {
  std::int8_t x = 0;
  std::int8_t y = 0;
  std::int8_t z = 0;
  bool OnBoard() const { return x != 0 || y != 0 || z != 0; }
  friend bool operator==(const Place&, const Place&) = default;
};

// "BOARD-DATA-": the whole board, sent by the host at the start and after its automatic shuffle.
struct BoardMessage {
  int match_kind = 1;  // 1..6
  int tiles_left = 0;
  int total_tiles = 0;
  std::array<Place, kMaxTileNumber + 1> places{};  // entry 0 unused
  friend bool operator==(const BoardMessage&, const BoardMessage&) = default;
};

// "NAME-": the sender's player name, trailing spaces removed.
struct NameMessage {
  std::string name;
  friend bool operator==(const NameMessage&, const NameMessage&) = default;
};

// "H-": the tile under the sender's pointer, 0 for none.
struct HoverMessage {
  int tile = 0;
  friend bool operator==(const HoverMessage&, const HoverMessage&) = default;
};

// "CL-": the sender's selection, 0 for none.
struct SelectionMessage {
  int first = 0;
  int second = 0;
  friend bool operator==(const SelectionMessage&, const SelectionMessage&) = default;
};

// "RF-": a pair the sender refused, with where both tiles stand on the sender's board.
struct RefusalMessage {
  int first = 0;
  int second = 0;
  Place first_place;
  Place second_place;
  friend bool operator==(const RefusalMessage&, const RefusalMessage&) = default;
};

using PeerMessage =
    std::variant<BoardMessage, NameMessage, HoverMessage, SelectionMessage, RefusalMessage>;

// The bytes of each message. Names are cut or padded with spaces to 8 bytes; numbers outside
// what a field holds are the caller's error (they are cut to the field).
std::string Encode(const BoardMessage& message);
std::string Encode(const NameMessage& message);
std::string Encode(const HoverMessage& message);
std::string Encode(const SelectionMessage& message);
std::string Encode(const RefusalMessage& message);
std::string Encode(const PeerMessage& message);

// Cuts messages out of the bytes received, in the fixed order of the protocol: every board,
// then every name, hover, selection and refusal. For each kind the first occurrence of its tag
// anywhere in the buffer is taken; a message not yet whole waits for more bytes; a whole one is
// removed (exactly its bytes) whether or not its fields are valid; bytes before a tag stay.
class MessageReader {
 public:
  struct Result {
    std::vector<PeerMessage> messages;  // well-formed ones, in processing order
    int dropped = 0;                    // whole messages whose fields were not valid
    // More than kReceiveBufferBytes stayed unparsed: the buffer was emptied. A peer that
    // speaks this protocol never leaves that much.
    bool overflowed = false;
  };

  // Appends what arrived and takes out every whole message.
  Result Receive(std::string_view bytes);
  std::size_t buffered() const { return buffer_.size(); }
  void Clear() { buffer_.clear(); }

 private:
  std::string buffer_;
};

}  // namespace mizuto::net
