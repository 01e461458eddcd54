/*
 * Pins the exact JSON text, equality, hash and printed form of the advertisement payload records.
 * Most tests build a record, pass it through ToJsonText and compare the whole text, so a change in
 * field order, number format or escaping shows up at once. Revenue is also parsed back, to show
 * that no precision is lost on the way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "services/ads/AdImpressionEvent.h"
#include "services/ads/AdImpressionMissedEvent.h"
#include "services/ads/AdImpressionSkippedEvent.h"
#include "services/ads/AdLoaded.h"
#include "services/analytics/JsonText.h"

namespace {

using namespace Obrix::Ads;
using Obrix::Analytics::ToJsonText;

// The missed and skipped records hold the same two texts in opposite order, so swapping their
// fields would fail here. The latency 9007199254740993 is 2^53 + 1, which a double cannot hold, so
// its exact digits show that it stays an integer.
TEST(PayloadJson, RecordsAreObjectsOfTheirFieldsInDeclarationOrder) {
  const struct {
    const char* what;
    std::string text;
    const char* expected;
  } cases[] = {
      {"impression", ToJsonText(AdImpressionEvent::Data(2, "home", "REWARDED", "r-1", "Mediation A")),
       R"({"revenue":2.0,"placement":"home","adFormat":"REWARDED","adUnitId":"r-1","network":"Mediation A"})"},
      {"impression, no placement", ToJsonText(AdImpressionEvent::Data(0.5, std::nullopt, "INTER", "i-1", "B")),
       R"({"revenue":0.5,"placement":null,"adFormat":"INTER","adUnitId":"i-1","network":"B"})"},
      {"missed: placement first", ToJsonText(AdImpressionMissedEvent::Data("TIME_TRIGGER", "i-1")),
       R"({"placement":"TIME_TRIGGER","adUnitId":"i-1"})"},
      {"skipped: unit first", ToJsonText(AdImpressionSkippedEvent::Data("i-1", "TIME_TRIGGER")),
       R"({"adUnitId":"i-1","placement":"TIME_TRIGGER"})"},
      {"loaded, with responses",
       ToJsonText(
           AdLoaded::Data{"main", 9007199254740993, {{"A", "LOADED", std::nullopt, -1}, {"B", "FAILED", "204", 12}}}),
       R"({"waterfallName":"main","latencyMillis":9007199254740993,"networkResponses":[)"
       R"({"network":"A","state":"LOADED","errorCode":null,"latencyMillis":-1},)"
       R"({"network":"B","state":"FAILED","errorCode":"204","latencyMillis":12}]})"},
      {"loaded, empty", ToJsonText(AdLoaded::Data{}),
       R"({"waterfallName":null,"latencyMillis":0,"networkResponses":[]})"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected) << c.what;
}

TEST(PayloadJson, TextsAreEscapedAsJsonRequires) {
  const std::string text = ToJsonText(AdImpressionMissedEvent::Data("a\"b\\c/d\n\t\x01 caf\xc3\xa9", "x"));
  EXPECT_EQ(text, R"({"placement":"a\"b\\c/d\n\t\u0001 café","adUnitId":"x"})");
}

TEST(PayloadJson, RevenueReadsBackAsTheSameDouble) {
  // Chosen to expose rounding: the last value is about 1.0000000000000002, which 15 significant
  // digits would turn into 1.
  const double revenues[] = {2.0,
                             0.1,
                             1.0 / 3.0,
                             0.0001234567890123,
                             123456789.125,
                             1e-7,
                             5e300,
                             std::numeric_limits<double>::min(),
                             std::nextafter(1.0, 2.0)};
  for (double revenue : revenues) {
    const vz::Json parsed = vz::Json::parse(ToJsonText(AdImpressionEvent::Data(revenue, "", "", "", "")));
    // Compared exactly, without a tolerance.
    EXPECT_EQ(parsed["revenue"].get<double>(), revenue);
  }
  // The first 16 characters end with the comma after the number, so this shows that a whole number
  // keeps its ".0" and that a negative one is written as it is.
  EXPECT_EQ(ToJsonText(AdImpressionEvent::Data(-3, "", "", "", "")).substr(0, 16), R"({"revenue":-3.0,)");
}

TEST(PayloadRecords, HaveValueSemanticsAndAPrintedForm) {
  const AdImpressionEvent::Data a(2, "home", "REWARDED", "r-1", "Net");
  AdImpressionEvent::Data b = a;
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.Hash(), b.Hash());
  b.placement = std::nullopt;
  EXPECT_NE(a, b);
  // Equal records must have equal hashes. The reverse holds for these two values, but no hash can
  // promise it for all.
  EXPECT_NE(a.Hash(), b.Hash());
  // Unlike the JSON, the printed form shows revenue 2 without a decimal part.
  EXPECT_EQ(a.ToString(), "Data { revenue = 2, placement = home, adFormat = REWARDED, adUnitId = r-1, network = Net }");
  const AdLoaded::NetworkResponse response{"A", "LOADED", std::nullopt, 7};
  // An absent errorCode prints as nothing, which leaves the space and comma after the equals sign.
  EXPECT_EQ(response.ToString(), "NetworkResponse { network = A, state = LOADED, errorCode = , latencyMillis = 7 }");
}

}  // namespace
