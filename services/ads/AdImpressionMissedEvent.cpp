/*
 * Implements the payload raised when a show finds no advertisement ready, with placement ahead of
 * unit id in both constructor and table.
 */
#include "services/ads/AdImpressionMissedEvent.h"

#include "services/analytics/Record.h"

namespace Obrix::Ads {

// InterstitialAdUnit::Show fills this from a brace list, {placement, adUnitId}; both are texts, so
// a swapped order would compile and mislabel the values.
AdImpressionMissedEventData::AdImpressionMissedEventData(Text placement_, Text adUnitId_)
    : placement(std::move(placement_)), adUnitId(std::move(adUnitId_)) {}

std::string AdImpressionMissedEventData::ToString() const { return Analytics::PrintRecord("Data", *this); }
std::size_t AdImpressionMissedEventData::Hash() const {
  return Analytics::HashRecord("AdImpressionMissedEvent.Data", *this);
}

const vz::FieldTable<AdImpressionMissedEventData>& AdImpressionMissedEventData::Fields() {
  static const auto table = vz::FieldTable<AdImpressionMissedEventData>()
                                .Add("placement", &AdImpressionMissedEventData::placement)
                                .Add("adUnitId", &AdImpressionMissedEventData::adUnitId);
  return table;
}

}  // namespace Obrix::Ads
