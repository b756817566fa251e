// The sockets of two-player play over standalone Asio, run only from Poll() on the main thread.
// Asio is slow to compile: it stays in this one file.
#include "net/tcp_link.h"

#include <array>
#include <charconv>
#include <deque>
#include <optional>
#include <utility>

#include <asio.hpp>

#include "net/peer_messages.h"

namespace mizuto::net {

using asio::ip::tcp;

struct TcpLink::State {
  asio::io_context io;
  std::optional<tcp::acceptor> acceptor;
  tcp::socket data{io};
  tcp::resolver resolver{io};
  std::array<char, kReceiveBufferBytes> received{};
  std::deque<std::string> unsent;
  std::size_t unsent_bytes = 0;
  bool writing = false;
  bool connected = false;
  // Handlers of sockets closed since they were started belong to an older generation and
  // report nothing: one count for the connection, one for the listening socket.
  std::uint64_t generation = 0;
  std::uint64_t acceptor_generation = 0;
  std::vector<LinkEvent> events;

  void Report(LinkEvent::Kind kind, std::string text = {}, int error = 0, bool refused = false) {
    events.push_back({kind, std::move(text), error, refused});
  }

  // Writes at once what the system takes without waiting; returns the bytes written, or
  // nothing when the connection broke.
  std::optional<std::size_t> WriteNow(const std::string& bytes) {
    asio::error_code ec;
    data.non_blocking(true, ec);
    const std::size_t written = ec ? 0 : data.write_some(asio::buffer(bytes), ec);
    if (ec && ec != asio::error::would_block && ec != asio::error::try_again) return std::nullopt;
    return written;
  }

  void CloseData() {
    ++generation;
    asio::error_code ignored;
    resolver.cancel();
    if (connected) {
      // The last words (the pair that ends a match) still leave, and unread bytes are taken in
      // so that the close is an orderly end rather than a reset that may lose them.
      if (!writing) {
        for (const std::string& bytes : unsent) {
          if (WriteNow(bytes).value_or(0) != bytes.size()) break;
        }
      }
      data.shutdown(tcp::socket::shutdown_send, ignored);
      data.non_blocking(true, ignored);
      for (int i = 0; i < 8 && !ignored; ++i) data.read_some(asio::buffer(received), ignored);
    }
    data.close(ignored);
    unsent.clear();
    unsent_bytes = 0;
    writing = false;
    connected = false;
  }

  void Lost() {
    if (!connected) return;
    CloseData();
    Report(LinkEvent::Kind::kClosed);
  }

  void Read() {
    data.async_read_some(asio::buffer(received),
                         [this, g = generation](const asio::error_code& ec, std::size_t size) {
                           if (g != generation) return;
                           if (ec) {
                             Lost();
                             return;
                           }
                           Report(LinkEvent::Kind::kReceived, std::string(received.data(), size));
                           Read();
                         });
  }

  void Write() {
    if (writing || unsent.empty() || !connected) return;
    writing = true;
    asio::async_write(data, asio::buffer(unsent.front()),
                      [this, g = generation](const asio::error_code& ec, std::size_t) {
                        if (g != generation) return;
                        writing = false;
                        if (ec) {
                          Lost();
                          return;
                        }
                        unsent_bytes -= unsent.front().size();
                        unsent.pop_front();
                        Write();
                      });
  }

  static std::string AddressOf(const tcp::socket& socket) {
    asio::error_code ec;
    const tcp::endpoint peer = socket.remote_endpoint(ec);
    return ec ? std::string("?") : peer.address().to_string();
  }

  void Accept() {
    acceptor->async_accept([this, g = acceptor_generation](const asio::error_code& ec,
                                                           tcp::socket caller) {
      if (g != acceptor_generation || !acceptor || !acceptor->is_open()) return;
      if (!ec) {
        if (connected) {
          Report(LinkEvent::Kind::kTurnedAway, AddressOf(caller));
          asio::error_code ignored;
          caller.close(ignored);
        } else {
          ++generation;  // a failed join's handlers must not touch the new connection
          data = std::move(caller);
          connected = true;
          asio::error_code ignored;
          data.set_option(tcp::no_delay(true), ignored);
          Report(LinkEvent::Kind::kAccepted, AddressOf(data));
          Read();
        }
      }
      Accept();
    });
  }

  std::uint16_t ListeningPort() const {
    if (!acceptor || !acceptor->is_open()) return 0;
    asio::error_code ec;
    const tcp::endpoint local = acceptor->local_endpoint(ec);
    return ec ? 0 : local.port();
  }
};

TcpLink::TcpLink() : state_(std::make_unique<State>()) {}

TcpLink::~TcpLink() {
  Close();
}

ListenResult TcpLink::Listen(std::uint16_t port, std::string* error) {
  State& s = *state_;
  if (listening()) return ListenResult::kListening;
  s.acceptor.emplace(s.io);
  asio::error_code ec;
  const tcp::endpoint any(asio::ip::address_v4::any(), port);
  s.acceptor->open(any.protocol(), ec);
  // A host that closed a moment ago leaves its port waiting; it may be taken again at once.
  if (!ec) s.acceptor->set_option(tcp::acceptor::reuse_address(true), ec);
  if (!ec) s.acceptor->bind(any, ec);
  if (!ec) s.acceptor->listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    if (error != nullptr) *error = ec.message();
    asio::error_code ignored;
    s.acceptor->close(ignored);
    s.acceptor.reset();
    return ec == asio::error::address_in_use ? ListenResult::kPortInUse : ListenResult::kFailed;
  }
  s.Accept();
  return ListenResult::kListening;
}

bool TcpLink::listening() const {
  return state_->acceptor && state_->acceptor->is_open();
}

std::uint16_t TcpLink::listening_port() const {
  return state_->ListeningPort();
}

namespace {

// Letters, digits, dots, hyphens, underscores and the colons of an IPv6 address: anything else
// names no host, and is not handed to the resolver.
bool CouldNameAHost(const std::string& host) {
  if (host.empty() || host.size() > 253) return false;
  for (const char c : host) {
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                         (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_' || c == ':';
    if (!allowed) return false;
  }
  return true;
}

}  // namespace

void TcpLink::Join(const std::string& host, std::uint16_t port) {
  State& s = *state_;
  s.CloseData();
  if (!CouldNameAHost(host)) {
    asio::post(s.io, [this, g = s.generation] {
      if (g == state_->generation) state_->Report(LinkEvent::Kind::kLookupFailed);
    });
    return;
  }
  s.resolver.async_resolve(
      host, std::to_string(port),
      [this, g = s.generation, port](const asio::error_code& ec,
                                     const tcp::resolver::results_type& results) {
        State& s = *state_;
        if (g != s.generation) return;
        if (ec || results.empty()) {
          s.Report(LinkEvent::Kind::kLookupFailed);
          return;
        }
        if (s.ListeningPort() == port) {
          for (const auto& entry : results) {
            if (entry.endpoint().address().is_loopback()) {
              s.Report(LinkEvent::Kind::kSelfConnection);
              return;
            }
          }
        }
        asio::async_connect(
            s.data, results, [this, g](const asio::error_code& ec, const tcp::endpoint&) {
              State& s = *state_;
              if (g != s.generation) return;
              if (ec) {
                asio::error_code ignored;
                s.data.close(ignored);
                s.Report(LinkEvent::Kind::kConnectFailed, ec.message(), ec.value(),
                         ec == asio::error::connection_refused);
                return;
              }
              s.connected = true;
              asio::error_code ignored;
              s.data.set_option(tcp::no_delay(true), ignored);
              s.Report(LinkEvent::Kind::kConnected);
              s.Read();
              s.Write();
            });
      });
}

bool TcpLink::connected() const {
  return state_->connected;
}

void TcpLink::Send(const std::string& bytes) {
  State& s = *state_;
  if (!s.connected || bytes.empty()) return;
  std::size_t written = 0;
  if (!s.writing && s.unsent.empty()) {
    const std::optional<std::size_t> now = s.WriteNow(bytes);
    if (!now) {
      s.Lost();
      return;
    }
    written = *now;
    if (written == bytes.size()) return;
  }
  if (s.unsent_bytes + bytes.size() - written > kMostUnsentBytes) {
    s.Lost();
    return;
  }
  s.unsent.push_back(bytes.substr(written));
  s.unsent_bytes += bytes.size() - written;
  s.Write();
}

void TcpLink::Disconnect() {
  State& s = *state_;
  s.CloseData();
  std::erase_if(s.events, [](const LinkEvent& event) { return event.kind != LinkEvent::Kind::kTurnedAway; });
}

void TcpLink::Close() {
  State& s = *state_;
  ++s.acceptor_generation;
  if (s.acceptor) {
    asio::error_code ignored;
    s.acceptor->close(ignored);
    s.acceptor.reset();
  }
  s.CloseData();
  // What the closed sockets still had to report would reach a game that has already ended.
  s.io.restart();
  s.io.poll();
  s.events.clear();
}

std::vector<LinkEvent> TcpLink::Poll() {
  State& s = *state_;
  s.io.restart();
  s.io.poll();
  return std::exchange(s.events, {});
}

HostAddress ParseHostAddress(const std::string& text, std::uint16_t default_port) {
  HostAddress address{text, default_port};
  const auto first = address.host.find_first_not_of(' ');
  const auto last = address.host.find_last_not_of(' ');
  address.host = first == std::string::npos ? std::string()
                                            : address.host.substr(first, last - first + 1);
  // One colon: a port follows (more would be an IPv6 address, taken whole).
  const auto colon = address.host.find(':');
  if (colon != std::string::npos && address.host.find(':', colon + 1) == std::string::npos) {
    unsigned value = 0;
    const char* begin = address.host.data() + colon + 1;
    const char* end = address.host.data() + address.host.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error == std::errc() && stop == end && value >= 1 && value <= 65535) {
      address.port = static_cast<std::uint16_t>(value);
      address.host.resize(colon);
    }
  }
  return address;
}

}  // namespace mizuto::net
