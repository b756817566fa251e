// One TCP connection between two copies of the game, and the listening socket that takes it.
// Nothing here waits: Poll() runs what the sockets have ready and reports it, so the main loop
// can call it every clock tick and a silent peer never holds a frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mizuto::net {

inline constexpr std::uint16_t kGamePort = 2200;
// What may wait unsent for a peer that reads nothing before the connection is given up.
inline constexpr std::size_t kMostUnsentBytes = 1 << 20;

struct LinkEvent {
  enum class Kind {
    kLookupFailed,     // the host name is unknown
    kSelfConnection,   // the name leads back to this program's own listening socket
    kConnected,        // joining: the connection is made
    kConnectFailed,    // joining: refused (no one listens) or another error
    kAccepted,         // hosting: a peer called; text holds its address
    kTurnedAway,       // hosting: a second caller, closed at once; text holds its address
    kReceived,         // bytes arrived, in text
    kClosed,           // the peer closed the connection, or it broke
  };
  Kind kind = Kind::kClosed;
  std::string text;
  int error = 0;         // kConnectFailed: the system's error number
  bool refused = false;  // kConnectFailed: nobody listens there
};

enum class ListenResult { kListening, kPortInUse, kFailed };

class TcpLink {
 public:
  TcpLink();
  ~TcpLink();
  TcpLink(const TcpLink&) = delete;
  TcpLink& operator=(const TcpLink&) = delete;

  // Listens on every address of the machine; port 0 lets the system choose one (tests).
  ListenResult Listen(std::uint16_t port, std::string* error);
  bool listening() const;
  std::uint16_t listening_port() const;
  // Looks the name up and connects, both in the background.
  void Join(const std::string& host, std::uint16_t port);
  bool connected() const;
  // Queued and written in the background; dropped when nothing is connected.
  void Send(const std::string& bytes);
  // Drops the connection (or the join under way) and keeps listening.
  void Disconnect();
  // Closes the connection and the listening socket; what they still had to say is dropped.
  void Close();
  // Runs every handler that is ready, without waiting, and returns what happened in order.
  std::vector<LinkEvent> Poll();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// "name" or "name:port": the host and the port a typed address asks for.
struct HostAddress {
  std::string host;
  std::uint16_t port = kGamePort;
};
HostAddress ParseHostAddress(const std::string& text, std::uint16_t default_port);

}  // namespace mizuto::net
