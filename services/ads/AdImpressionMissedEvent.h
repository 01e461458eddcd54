/*
 * Declares the missed-show event and its payload, a value record that can be compared, printed,
 * hashed and described by a field table.
 */
#pragma once
// A show was asked for while no advertisement was ready.
#include <string>

#include "services/analytics/Event.h"
#include "services/analytics/JsonText.h"

namespace Obrix::Ads {

using Analytics::Text;

// AdImpressionMissedEvent::Data: placement first, then the unit.
struct AdImpressionMissedEventData {
  Text placement;
  Text adUnitId;

  // Needed because the two-argument constructor below suppresses the implicit default one.
  AdImpressionMissedEventData() = default;
  AdImpressionMissedEventData(Text placement, Text adUnitId);

  // Compares whatever members are declared, so a new member joins equality by itself but must be
  // added to Fields() by hand.
  friend bool operator==(const AdImpressionMissedEventData&, const AdImpressionMissedEventData&) = default;
  std::string ToString() const;
  std::size_t Hash() const;
  static const vz::FieldTable<AdImpressionMissedEventData>& Fields();
};

class AdImpressionMissedEvent : public Analytics::Event<AdImpressionMissedEventData> {
 public:
  using Data = AdImpressionMissedEventData;
  static const vz::FieldTable<AdImpressionMissedEvent>& Fields() {
    static const auto table = FieldsOf<AdImpressionMissedEvent>();
    return table;
  }
};

}  // namespace Obrix::Ads
