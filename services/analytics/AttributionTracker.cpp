/*
 * Turns each attribution report into one flat JSON text and raises it as an event. Start
 * configures and launches the service; its callback calls AttributionJson, which takes the
 * campaign members from the install referrer when that parses and from the record itself
 * otherwise, then adds the identity and cost members from the record. The object is joined by hand
 * from values that are already JSON text, so the helpers must return complete, escaped values.
 */
#include "services/analytics/AttributionTracker.h"

#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/core/field_table.h"
#include "platform/core/log.h"
#include "services/analytics/FbInstallRefererClass.h"

namespace Obrix::Analytics {
namespace {

using vz::services::AttributionRecord;
using Member = std::pair<const char*, std::string>;  // key, JSON value text

// An absent text becomes "" and not null. Invalid UTF-8 is replaced, because a strict dump would
// throw.
std::string Quoted(const std::optional<std::string>& text) {
  return vz::Json(text.value_or("")).dump(-1, ' ', false, vz::Json::error_handler_t::replace);
}

// A plain JSON number with "." whatever the locale; 0 when absent (or not finite).
std::string Number(std::optional<double> value) {
  // JSON has no NaN or infinity, so either would make the whole payload unreadable.
  const double v = value && std::isfinite(*value) ? *value : 0.0;
  char text[32];
  // Gives the shortest text that reads back as the same value: 2.5 is "2.5" and 2.0 is "2". The
  // longest double fits well within 32 characters.
  const auto [end, ec] = std::to_chars(text, text + sizeof text, v);
  return ec == std::errc() ? std::string(text, end) : "0";
}

// The levels shift on the way: the campaign group fills "campaign", the campaign fills "ad_group"
// and the ad group fills "creative". Names G, C, A with ids 1, 2, 3 give the tracker name
// "G::C::A" and the token "1::2::3". The Instagram flag is written as a text, not as a JSON
// boolean.
std::vector<Member> FromReferrer(const FbInstallRefererClass& r) {
  const std::string network =
      r.publisher_platform == "unknown" ? AttributionTracker::kAudienceNetworkName : r.publisher_platform;
  return {
      {"network", Quoted(network)},
      {"campaign", Quoted(r.campaign_group_name)},
      {"creative", Quoted(r.adgroup_name)},
      {"ad_group", Quoted(r.campaign_name)},
      {"tracker_name", Quoted(r.campaign_group_name + "::" + r.campaign_name + "::" + r.adgroup_name)},
      {"tracker_token", Quoted(std::to_string(r.campaign_group_id) + "::" + std::to_string(r.campaign_id) +
                               "::" + std::to_string(r.adgroup_id))},
      {"is_instagram", Quoted(std::string(r.is_instagram ? "True" : "False"))},
      {"ad_objective_name", Quoted(r.ad_objective_name)},
  };
}

// Must keep the same keys as FromReferrer, so that the payload has one shape whichever source is
// used.
std::vector<Member> FromRecord(const AttributionRecord& a) {
  return {
      {"network", Quoted(a.network)},          {"campaign", Quoted(a.campaign)},
      {"creative", Quoted(a.creative)},        {"ad_group", Quoted(a.adgroup)},
      {"tracker_name", Quoted(a.trackerName)}, {"tracker_token", Quoted(a.trackerToken)},
      {"is_instagram", Quoted("False")},       {"ad_objective_name", Quoted("")},
  };
}

// An absent or empty referrer gives nothing silently; only a text that fails to parse is logged.
// Both lead the caller to FromRecord.
std::optional<FbInstallRefererClass> Referrer(const AttributionRecord& a) {
  if (!a.fbInstallReferrer || a.fbInstallReferrer->empty()) return std::nullopt;
  std::optional<FbInstallRefererClass> r = FbInstallRefererClass::FromJson(*a.fbInstallReferrer);
  if (!r) vz::LogError("Attribution: the install referrer is not a JSON object; the attribution's own values are used");
  return r;
}

}  // namespace

void AttributionTracker::Start() {
  using vz::services::AttributionService;
  AttributionService::Config config;
  config.appToken = settings ? settings->attributionToken : std::string();
  config.environment = settings && settings->debugMode ? AttributionService::Environment::Sandbox
                                                       : AttributionService::Environment::Production;
  if (!settings) vz::LogError("AttributionTracker: no settings asset; the service starts without a token");
  // Captures the event pointer and not this component, so a report does not need the component
  // alive, but the event must outlive the reports. An event assigned after Start is not seen here.
  // The true passes the text on as it is; without it the JSON would be quoted again as a string.
  config.attributionChanged = [event = attributionEvent](const AttributionRecord& a) {
    if (event) event->Raise(AttributionJson(a), true);
  };
  config.sendInBackground = true;
  AttributionService::Launch(std::move(config));
}

void AttributionTracker::AttributionCallback(const AttributionRecord& attribution) const {
  if (attributionEvent) attributionEvent->Raise(AttributionJson(attribution), true);
}

std::string AttributionTracker::AttributionJson(const AttributionRecord& a) {
  const std::optional<FbInstallRefererClass> referrer = Referrer(a);
  std::vector<Member> members = referrer ? FromReferrer(*referrer) : FromRecord(a);
  members.insert(members.end(), {
                                    {"adid", Quoted(a.adid)},
                                    {"cost_amount", Number(a.costAmount)},
                                    {"cost_currency", Quoted(a.costCurrency)},
                                    {"cost_type", Quoted(a.costType)},
                                    {"click_label", Quoted(a.clickLabel)},
                                });
  std::string text = "{";
  for (const auto& [key, value] : members) {
    // More than the opening brace means that a member is already written.
    if (text.size() > 1) text += ',';
    text += vz::Json(key).dump() + ":" + value;
  }
  return text + "}";
}

}  // namespace Obrix::Analytics
