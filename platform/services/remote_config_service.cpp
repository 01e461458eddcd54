/*
 * Fetches remote values on a detached worker and serves them from memory, with in-app defaults
 * behind them. Start takes the URL setting and loads a matching cache; FetchAndActivateAsync then
 * answers from that cache, joins a running fetch or starts a worker. The worker's answer and a
 * deadline check both end in OnFetched on the main thread, where the fetch number and the Pending
 * status let the first one settle the fetch. The service's state is touched on the main thread
 * alone; workers carry copies and post through a shared link.
 */
#include "platform/services/remote_config_service.h"

#include <chrono>
#include <set>
#include <system_error>
#include <thread>

#include "platform/core/log.h"
#include "platform/core/main_thread.h"
#include "platform/core/reset.h"
#include "platform/services/redacted_url.h"
#include "platform/services/url_fetch.h"
#include "platform/storage/json_file.h"

namespace vz::services {
namespace {

// Wall-clock time, because the value is stored in the cache and compared in later runs; the
// deadline uses the steady clock, which clock changes don't move.
std::int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Kept apart from url_, the copy a started service works with. ResetForTests clears that copy but
// not this setting, so the next start takes the same URL again.
std::string& UrlSetting() {
  static std::string url;
  return url;
}

bool& SetUpFails() {
  static bool fails = false;
  return fails;
}

std::function<FetchedText(const std::string&, std::uint64_t)>& Fetcher() {
  static std::function<FetchedText(const std::string&, std::uint64_t)> fetch = FetchUrl;
  return fetch;
}

[[maybe_unused]] const bool kReset =
    EngineReset::Add(ResetStage::Services, "remote config", [] { RemoteConfigService::ResetForTests(); });

// Past the transfer's own time limit, so that its more precise error normally comes first.
constexpr std::chrono::milliseconds kDeadlineGrace{500};

// Posts even when the callback is empty and tests it when the post runs, so callers may pass a
// null function.
template <class Done, class Result>
void Deliver(Done done, Result result) {
  main_thread::Post([done = std::move(done), result = std::move(result)] {
    if (done) done(result);
  });
}

}  // namespace

std::string_view ToString(FetchStatus status) {
  switch (status) {
    case FetchStatus::NotFetched: return "not fetched";
    case FetchStatus::Pending: return "pending";
    case FetchStatus::Fetched: return "fetched and activated";
    case FetchStatus::FromCache: return "cached values still fresh, not fetched";
    case FetchStatus::NoSource: return "no source";
    case FetchStatus::Failed: return "failed";
  }
  return "unknown";
}

RemoteConfigService::RemoteConfigService() {
  // Touching the main-thread queue first makes it outlive this object.
  main_thread::Post([] {});
}

// A worker may be stuck in a source that never answers: the program ends without it.
RemoteConfigService::~RemoteConfigService() { workers_->Close(); }

void RemoteConfigService::WorkerLink::Close() {
  std::lock_guard lock(mutex);
  open = false;
}

void RemoteConfigService::WorkerLink::Post(std::function<void()> work) {
  // The lock is held across the post as well as the test, so once Close has returned no worker can
  // still be posting; later results are dropped.
  std::lock_guard lock(mutex);
  if (open) main_thread::Post(std::move(work));
}

// Gives the object without starting it, which lets SetUrl look at its state without fixing the URL
// too early.
RemoteConfigService& RemoteConfigService::Instance() {
  static RemoteConfigService service;
  return service;
}

RemoteConfigService* RemoteConfigService::DefaultInstance() {
  if (SetUpFails()) return nullptr;
  RemoteConfigService& service = Instance();
  service.Start();
  return &service;
}

void RemoteConfigService::SetUrl(std::string url) {
  const RemoteConfigService& service = Instance();
  if (service.started_ && service.url_ != url) {
    LogWarning("remote configuration: the URL was set after the service started; it applies from the next start");
  }
  UrlSetting() = std::move(url);
}
std::string RemoteConfigService::Url() { return UrlSetting(); }

void RemoteConfigService::Start() {
  if (started_) return;
  started_ = true;
  RemoveOrphanedTemporaries(RemoteConfigCacheFile());
  url_ = UrlSetting();
  // Leaves before the cache is read, so a run without a URL has no active values even if an
  // earlier run left a file.
  if (url_.empty()) return;
  cache_ = ReadActivatedConfig(RemoteConfigCacheFile());
  // Must come before the values are taken over, or another source's values would become active.
  if (cache_ && cache_->source != SourceKey(url_)) cache_.reset();
  if (cache_) active_ = cache_->values;
}

void RemoteConfigService::SetConfigSettingsAsync(const RemoteConfigSettings& settings,
                                                 std::function<void(bool ok)> done) {
  settings_ = settings;
  Deliver(std::move(done), true);
}

void RemoteConfigService::SetDefaultsAsync(RemoteValues defaults, std::function<void(bool ok)> done) {
  defaults_ = std::move(defaults);
  Deliver(std::move(done), true);
}

void RemoteConfigService::FetchAndActivateAsync(std::function<void(const FetchResult&)> done) {
  if (url_.empty()) {
    lastStatus_ = FetchStatus::NoSource;
    Deliver(std::move(done), FetchResult{FetchStatus::NoSource, "no remote configuration URL"});
    return;
  }
  // A pending fetch has to be joined even if the cache now counts as fresh, say after a longer
  // interval was set. Writing FromCache over Pending would make OnFetched drop the answer and
  // leave the waiting callbacks uncalled.
  if (lastStatus_ != FetchStatus::Pending && CacheIsFresh()) {
    active_ = cache_->values;
    lastStatus_ = FetchStatus::FromCache;
    Deliver(std::move(done), FetchResult{FetchStatus::FromCache, RedactedUrl(url_)});
    return;
  }
  // Queued before the Pending test, so the call that starts the fetch and those that join it are
  // answered together.
  waiting_.push_back(std::move(done));
  if (lastStatus_ == FetchStatus::Pending) return;  // joins the fetch under way
  lastStatus_ = FetchStatus::Pending;
  StartWorker();
}

bool RemoteConfigService::CacheIsFresh() const {
  if (!cache_) return false;
  const std::int64_t age = NowMs() - cache_->fetchTimeMs;
  // A negative age means the clock was set back, and the cache counts as stale. The sign is tested
  // before the cast, which would turn it into a huge number. With an interval of 43200000 ms, an
  // age of 43199999 is fresh and 43200000 is not.
  return age >= 0 && static_cast<std::uint64_t>(age) < settings_.minimumFetchIntervalInMilliseconds;
}

// The worker is never waited for: its result, or the deadline, whichever comes first,
// settles the fetch, and the other is dropped.
void RemoteConfigService::StartWorker() {
  const unsigned fetch = ++fetch_;
  const std::uint64_t timeout = settings_.fetchTimeoutInMilliseconds;
  PrepareFetching();
  try {
    // Everything is captured by value because the worker may outlive the service; the shared link
    // keeps its mutex alive for a late post.
    std::thread([url = url_, timeout, fetch, link = workers_, fetcher = Fetcher()] {
      FetchedText fetched = fetcher(url, timeout);
      link->Post([fetch, fetched = std::move(fetched)]() mutable {
        Instance().OnFetched(fetch, fetched.ok, std::move(fetched.body), std::move(fetched.error));
      });
    }).detach();
  } catch (const std::system_error& e) {
    // Posted rather than called, so that callbacks don't run inside FetchAndActivateAsync.
    main_thread::Post([fetch, error = std::string("no worker thread: ") + e.what()] {
      Instance().OnFetched(fetch, false, {}, error);
    });
    return;
  }
  // With a timeout of 60000 ms the deadline falls 60500 ms from now.
  WatchDeadline(fetch, std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout) + kDeadlineGrace);
}

// Checked once a frame on the main thread until the fetch is settled.
void RemoteConfigService::WatchDeadline(unsigned fetch, std::chrono::steady_clock::time_point deadline) {
  main_thread::Post([fetch, deadline] {
    RemoteConfigService& s = Instance();
    // Ends the chain of checks once the fetch is settled, replaced or reset.
    if (fetch != s.fetch_ || s.lastStatus_ != FetchStatus::Pending) return;
    if (std::chrono::steady_clock::now() < deadline) {
      s.WatchDeadline(fetch, deadline);
      return;
    }
    s.OnFetched(fetch, false, {},
                "no answer within " + std::to_string(s.settings_.fetchTimeoutInMilliseconds) + " ms (timed out)");
  });
}

void RemoteConfigService::OnFetched(unsigned fetch, bool ok, std::string body, std::string error) {
  // Whichever of answer and deadline comes second finds the status no longer Pending, or a newer
  // fetch number, and changes nothing.
  if (fetch != fetch_ || lastStatus_ != FetchStatus::Pending) return;
  FetchResult result = Activate(ok, std::move(body), std::move(error));
  lastStatus_ = result.status;
  std::vector<std::function<void(const FetchResult&)>> waiting;
  // The status is set and the list emptied before any callback runs, so a callback may start
  // another fetch: its own callback goes into the fresh list, not the one being walked.
  waiting.swap(waiting_);
  for (auto& done : waiting) {
    if (done) done(result);
  }
}

// A failure returns before active_ and cache_ are touched, so earlier values stay in use. Success
// replaces the whole set: keys absent from the new document are gone from the active values.
FetchResult RemoteConfigService::Activate(bool ok, std::string body, std::string error) {
  if (!ok) return {FetchStatus::Failed, RedactedUrl(url_) + ": " + error};
  std::optional<RemoteValues> values = ParseRemoteDocument(body, error);
  if (!values) {
    LogError("remote configuration " + RedactedUrl(url_) + ": " + error + "; nothing activated");
    return {FetchStatus::Failed, RedactedUrl(url_) + ": " + error};
  }
  // Copied first, since the next line moves the map into the cache; this is also why the count
  // below is taken from active_.
  active_ = *values;
  cache_ = ActivatedConfig{SourceKey(url_), NowMs(), std::move(*values)};
  WriteActivatedConfig(RemoteConfigCacheFile(), *cache_);
  const std::size_t count = active_.size();
  return {FetchStatus::Fetched, std::to_string(count) + (count == 1 ? " key" : " keys") + " from " + RedactedUrl(url_)};
}

std::vector<std::string> RemoteConfigService::GetKeysByPrefix(std::string_view prefix) const {
  // The set merges keys found in both maps and keeps them sorted. The maps are ordered, so each
  // walk starts at the first possible key and stops at the first without the prefix; an empty
  // prefix gives every key.
  std::set<std::string> keys;
  for (const RemoteValues* values : {&active_, &defaults_}) {
    for (auto it = values->lower_bound(std::string(prefix)); it != values->end() && it->first.starts_with(prefix);
         ++it) {
      keys.insert(it->first);
    }
  }
  return {keys.begin(), keys.end()};
}

std::optional<std::string> RemoteConfigService::GetValue(std::string_view key) const {
  for (const RemoteValues* values : {&active_, &defaults_}) {
    if (auto it = values->find(std::string(key)); it != values->end()) return it->second;
  }
  return std::nullopt;
}

void RemoteConfigService::ResetForTests() {
  RemoteConfigService& s = Instance();
  // Counted up, not set back to zero: a worker left from the old run still carries its number,
  // which a new fetch could otherwise reuse and so accept the old result.
  ++s.fetch_;
  s.started_ = false;
  s.url_.clear();
  s.settings_ = {};
  s.active_.clear();
  s.defaults_.clear();
  s.cache_.reset();
  s.lastStatus_ = FetchStatus::NotFetched;
  // Callbacks still waiting are discarded without being called.
  s.waiting_.clear();
  SetUpFails() = false;
  Fetcher() = FetchUrl;
}

void RemoteConfigService::SetFetcherForTests(std::function<FetchedText(const std::string&, std::uint64_t)> fetch) {
  Fetcher() = std::move(fetch);
}

void RemoteConfigService::SimulateSetUpFailure(bool on) { SetUpFails() = on; }

}  // namespace vz::services
