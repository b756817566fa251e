// The connection of a network game as the two-player game sees it: messages out as bytes,
// bytes in as messages, and the patience the program has with a peer that sends garbage.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "games/twoplayer/peer_link.h"
#include "net/peer_messages.h"
#include "net/tcp_link.h"

namespace mizuto::app {

// Messages a peer may send that break the rules before the program stops listening to it.
inline constexpr int kMostBadMessages = 16;

class NetworkPlay final : public games::PeerLink {
 public:
  net::TcpLink& link() { return link_; }
  const net::TcpLink& link() const { return link_; }
  void Send(const net::PeerMessage& message) override;

  // What arrived, cut into messages. Afterwards Garbled() tells whether the peer is to be left.
  std::vector<net::PeerMessage> Read(std::string_view bytes);
  // The peer broke the rules too often (refused counts those the game turned down).
  bool Garbled(int refused) const { return overflowed_ || dropped_ + refused > kMostBadMessages; }
  // A new connection starts with a clean record.
  void Reset();

 private:
  net::TcpLink link_;
  net::MessageReader reader_;
  int dropped_ = 0;
  bool overflowed_ = false;
};

}  // namespace mizuto::app
