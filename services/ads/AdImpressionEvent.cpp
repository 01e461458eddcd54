/*
 * Implements the impression payload and the field tables of the payload and its event. Equality is
 * defaulted in the header, while printing and hashing go through the shared record helpers.
 */
#include "services/ads/AdImpressionEvent.h"

#include "services/analytics/Record.h"

namespace Obrix::Ads {

// Four of the five arguments share the type Text, so swapping two of them still compiles; callers
// must keep the declared order.
AdImpressionEventData::AdImpressionEventData(double revenue_, Text placement_, Text adFormat_, Text adUnitId_,
                                             Text network_)
    : revenue(revenue_),
      placement(std::move(placement_)),
      adFormat(std::move(adFormat_)),
      adUnitId(std::move(adUnitId_)),
      network(std::move(network_)) {}

std::string AdImpressionEventData::ToString() const { return Analytics::PrintRecord("Data", *this); }
std::size_t AdImpressionEventData::Hash() const { return Analytics::HashRecord("AdImpressionEvent.Data", *this); }

const vz::FieldTable<AdImpressionEventData>& AdImpressionEventData::Fields() {
  static const auto table = vz::FieldTable<AdImpressionEventData>()
                                .Add("revenue", &AdImpressionEventData::revenue)
                                .Add("placement", &AdImpressionEventData::placement)
                                .Add("adFormat", &AdImpressionEventData::adFormat)
                                .Add("adUnitId", &AdImpressionEventData::adUnitId)
                                .Add("network", &AdImpressionEventData::network);
  return table;
}

// Adds the event's own placement to what FieldsOf supplies; the payload's placement is a separate
// field in the table above.
const vz::FieldTable<AdImpressionEvent>& AdImpressionEvent::Fields() {
  static const auto table = FieldsOf<AdImpressionEvent>().Add("placement", &AdImpressionEvent::placement);
  return table;
}

}  // namespace Obrix::Ads
