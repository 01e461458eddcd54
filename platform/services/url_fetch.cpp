#include "platform/services/url_fetch.h"

#include <curl/curl.h>
#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace vz::services {
namespace {

// Transfers under way on worker threads. The process's exit tears down libcurl's TLS
// library while a worker may still be inside it, so the exit gives them a moment first.
struct InFlight {
  std::mutex mutex;
  std::condition_variable settled;
  int count = 0;
};
InFlight& Transfers() {
  static auto* transfers = new InFlight;  // never destroyed: workers may outlive statics
  return *transfers;
}
constexpr std::chrono::milliseconds kExitGrace{250};

void WaitBrieflyForTransfers() {
  InFlight& t = Transfers();
  std::unique_lock lock(t.mutex);
  t.settled.wait_for(lock, kExitGrace, [&] { return t.count == 0; });
}

class TransferInFlight {
 public:
  TransferInFlight() {
    std::lock_guard lock(Transfers().mutex);
    ++Transfers().count;
  }
  ~TransferInFlight() {
    std::lock_guard lock(Transfers().mutex);
    --Transfers().count;
    Transfers().settled.notify_all();
  }
  TransferInFlight(const TransferInFlight&) = delete;
  TransferInFlight& operator=(const TransferInFlight&) = delete;
};

struct Body {
  std::string text;
  bool tooLarge = false;
};

std::size_t Append(char* data, std::size_t size, std::size_t count, void* user) {
  auto* body = static_cast<Body*>(user);
  const std::size_t bytes = size * count;
  // The check comes before the append, so the text never exceeds the limit: exactly 1,048,576
  // bytes pass, one more stops the transfer.
  if (body->text.size() + bytes > kMaxFetchedBytes) {
    body->tooLarge = true;
    return 0;  // makes curl stop with a write error
  }
  body->text.append(data, bytes);
  return bytes;
}

void Configure(CURL* curl, const std::string& url, std::uint64_t timeoutMilliseconds, Body& body) {
  const long timeout = static_cast<long>(timeoutMilliseconds);
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
  // Redirects leave out file, so a web server cannot point the fetch at a local file.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeout);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeout);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // signals and worker threads do not mix
  // Without this an HTTP error page, such as a 404, would arrive as a successful body.
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
}

// A file source must be a plain file: opening a pipe or a device would block the worker
// until someone writes to it, past any time limit of the transfer.
bool IsPlainFileOrNoFile(const std::string& url) {
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
  char* scheme = nullptr;
  char* path = nullptr;
  bool plain = true;
  if (parts && curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
      curl_url_get(parts.get(), CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK && std::string_view(scheme) == "file" &&
      curl_url_get(parts.get(), CURLUPART_PATH, &path, CURLU_URLDECODE) == CURLUE_OK) {
    struct stat info {};
    plain = ::stat(path, &info) != 0 || S_ISREG(info.st_mode);
  }
  curl_free(scheme);
  curl_free(path);
  return plain;
}

}  // namespace

void PrepareFetching() {
  static std::once_flag once;
  std::call_once(once, [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // Registered after libcurl's own exit handlers, so it runs before them.
    std::atexit(WaitBrieflyForTransfers);
  });
}

FetchedText FetchUrl(const std::string& url, std::uint64_t timeoutMilliseconds) {
  PrepareFetching();
  TransferInFlight inFlight;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return {false, {}, "libcurl could not start a transfer"};
  if (!IsPlainFileOrNoFile(url)) return {false, {}, "the file source is not a plain file (a pipe or a device?)"};
  Body body;
  char detail[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, detail);
  Configure(curl.get(), url, timeoutMilliseconds, body);
  const CURLcode code = curl_easy_perform(curl.get());
  if (body.tooLarge) return {false, {}, "the answer is larger than " + std::to_string(kMaxFetchedBytes) + " bytes"};
  if (code != CURLE_OK) return {false, {}, detail[0] ? detail : curl_easy_strerror(code)};
  return {true, std::move(body.text), {}};
}

}  // namespace vz::services
