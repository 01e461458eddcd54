#pragma once
// The advertisement impression event and its payload. `placement` is the placement of
// the last show made through a unit that holds this asset: the units write it just
// before a show and the revenue report reads it back.
#include <string>

#include "services/analytics/Event.h"
#include "services/analytics/JsonText.h"

namespace Obrix::Ads {

using Analytics::Text;

// AdImpressionEvent::Data (declared outside so the event can derive from Event<Data>).
struct AdImpressionEventData {
  double revenue = 0;
  Text placement;
  Text adFormat;
  Text adUnitId;
  Text network;

  AdImpressionEventData() = default;
  AdImpressionEventData(double revenue, Text placement, Text adFormat, Text adUnitId, Text network);

  friend bool operator==(const AdImpressionEventData&, const AdImpressionEventData&) = default;
  std::string ToString() const;
  std::size_t Hash() const;
  static const vz::FieldTable<AdImpressionEventData>& Fields();
};

class AdImpressionEvent : public Analytics::Event<AdImpressionEventData> {
 public:
  using Data = AdImpressionEventData;

  Text placement;

  static const vz::FieldTable<AdImpressionEvent>& Fields();
};

}  // namespace Obrix::Ads
