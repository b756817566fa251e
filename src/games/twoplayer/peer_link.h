// Where the two-player game sends what the other side must know; the program connects it to
// the network, a test to whatever it likes.
#pragma once

#include "net/peer_messages.h"

namespace mizuto::games {

class PeerLink {
 public:
  virtual ~PeerLink() = default;
  virtual void Send(const net::PeerMessage& message) = 0;
};

}  // namespace mizuto::games
