/*
 * Follows an attribution record from the service to the analytics event. The first tests turn
 * records into JSON text directly, with and without an install referrer, and need no engine. The
 * others launch the service, which reports on its own thread, and read back the event file it
 * leaves in the data folder. They call Join before looking at results, because until then the
 * thread may still be working.
 */
#include <optional>
#include <string>
#include <thread>

#include "platform/core/field_table.h"
#include "platform/services/attribution_service.h"
#include "services/analytics/AttributionTracker.h"
#include "tests/services/startup/startup_fixture.h"

namespace {

using Obrix::Analytics::AttributionTracker;
using vz::services::AttributionRecord;
using vz::services::AttributionService;

// Each text is different, so a value written under the wrong member name shows up. The cost amount
// and the install referrer are left for the tests to set.
AttributionRecord Campaign() {
  AttributionRecord a;
  a.network = "Net";
  a.campaign = "Camp";
  a.creative = "Cre";
  a.adgroup = "Grp";
  a.trackerName = "TName";
  a.trackerToken = "tok";
  a.adid = "A1";
  a.costCurrency = "USD";
  a.costType = "CPI";
  a.clickLabel = "lbl";
  return a;
}

// The numeric ids differ from one another, which lets a test see the order in which they are
// joined. Only the platform and the campaign name vary between tests.
std::string Referrer(const std::string& platform, const std::string& campaignName = "C") {
  vz::Json j = {{"ad_id", 9},
                {"ad_objective_name", "APP_INSTALLS"},
                {"adgroup_id", 3},
                {"adgroup_name", "AG"},
                {"campaign_id", 2},
                {"campaign_name", campaignName},
                {"campaign_group_id", 1},
                {"campaign_group_name", "CG"},
                {"account_id", 7},
                {"is_instagram", true},
                {"publisher_platform", platform},
                {"platform_position", "feed"}};
  return j.dump();
}

TEST(AttributionJsonTest, WithoutAReferrerTheRecordsOwnValuesAreWrittenInOrder) {
  AttributionRecord a = Campaign();
  a.costAmount = 1.5;
  // Compared as text because the order of the members is part of the check, and looking values up
  // by key would not show it.
  EXPECT_EQ(AttributionTracker::AttributionJson(a),
            R"({"network":"Net","campaign":"Camp","creative":"Cre","ad_group":"Grp","tracker_name":"TName",)"
            R"("tracker_token":"tok","is_instagram":"False","ad_objective_name":"","adid":"A1","cost_amount":1.5,)"
            R"("cost_currency":"USD","cost_type":"CPI","click_label":"lbl"})");
}

TEST(AttributionJsonTest, AReferrerGivesTheFirstEightMembers) {
  AttributionRecord a = Campaign();
  a.fbInstallReferrer = Referrer("instagram");
  const vz::Json j = vz::Json::parse(AttributionTracker::AttributionJson(a));
  EXPECT_EQ(j["network"], "instagram");
  // The referrer's levels move up by one: campaign takes the campaign group's name, ad_group the
  // campaign's, and creative the ad group's. The joined name and token run from the widest level
  // to the narrowest, so the ids 1, 2 and 3 give "1::2::3".
  EXPECT_EQ(j["campaign"], "CG");
  EXPECT_EQ(j["creative"], "AG");
  EXPECT_EQ(j["ad_group"], "C");
  EXPECT_EQ(j["tracker_name"], "CG::C::AG");
  EXPECT_EQ(j["tracker_token"], "1::2::3");
  EXPECT_EQ(j["is_instagram"], "True");
  EXPECT_EQ(j["ad_objective_name"], "APP_INSTALLS");
  // From here on the members come from the record itself, even with a referrer present.
  EXPECT_EQ(j["adid"], "A1");
  EXPECT_EQ(j["cost_amount"], 0) << "no cost amount";
}

TEST(AttributionJsonTest, EdgeCasesStayValidJson) {
  struct Case {
    const char* what;
    AttributionRecord record;
    const char* key;
    vz::Json expected;
  };
  AttributionRecord unknown = Campaign();
  unknown.fbInstallReferrer = Referrer("unknown");
  AttributionRecord quoted = Campaign();
  quoted.fbInstallReferrer = Referrer("facebook", "say \"hi\"\\now");
  AttributionRecord emptyReferrer = Campaign();
  emptyReferrer.fbInstallReferrer = "";
  AttributionRecord brokenReferrer = Campaign();
  brokenReferrer.fbInstallReferrer = "{not json";
  AttributionRecord absent;  // nothing at all
  const Case cases[] = {
      {"unknown platform", unknown, "network", AttributionTracker::kAudienceNetworkName},
      {"quotes in a name", quoted, "ad_group", "say \"hi\"\\now"},
      {"empty referrer", emptyReferrer, "network", "Net"},
      {"unreadable referrer", brokenReferrer, "network", "Net"},
      {"absent values", absent, "click_label", ""},
  };
  for (const Case& c : cases) {
    const std::string text = AttributionTracker::AttributionJson(c.record);
    // With exceptions turned off, unreadable text gives a discarded value instead of a throw, so
    // the next check can fail with the case's name and the text.
    const vz::Json j = vz::Json::parse(text, nullptr, false);
    // Stops the test here, because the lookups by key below need an object.
    ASSERT_TRUE(j.is_object()) << c.what << ": " << text;
    EXPECT_EQ(j[c.key], c.expected) << c.what;
    EXPECT_EQ(j.size(), 13u) << c.what;
    // The part after the last comma must begin with this name, which is 13 characters long with
    // its quotation marks. It works because no click label in these cases contains a comma.
    EXPECT_EQ(text.substr(text.rfind(',') + 1, 13), "\"click_label\"") << c.what << ": the last member";
  }
}

class AttributionServiceTest : public StartupTest {};

TEST_F(AttributionServiceTest, TheFirstLaunchReportsOnTheServicesThreadAndLaterLaunchesDoNot) {
  const std::thread::id main = std::this_thread::get_id();
  std::thread::id reporter;
  int reports = 0;
  AttributionService::Config config;
  config.appToken = "secret-token-123";
  config.environment = AttributionService::Environment::Sandbox;
  config.attributionChanged = [&](const AttributionRecord& a) {
    reporter = std::this_thread::get_id();
    ++reports;
    EXPECT_EQ(a.network, "Organic");
  };
  AttributionService::Launch(config);
  // Joining the service's thread makes its writes to reports and reporter visible here, so they
  // need no lock.
  AttributionService::Join();
  EXPECT_EQ(reports, 1);
  EXPECT_NE(reporter, main);

  // Only the state in memory is dropped. The folder still holds what the first run stored, so the
  // second launch is logged as a launch but reports no change.
  AttributionService::ResetForTests();  // the next run, same data folder
  AttributionService::Launch(config);
  AttributionService::Join();
  EXPECT_EQ(reports, 1) << "the attribution has not changed";
  const std::string events = Events();
  EXPECT_EQ(Count(events, "\"attribution.launch\""), 2);
  EXPECT_NE(events.find("\"sandbox\""), std::string::npos);
  EXPECT_EQ(events.find("secret-token-123"), std::string::npos) << "the token is never written";
  EXPECT_EQ(vz::TakeCapturedLog().find("secret-token-123"), std::string::npos) << "nor logged";
}

TEST_F(AttributionServiceTest, TheTrackerPublishesTheUserAttributedEvent) {
  Obrix::Analytics::UserAttributedEvent event;
  event.eventType = "user_attributed";
  Obrix::Settings settings;
  settings.debugMode = true;
  vz::GameObject& go = vz::CreateGameObject("Tracker");
  auto& tracker = go.AddComponent<AttributionTracker>();
  tracker.attributionEvent = &event;
  tracker.settings = &settings;
  // One frame lets the tracker start and launch the service. The event is expected in the file
  // right after Join, without a further frame.
  Frames(1);
  AttributionService::Join();
  const std::string events = Events();
  EXPECT_EQ(Count(events, "\"name\":\"user_attributed\""), 1);
  EXPECT_NE(events.find(R"("payload":{"network":"Organic")"), std::string::npos) << events;
}

}  // namespace
