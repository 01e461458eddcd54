#include "platform/services/remote_config_service.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <future>
#include <iterator>
#include <thread>

#include "platform/core/log.h"
#include "platform/core/main_thread.h"
#include "platform/core/paths.h"
#include "platform/services/remote_config_cache.h"
#include "tests/services/test_support.h"

namespace vz::services {
namespace {

using services_test::FileUrl;
using services_test::PumpUntil;
using services_test::TempDir;
using services_test::WriteFile;

std::int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Each test is a fresh run of the application on a device with an empty data folder,
// its source a file that the test writes.
class RemoteConfigServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    paths::SetDataDir(data_.path());
    // Empties the queue of callbacks left by an earlier test, which could otherwise run in the
    // middle of this one.
    main_thread::RunPending();
    SetLogCapture(true);
    NewRun(FileUrl(source_));
  }
  void TearDown() override {
    RemoteConfigService::ResetForTests();
    RemoteConfigService::SetUrl("");
    main_thread::RunPending();
    SetLogCapture(false);
  }

  // Drops the service but leaves the data folder alone, so the new instance finds the cache of the
  // previous run. The URL is set before the instance is next asked for.
  void NewRun(const std::string& url) {
    RemoteConfigService::ResetForTests();
    RemoteConfigService::SetUrl(url);
    main_thread::RunPending();
  }
  void Serve(const std::string& document) { WriteFile(source_, document); }
  RemoteConfigService& Service() { return *RemoteConfigService::DefaultInstance(); }

  // Turns the asynchronous call into a blocking one. It first checks that nothing was delivered
  // during the call itself, then pumps until the callback has run. If that never happens, a
  // default result is returned and the expectation above has already failed.
  FetchResult FetchAndActivate() {
    std::optional<FetchResult> result;
    Service().FetchAndActivateAsync([&](const FetchResult& r) { result = r; });
    EXPECT_FALSE(result) << "results come later, on the main thread";
    EXPECT_TRUE(PumpUntil([&] { return result.has_value(); }));
    return result.value_or(FetchResult{});
  }

  TempDir data_;
  TempDir sources_;
  // Declared after sources_, from which it is built.
  std::filesystem::path source_ = sources_ / "config.json";
};

TEST_F(RemoteConfigServiceTest, ActivatesFetchedValuesOnlyWhenTheResultIsDelivered) {
  Serve(R"({"G_a": 5, "G_b": "True", "G2_a": 7, "H_a": 1})");
  bool delivered = false;
  Service().FetchAndActivateAsync([&](const FetchResult& r) {
    delivered = true;
    EXPECT_EQ(r.status, FetchStatus::Fetched);
    EXPECT_TRUE(main_thread::IsMainThread());
  });
  EXPECT_EQ(Service().lastFetchStatus(), FetchStatus::Pending);
  // Until the result is delivered no fetched value is visible, even if the source has already been
  // read.
  EXPECT_TRUE(Service().GetKeysByPrefix("G_").empty());

  ASSERT_TRUE(PumpUntil([&] { return delivered; }));
  // The prefix is matched whole, underscore included, so G2_a and H_a stay out.
  EXPECT_EQ(Service().GetKeysByPrefix("G_"), (std::vector<std::string>{"G_a", "G_b"}));
  EXPECT_EQ(Service().GetValue("G_b"), "True");
  EXPECT_EQ(Service().GetValue("G_c"), std::nullopt);
}

TEST_F(RemoteConfigServiceTest, WithoutUrlThereAreNoValuesEvenWithACacheFromAnEarlierRun) {
  Serve(R"({"G_a": 5})");
  ASSERT_EQ(FetchAndActivate().status, FetchStatus::Fetched);

  NewRun("");
  EXPECT_TRUE(Service().GetKeysByPrefix("").empty());
  EXPECT_EQ(FetchAndActivate().status, FetchStatus::NoSource);
  EXPECT_TRUE(Service().GetKeysByPrefix("").empty());
}

TEST_F(RemoteConfigServiceTest, ANextRunWithinTheIntervalStartsWithTheCachedValuesAndDoesNotFetch) {
  Serve(R"({"G_a": 5})");
  ASSERT_EQ(FetchAndActivate().status, FetchStatus::Fetched);
  // The source now says 6 and the cache 5, so the value read later tells which one was used.
  Serve(R"({"G_a": 6})");

  NewRun(FileUrl(source_));
  EXPECT_EQ(Service().GetValue("G_a"), "5") << "active from the start, before any fetch";
  // The second setting is the least time between fetches: 1,800,000 ms is 30 minutes, and the
  // cache is only moments old.
  Service().SetConfigSettingsAsync({3000, 1'800'000}, {});
  EXPECT_EQ(FetchAndActivate().status, FetchStatus::FromCache);
  EXPECT_EQ(Service().GetValue("G_a"), "5");
}

TEST_F(RemoteConfigServiceTest, OnceTheIntervalHasPassedTheSourceIsFetchedAgain) {
  WriteActivatedConfig(RemoteConfigCacheFile(), {SourceKey(FileUrl(source_)), NowMs() - 1'800'001, {{"G_a", "5"}}});
  Serve(R"({"G_a": 6})");

  NewRun(FileUrl(source_));
  Service().SetConfigSettingsAsync({3000, 1'800'000}, {});
  EXPECT_EQ(Service().GetValue("G_a"), "5");
  EXPECT_EQ(FetchAndActivate().status, FetchStatus::Fetched);
  EXPECT_EQ(Service().GetValue("G_a"), "6");
}

TEST_F(RemoteConfigServiceTest, ACacheOfAnotherSourceIsIgnored) {
  WriteActivatedConfig(RemoteConfigCacheFile(), {SourceKey("file:///elsewhere.json"), NowMs(), {{"G_a", "5"}}});
  NewRun(FileUrl(source_));
  EXPECT_EQ(Service().GetValue("G_a"), std::nullopt);
}

// The cache lives on disk beside the player's progress: a credential in the source URL
// must not be kept there, yet two sources that differ only in one still differ.
TEST_F(RemoteConfigServiceTest, TheCacheKeepsNoCredentialOfItsSource) {
  const std::string url = "https://player:hunter2@config.example/remote.json?token=s3cret#frag";
  WriteActivatedConfig(RemoteConfigCacheFile(), {SourceKey(url), NowMs(), {{"G_a", "5"}}});
  std::ifstream in(RemoteConfigCacheFile());
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (const char* secret : {"player", "hunter2", "s3cret", "frag"}) {
    EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in " << text;
  }
  EXPECT_NE(text.find("config.example/remote.json"), std::string::npos) << "the source stays recognisable";
  EXPECT_NE(SourceKey(url), SourceKey("https://player:hunter2@config.example/remote.json?token=other"));
  ASSERT_TRUE(ReadActivatedConfig(RemoteConfigCacheFile()));
  EXPECT_EQ(ReadActivatedConfig(RemoteConfigCacheFile())->source, SourceKey(url));
}

TEST_F(RemoteConfigServiceTest, AFailedFetchKeepsTheValuesThatWereActive) {
  Serve(R"({"G_a": 5})");
  ASSERT_EQ(FetchAndActivate().status, FetchStatus::Fetched);
  Service().SetConfigSettingsAsync({3000, 0}, {});  // always go to the source

  // The failures run in order against the same service, and the second recreates the file that the
  // first removed. The broken documents hold 6, so a value taken from them would not pass for the
  // active 5.
  const struct {
    const char* what;
    std::function<void()> breakSource;
  } failures[] = {
      {"source gone", [&] { std::filesystem::remove(source_); }},
      {"not JSON", [&] { Serve("{\"G_a\": 6,"); }},
      {"not an object", [&] { Serve("[6]"); }},
  };
  for (const auto& failure : failures) {
    failure.breakSource();
    const FetchResult result = FetchAndActivate();
    EXPECT_EQ(result.status, FetchStatus::Failed) << failure.what;
    EXPECT_FALSE(result.detail.empty()) << failure.what;
    EXPECT_EQ(Service().GetValue("G_a"), "5") << failure.what;
  }
}

// A pipe as the file source would hold the worker in open() until someone writes to it.
TEST_F(RemoteConfigServiceTest, AFileSourceThatIsNotAPlainFileIsRefusedAtOnce) {
  ASSERT_EQ(::mkfifo(source_.c_str(), 0600), 0);
  const auto start = std::chrono::steady_clock::now();
  const FetchResult result = FetchAndActivate();
  EXPECT_EQ(result.status, FetchStatus::Failed);
  EXPECT_NE(result.detail.find("not a plain file"), std::string::npos) << result.detail;
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(RemoteConfigServiceTest, AFetchStillUnansweredAtItsTimeoutFailsAndNothingWaitsForIt) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  RemoteConfigService::SetFetcherForTests([released](const std::string&, std::uint64_t) {
    released.wait();  // a source that never answers and ignores the transfer's limit
    return FetchedText{true, R"({"G_a": 5})", {}};
  });
  Service().SetConfigSettingsAsync({100, 0}, {});
  const FetchResult result = FetchAndActivate();
  EXPECT_EQ(result.status, FetchStatus::Failed);
  EXPECT_NE(result.detail.find("timed out"), std::string::npos) << result.detail;

  NewRun(FileUrl(source_));  // the next run starts while the worker is still stuck
  release.set_value();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  main_thread::RunPending();
  EXPECT_EQ(Service().GetValue("G_a"), std::nullopt) << "the late answer is dropped";
}

TEST_F(RemoteConfigServiceTest, TheNextStartRemovesTheTemporaryOfAKilledCacheWrite) {
  const pid_t killed = fork();
  if (killed == 0) _exit(0);
  waitpid(killed, nullptr, 0);
  const std::filesystem::path orphan = RemoteConfigCacheFile().string() + ".tmp-" + std::to_string(killed);
  WriteFile(orphan, R"({"url": "half of a cache)");
  NewRun(FileUrl(source_));
  Service();
  EXPECT_FALSE(std::filesystem::exists(orphan));
}

TEST_F(RemoteConfigServiceTest, OnlyHttpHttpsAndFileUrlsAreFetched) {
  NewRun("ftp://127.0.0.1/config.json");
  EXPECT_EQ(FetchAndActivate().status, FetchStatus::Failed);
}

TEST_F(RemoteConfigServiceTest, ADamagedCacheIsLoggedAndHoldsNoValues) {
  // Valid JSON, but url is a number, so the entry has the wrong shape.
  WriteFile(RemoteConfigCacheFile(), R"({"url": 3})");
  NewRun(FileUrl(source_));
  EXPECT_TRUE(Service().GetKeysByPrefix("").empty());
  EXPECT_NE(TakeCapturedLog().find("remote_config.json"), std::string::npos);
}

TEST_F(RemoteConfigServiceTest, DefaultsFillKeysTheActiveValuesLack) {
  Serve(R"({"G_a": 5})");
  ASSERT_EQ(FetchAndActivate().status, FetchStatus::Fetched);
  // G_a exists in both and the fetched 5 wins over the default 1; G_b comes from the defaults
  // alone.
  Service().SetDefaultsAsync({{"G_a", "1"}, {"G_b", "false"}}, {});

  EXPECT_EQ(Service().GetKeysByPrefix("G_"), (std::vector<std::string>{"G_a", "G_b"}));
  EXPECT_EQ(Service().GetValue("G_a"), "5");
  EXPECT_EQ(Service().GetValue("G_b"), "false");
}

TEST_F(RemoteConfigServiceTest, SettingsApplyAtOnceAndReportCompletionLater) {
  EXPECT_EQ(Service().settings(), RemoteConfigSettings{});
  bool done = false;
  Service().SetConfigSettingsAsync({3000, 1'800'000}, [&](bool ok) { done = ok; });
  EXPECT_EQ(Service().settings(), (RemoteConfigSettings{3000, 1'800'000}));
  EXPECT_FALSE(done);
  // The completion callback waits in the main thread queue, although the settings themselves are
  // already in force.
  main_thread::RunPending();
  EXPECT_TRUE(done);
}

TEST_F(RemoteConfigServiceTest, ASetUpFailureLeavesNoInstance) {
  RemoteConfigService::SimulateSetUpFailure(true);
  EXPECT_EQ(RemoteConfigService::DefaultInstance(), nullptr);
  // Resetting also ends the simulated failure, so the next request for the instance succeeds.
  RemoteConfigService::ResetForTests();
  EXPECT_NE(RemoteConfigService::DefaultInstance(), nullptr);
}

}  // namespace
}  // namespace vz::services
