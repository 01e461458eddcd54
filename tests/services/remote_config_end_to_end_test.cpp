// Remote configuration over real HTTP, from a local server: fetched at start-up,
// activated, applied to the shipped settings groups, cached for the next run, and
// harmless when the server never answers.
#include <gtest/gtest.h>

#include "platform/services/event_stream.h"
#include "platform/storage/resources.h"
#include "services/ads/BannerSettings.h"
#include "services/ads/InterstitialSettings.h"
#include "tests/services/local_http_server.h"
#include "tests/services/remote_config_fixture.h"

namespace {

using Obrix::Ads::BannerSettings;
using Obrix::Ads::InterstitialSettings;
using Obrix::GameOps::RemoteConfig;
using services_test::LocalHttpServer;
using vz::services::FetchStatus;
using vz::services::RemoteConfigService;

// Builds on RemoteConfigRun, which gives a fresh data folder and a captured log. The base's source
// file and recording proxy are replaced by a local server and the shipped event.
class RemoteConfigEndToEnd : public services_test::RemoteConfigRun {
 protected:
  void SetUp() override {
    RemoteConfigRun::SetUp();
    // The shipped event asset, publishing to the native stream (events.jsonl).
    auto* shipped = vz::Resources::Load<Obrix::GameOps::VariableGroupLoadedEvent>("Analytics/VariableGroupLoadedEvent");
    ASSERT_NE(shipped, nullptr);
    // Copied over the fixture's event, which replaces both its type and its recorder. The tracker
    // points to this member, so it does not depend on the cache that Launch empties.
    loadedEvent_ = *shipped;
    AddTracker();
  }
  // A launch: the start-up gate initialises remote configuration and, once completion
  // is reported, the game loads its groups.
  void Launch(const std::string& url) {
    // Resets the service and the list of loaded groups but keeps the data folder, so what an
    // earlier launch cached there is still found.
    NewRun(url);
    vz::Resources::ClearCache();  // the assets' own values again
    completed_ = false;
    config_.Initialize([this] { completed_ = true; });
    Frame();
    // A failed assertion here returns from Launch alone, and the test body would carry on.
    ASSERT_TRUE(completed_) << "start-up goes on without waiting for the network";
  }
  // Returns on any outcome, failure included, so the tests check LastFetch afterwards.
  void AwaitFetch() {
    ASSERT_TRUE(services_test::PumpUntil(
        [] { return RemoteConfigService::DefaultInstance()->lastFetchStatus() != FetchStatus::Pending; }));
  }
  FetchStatus LastFetch() { return RemoteConfigService::DefaultInstance()->lastFetchStatus(); }

  // Looked up again at each use, because Launch empties the cache. A pointer kept across a launch
  // may no longer be the current group.
  BannerSettings* Banner() { return vz::Resources::Load<BannerSettings>("Settings/BannerSettings"); }
  InterstitialSettings* Interstitial() {
    return vz::Resources::Load<InterstitialSettings>("Settings/InterstitialSettings");
  }

  RemoteConfig config_;
  bool completed_ = false;
};

TEST_F(RemoteConfigEndToEnd, GroupsTakeTheServedValuesAndTheNextRunUsesTheCache) {
  // Keys are the group's name, an underscore and the field. The values also test conversion: the
  // text "True" must become a bool and the integer 75 a float.
  LocalHttpServer server(LocalHttpServer::Mode::Answer,
                         R"({"BannerSettings_disabled": "True", "InterstitialSettings_frequencyThreshold": 75,
                             "InterstitialSettings_skipScenes": [0, 1]})");
  ASSERT_TRUE(Banner() && Interstitial());
  // A copy, since the launch empties the cache and Load then writes into the group itself.
  const InterstitialSettings asset = *Interstitial();

  Launch(server.url());
  AwaitFetch();
  EXPECT_EQ(LastFetch(), FetchStatus::Fetched);
  RemoteConfig::Load(*Banner());
  RemoteConfig::Load(*Interstitial());
  EXPECT_TRUE(Banner()->disabled);
  EXPECT_EQ(Interstitial()->frequencyThreshold, 75.0f);
  EXPECT_EQ(Interstitial()->skipScenes, (std::vector<int>{0, 1}));
  // The server sends no value for this field, so the asset's own must survive.
  EXPECT_EQ(Interstitial()->initialDelay, asset.initialDelay);
  EXPECT_EQ(server.requests(), 1);
  Frame();
  const std::string events = services_test::ReadFile(vz::services::EventStream::File());
  // The name is the event's type, a point and the group as suffix. The payload closes right after
  // disabled, so fields that were not served are not listed.
  EXPECT_NE(events.find(R"("name":"variable_group_loaded.BannerSettings","payload":{"disabled":true}})"),
            std::string::npos)
      << events;

  Launch(server.url());  // within the 30-minute interval
  // Loaded before the fetch is awaited, so the value can't depend on that fetch's result.
  RemoteConfig::Load(*Banner());
  EXPECT_TRUE(Banner()->disabled) << "the cached values are active from the start";
  AwaitFetch();
  EXPECT_EQ(LastFetch(), FetchStatus::FromCache);
  RemoteConfig::Load(*Interstitial());
  EXPECT_EQ(Interstitial()->frequencyThreshold, 75.0f);
  // Still the one request from the first launch, which confirms that the second was answered from
  // the cache.
  EXPECT_EQ(server.requests(), 1) << "no second fetch";
}

TEST_F(RemoteConfigEndToEnd, AServerThatNeverAnswersLeavesTheAssetValuesAfterTheTimeout) {
  LocalHttpServer server(LocalHttpServer::Mode::Silent);
  ASSERT_TRUE(Banner() && Interstitial());
  const BannerSettings bannerAsset = *Banner();
  const InterstitialSettings interstitialAsset = *Interstitial();

  Launch(server.url());
  // Launch has already seen completion, so a fetch still pending here shows that start-up did not
  // wait for it.
  EXPECT_EQ(LastFetch(), FetchStatus::Pending);
  AwaitFetch();
  EXPECT_EQ(LastFetch(), FetchStatus::Failed);
  EXPECT_NE(vz::TakeCapturedLog().find("timed out"), std::string::npos);
  // The request did reach the server, so the failure is the missing answer and not a refused
  // connection.
  EXPECT_EQ(server.requests(), 1);

  RemoteConfig::Load(*Banner());
  RemoteConfig::Load(*Interstitial());
  // Comparing the whole JSON covers all the fields the group writes, not just those a server
  // usually changes.
  EXPECT_EQ(Banner()->ToJson(), bannerAsset.ToJson());
  EXPECT_EQ(Interstitial()->ToJson(), interstitialAsset.ToJson());
}

TEST_F(RemoteConfigEndToEnd, TheUrlsCredentialsAndQueryNeverReachTheLog) {
  // The first document can be cached for the second launch. The other is no valid configuration,
  // which brings the failure messages into the log as well.
  for (const char* document : {R"({"BannerSettings_disabled": true})", "not a document"}) {
    LocalHttpServer server(LocalHttpServer::Mode::Answer, document);
    std::string url = server.url();
    // Position 7, right after the scheme, is where a user name and password belong in a URL.
    url.insert(std::string("http://").size(), "player:hunter2@");
    url += "?token=s3cret";
    Launch(url);
    AwaitFetch();
    Launch(url);  // the next run: from the cache, or fetched again
    AwaitFetch();
    // Taken after both launches, so the messages of both are searched.
    const std::string log = vz::TakeCapturedLog();
    // The masked URL must be present first, otherwise the absence checks below would also pass on
    // a log that never mentions the URL.
    EXPECT_NE(log.find("http://***@127.0.0.1:"), std::string::npos) << log;
    EXPECT_NE(log.find("/config.json?***"), std::string::npos) << log;
    for (const char* secret : {"player", "hunter2", "s3cret"}) EXPECT_EQ(log.find(secret), std::string::npos) << log;
  }
}

}  // namespace
