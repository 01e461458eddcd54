/*
 * Checks how a raised event becomes a name and a payload, and where the proxy behind it sends
 * them. Most tests put a recorder in place of the event's proxy and compare what arrives. The
 * others use the editor proxy, which writes to the log, or load an event asset and read the
 * stream's file. Raise takes either a record or a text, and its flag says that the payload is
 * already JSON.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/services/event_stream.h"
#include "platform/storage/resources.h"
#include "services/ads/AdImpressionEvent.h"
#include "services/ads/AdImpressionMissedEvent.h"
#include "services/analytics/EditorEventStreamProxy.h"
#include "services/analytics/UserAttributedEvent.h"
#include "services/gameops/VariableGroupLoadedEvent.h"
#include "tests/services/recording_proxy.h"
#include "tests/services/test_support.h"

namespace {

using Obrix::Ads::AdImpressionMissedEvent;
using Obrix::Analytics::UserAttributedEvent;
using Obrix::GameOps::VariableGroupLoadedEvent;
using services_test::Published;
using services_test::RecordingProxy;

// Works for any event type with an eventStreamProxy member. The event and the test share the
// recorder, so the test can read it after raising.
template <class E>
std::shared_ptr<RecordingProxy> Record(E& event) {
  auto recorder = std::make_shared<RecordingProxy>();
  event.eventStreamProxy = recorder;
  return recorder;
}

TEST(EventChannel, TheNameIsTheTypeAndThenAPointAndTheSuffixWhenThereIsOne) {
  const struct {
    const char* eventType;
    const char* suffix;
    const char* name;
  } cases[] = {{"E", "S", "E.S"}, {"E", "", "E"}, {"", "S", ".S"}, {"", "", ""}};
  for (const auto& c : cases) {
    VariableGroupLoadedEvent event;
    event.eventType = c.eventType;
    auto recorder = Record(event);
    event.Raise("{}", true, c.suffix);
    ASSERT_EQ(recorder->events.size(), 1u);
    EXPECT_EQ(recorder->events[0].name, c.name) << c.eventType << " + " << c.suffix;
  }
}

TEST(EventChannel, AJsonTextReachesTheStreamCharacterForCharacterUnchecked) {
  UserAttributedEvent event;
  event.eventType = "user_attributed";
  auto recorder = Record(event);
  // Parsing and writing again would alter or reject several of these: the spacing in the second
  // would be lost, the third is not JSON, and the byte ff in the last is not valid UTF-8.
  const std::string texts[] = {R"({"network":"Organic","cost_amount":0})", "{ \"a\" :\n 1 }", "not json, \"at all", "",
                               "caf\xc3\xa9 \xff"};
  for (const std::string& text : texts) event.Raise(text, true);
  ASSERT_EQ(recorder->events.size(), std::size(texts));
  // The recorded payload is optional, and an absent one is unequal to an empty text, so the ""
  // case also shows that an empty text still counts as a payload.
  for (std::size_t i = 0; i < std::size(texts); ++i) EXPECT_EQ(recorder->events[i].data, texts[i]);
}

TEST(EventChannel, WithoutTheJsonFlagATextIsSerialisedAsAJsonString) {
  UserAttributedEvent event;
  auto recorder = Record(event);
  event.Raise("say \"hi\"");
  // Read with at(), which throws when nothing was recorded instead of reading past the end.
  EXPECT_EQ(recorder->events.at(0).data, R"("say \"hi\"")");
}

TEST(EventChannel, ARecordRaisedWithTheJsonFlagGoesAsAbsent) {
  AdImpressionMissedEvent event;
  auto recorder = Record(event);
  event.Raise({"menu", "unit"}, true);
  // The flag promises a ready text, which a record is not, so no payload is sent. The name is
  // empty because no eventType was set.
  EXPECT_EQ(recorder->events.at(0), (Published{"", std::nullopt}));
}

TEST(EventChannel, TheEditorProxyWritesTheEventToTheLog) {
  vz::SetLogCapture(true);
  Obrix::Analytics::EditorEventStreamProxy().Publish("E.G", R"({"a":1})");
  EXPECT_EQ(vz::TakeCapturedLog(), "Obrix Analytics Event: E.G-{\"a\":1}\n");
  vz::SetLogCapture(false);
}

// Loaded as an asset, an event publishes through the device stream: events.jsonl.
TEST(EventChannel, ALoadedEventAssetPublishesToTheNativeStream) {
  services_test::TempDir assets, data;
  services_test::WriteFile(assets / "Analytics/Missed.json", R"({"eventType": "ad_missed"})");
  services_test::ScopedAssetsDir useAssets(assets.path());
  vz::paths::SetDataDir(data.path());
  // The cache has to be emptied after the asset folder changes and before the load, or an asset
  // cached earlier could be returned.
  vz::Resources::ClearCache();

  AdImpressionMissedEvent* event = vz::Resources::Load<AdImpressionMissedEvent>("Analytics/Missed");
  ASSERT_NE(event, nullptr);
  // An asset's name is the last part of its path, without the folder.
  EXPECT_EQ(event->name, "Missed");
  event->Raise({"menu", "unit-1"});

  // The first of the two closing braces ends the payload, the second the whole line's object.
  const std::string expectedEnd = R"("name":"ad_missed","payload":{"placement":"menu","adUnitId":"unit-1"}})"
                                  "\n";
  const std::string file = services_test::ReadFile(vz::services::EventStream::File());
  // Guards the subtraction below: with a shorter file the unsigned result would wrap to a huge
  // position and substr would throw.
  ASSERT_GE(file.size(), expectedEnd.size());
  EXPECT_EQ(file.substr(file.size() - expectedEnd.size()), expectedEnd);
  vz::Resources::ClearCache();
}

// The placement of the last show starts as the asset's own text, absent when it has none.
TEST(EventChannel, AnImpressionAssetsPlacementStartsWithTheAssetsText) {
  services_test::TempDir assets;
  services_test::WriteFile(assets / "Ads/Plain.json", R"({"eventType": "ad_impression"})");
  services_test::WriteFile(assets / "Ads/Placed.json", R"({"eventType": "ad_impression", "placement": "menu"})");
  services_test::ScopedAssetsDir useAssets(assets.path());
  vz::Resources::ClearCache();
  auto* plain = vz::Resources::Load<Obrix::Ads::AdImpressionEvent>("Ads/Plain");
  auto* placed = vz::Resources::Load<Obrix::Ads::AdImpressionEvent>("Ads/Placed");
  ASSERT_TRUE(plain && placed);
  EXPECT_EQ(plain->placement, std::nullopt);
  EXPECT_EQ(placed->placement, "menu");

  auto recorder = Record(*plain);
  // The absent placement must appear as null in the text, not be left out.
  plain->Raise({1.5, plain->placement, "BANNER", "b-1", "Net"});
  EXPECT_EQ(recorder->events.at(0).data,
            R"({"revenue":1.5,"placement":null,"adFormat":"BANNER","adUnitId":"b-1","network":"Net"})");
  vz::Resources::ClearCache();
}

}  // namespace
