#pragma once
// A tiny HTTP server for the end-to-end tests: 127.0.0.1 only, on a free port, one
// request at a time. It answers every GET with the body it was given, or, when silent,
// reads the request and never answers. It stops when destroyed or after its lifetime,
// whichever comes first.
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

namespace services_test {

class LocalHttpServer {
 public:
  enum class Mode { Answer, Silent };

  explicit LocalHttpServer(Mode mode, std::string body = {},
                           std::chrono::milliseconds lifetime = std::chrono::seconds(20));
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  std::string url() const;  // http://127.0.0.1:<port>/config.json
  int requests() const { return requests_.load(); }

 private:
  void Serve();
  void Handle(int client);

  Mode mode_;
  std::string body_;
  std::chrono::steady_clock::time_point deadline_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  std::thread thread_;
};

}  // namespace services_test
