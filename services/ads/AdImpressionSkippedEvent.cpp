/*
 * Implements the payload raised when pacing refuses a show, with the unit id ahead of the
 * placement in constructor and table.
 */
#include "services/ads/AdImpressionSkippedEvent.h"

#include "services/analytics/Record.h"

namespace Obrix::Ads {

// InterstitialAdUnit::Show passes {adUnitId, placement}; copying the missed record's brace list
// here would compile but put each text in the other's field.
AdImpressionSkippedEventData::AdImpressionSkippedEventData(Text adUnitId_, Text placement_)
    : adUnitId(std::move(adUnitId_)), placement(std::move(placement_)) {}

std::string AdImpressionSkippedEventData::ToString() const { return Analytics::PrintRecord("Data", *this); }
std::size_t AdImpressionSkippedEventData::Hash() const {
  return Analytics::HashRecord("AdImpressionSkippedEvent.Data", *this);
}

const vz::FieldTable<AdImpressionSkippedEventData>& AdImpressionSkippedEventData::Fields() {
  static const auto table = vz::FieldTable<AdImpressionSkippedEventData>()
                                .Add("adUnitId", &AdImpressionSkippedEventData::adUnitId)
                                .Add("placement", &AdImpressionSkippedEventData::placement);
  return table;
}

}  // namespace Obrix::Ads
