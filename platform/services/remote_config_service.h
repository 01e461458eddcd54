#pragma once
// Stand-in for the remote configuration service. Its source is a JSON document of remote
// keys to values (remote_config_document.h) at the URL given by --remote-config: http or
// https (libcurl) or file://. Fetch-and-activate runs on a worker thread, honours the
// fetch timeout, and skips the network while the last activation is younger than the
// minimum fetch interval. Activated values are cached under the data directory and are
// active again from the start of the next run, as the device keeps them; a cache from
// another URL is ignored. With no URL there are no remote values at all.
//
// Every asynchronous result is delivered on the main thread (main_thread::Post), at the
// start of a later frame, never inside the call. All calls are main-thread only. The
// fetch timeout holds whatever the source does: a fetch still unanswered past it has
// failed, and neither a new run nor the end of the program waits for its worker.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/remote_config_cache.h"
#include "platform/services/url_fetch.h"

namespace vz::services {

struct RemoteConfigSettings {
  // The service's own defaults, until the game sets its settings.
  std::uint64_t fetchTimeoutInMilliseconds = 60'000;
  std::uint64_t minimumFetchIntervalInMilliseconds = 43'200'000;
  friend bool operator==(const RemoteConfigSettings&, const RemoteConfigSettings&) = default;
};

enum class FetchStatus { NotFetched, Pending, Fetched, FromCache, NoSource, Failed };
std::string_view ToString(FetchStatus status);

struct FetchResult {
  FetchStatus status = FetchStatus::NotFetched;
  std::string detail;  // where the values came from, or what failed
};

class RemoteConfigService {
 public:
  // nullptr when the service cannot be set up on this device (see SimulateSetUpFailure).
  static RemoteConfigService* DefaultInstance();

  // The source of the run; empty: none. Taken when the service starts (its first use).
  static void SetUrl(std::string url);
  static std::string Url();

  void SetConfigSettingsAsync(const RemoteConfigSettings& settings, std::function<void(bool ok)> done);
  void FetchAndActivateAsync(std::function<void(const FetchResult&)> done);
  // In-app defaults: values for keys the active configuration does not hold.
  void SetDefaultsAsync(RemoteValues defaults, std::function<void(bool ok)> done);

  // Keys of the active values and the defaults that begin with `prefix`, in key order.
  std::vector<std::string> GetKeysByPrefix(std::string_view prefix) const;
  // The raw value text of a key (UTF-8), active values first.
  std::optional<std::string> GetValue(std::string_view key) const;

  const RemoteConfigSettings& settings() const { return settings_; }
  FetchStatus lastFetchStatus() const { return lastStatus_; }

  // Tests. A new run: drops every value, setting and running fetch (the cache file
  // stays, as it would on the device), and clears the simulated failure and fetcher.
  static void ResetForTests();
  // Replaces the transfer (FetchUrl) of the fetches started from now on.
  static void SetFetcherForTests(std::function<FetchedText(const std::string& url, std::uint64_t timeoutMs)> fetch);
  // A device on which the service cannot be set up: DefaultInstance gives nullptr.
  static void SimulateSetUpFailure(bool on);

  ~RemoteConfigService();
  RemoteConfigService(const RemoteConfigService&) = delete;
  RemoteConfigService& operator=(const RemoteConfigService&) = delete;

 private:
  RemoteConfigService();
  static RemoteConfigService& Instance();
  void Start();
  bool CacheIsFresh() const;
  void StartWorker();
  void WatchDeadline(unsigned fetch, std::chrono::steady_clock::time_point deadline);
  void OnFetched(unsigned fetch, bool ok, std::string body, std::string error);

  // Shared with the workers: they post their results only while the service lives.
  struct WorkerLink {
    std::mutex mutex;
    bool open = true;
    void Close();
    void Post(std::function<void()> work);
  };
  FetchResult Activate(bool ok, std::string body, std::string error);

  bool started_ = false;
  std::string url_;
  RemoteConfigSettings settings_;
  RemoteValues active_;
  RemoteValues defaults_;
  std::optional<ActivatedConfig> cache_;
  FetchStatus lastStatus_ = FetchStatus::NotFetched;
  std::vector<std::function<void(const FetchResult&)>> waiting_;
  std::shared_ptr<WorkerLink> workers_ = std::make_shared<WorkerLink>();
  unsigned fetch_ = 0;  // the latest fetch: results of any other are dropped
};

}  // namespace vz::services
