/*
 * Encodes outgoing messages onto the TCP link and cuts incoming bytes into messages, adding up the
 * reader's dropped count and any overflow until Reset clears them.
 */
#include "app/network_play.h"

namespace mizuto::app {

void NetworkPlay::Send(const net::PeerMessage& message) {
  link_.Send(net::Encode(message));
}

std::vector<net::PeerMessage> NetworkPlay::Read(std::string_view bytes) {
  net::MessageReader::Result result = reader_.Receive(bytes);
  dropped_ += result.dropped;
  overflowed_ = overflowed_ || result.overflowed;
  return std::move(result.messages);
}

void NetworkPlay::Reset() {
  reader_.Clear();
  dropped_ = 0;
  overflowed_ = false;
}

}  // namespace mizuto::app
