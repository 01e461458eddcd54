#pragma once
// A show was asked for and the pacing rules refused it.
#include <string>

#include "services/analytics/Event.h"
#include "services/analytics/JsonText.h"

namespace Obrix::Ads {

using Analytics::Text;

// AdImpressionSkippedEvent::Data: the unit first, then the placement (the opposite of
// the missed record; each keeps its own order).
struct AdImpressionSkippedEventData {
  Text adUnitId;
  Text placement;

  AdImpressionSkippedEventData() = default;
  AdImpressionSkippedEventData(Text adUnitId, Text placement);

  friend bool operator==(const AdImpressionSkippedEventData&, const AdImpressionSkippedEventData&) = default;
  std::string ToString() const;
  std::size_t Hash() const;
  static const vz::FieldTable<AdImpressionSkippedEventData>& Fields();
};

class AdImpressionSkippedEvent : public Analytics::Event<AdImpressionSkippedEventData> {
 public:
  using Data = AdImpressionSkippedEventData;
  static const vz::FieldTable<AdImpressionSkippedEvent>& Fields() {
    static const auto table = FieldsOf<AdImpressionSkippedEvent>();
    return table;
  }
};

}  // namespace Obrix::Ads
