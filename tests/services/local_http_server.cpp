/*
 * Serves a fixed body over HTTP on the loopback address from one background thread, one client at
 * a time. Serve accepts a connection, Handle reads the request headers and then either answers or
 * stays silent, according to the mode. The loops wait in short polls and check the stop flag and
 * the deadline between them, so the destructor can join the thread even while a client hangs.
 */
#include "tests/services/local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace services_test {
namespace {

constexpr int kPollMs = 20;

// A timeout and a poll error both give false, which sends the caller back to its loop condition. A
// closed connection counts as readable, and recv then reports it.
bool WaitReadable(int fd) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, kPollMs) > 0;
}

void SendAll(int fd, const std::string& text) {
  std::size_t sent = 0;
  while (sent < text.size()) {
    // One call may take only part of the text, hence the offset. MSG_NOSIGNAL turns a client that
    // has gone into an error return, where SIGPIPE would end the test process.
    ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

bool Running(const std::atomic<bool>& stop, std::chrono::steady_clock::time_point deadline) {
  return !stop && std::chrono::steady_clock::now() < deadline;
}

}  // namespace

LocalHttpServer::LocalHttpServer(Mode mode, std::string body, std::chrono::milliseconds lifetime)
    : mode_(mode), body_(std::move(body)), deadline_(std::chrono::steady_clock::now() + lifetime) {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;  // any free port
  socklen_t length = sizeof address;
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_, 4) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    // A constructor that throws gets no destructor call, so the socket has to be closed here.
    if (listener_ >= 0) ::close(listener_);
    throw std::runtime_error("the local test server cannot listen on 127.0.0.1");
  }
  port_ = ntohs(address.sin_port);
  // Started last, as the thread uses the listener and the members set above.
  thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
  stop_ = true;
  // The listener is closed only after the join, because the thread may still be polling it.
  thread_.join();
  ::close(listener_);
}

std::string LocalHttpServer::url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/config.json"; }

void LocalHttpServer::Serve() {
  while (Running(stop_, deadline_)) {
    if (!WaitReadable(listener_)) continue;
    int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    Handle(client);
    ::close(client);
  }
}

void LocalHttpServer::Handle(int client) {
  std::string request;
  // The whole text is searched each time, as the blank line that ends the headers may be split
  // between two reads.
  while (Running(stop_, deadline_) && request.find("\r\n\r\n") == std::string::npos) {
    if (!WaitReadable(client)) continue;
    char chunk[1024];
    ssize_t n = ::recv(client, chunk, sizeof chunk, 0);
    if (n <= 0) return;
    request.append(chunk, static_cast<std::size_t>(n));
  }
  // A client that disconnects before the end of its headers has already returned and is not
  // counted.
  ++requests_;
  if (mode_ == Mode::Silent) {
    // Holds the connection open without a word until the client gives up.
    while (Running(stop_, deadline_)) {
      char chunk[256];
      if (WaitReadable(client) && ::recv(client, chunk, sizeof chunk, 0) <= 0) return;
    }
    return;
  }
  // Content-Length is the size in bytes, and the announced close is carried out by Serve once this
  // returns.
  SendAll(client, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                      std::to_string(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_);
}

}  // namespace services_test
