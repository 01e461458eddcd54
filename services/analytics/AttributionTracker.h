#pragma once
// Starts the attribution service and publishes every attribution it reports as the
// user-attributed event, one JSON text per report. The callback may come on the
// service's own thread: it builds its text locally and touches no engine object.
#include <string>

#include "platform/core/component.h"
#include "platform/services/attribution_service.h"
#include "services/analytics/UserAttributedEvent.h"
#include "services/startup/Settings.h"

namespace Obrix::Analytics {

class AttributionTracker : public vz::Component {
 public:
  // Written for a referrer whose platform is "unknown": the social service's audience
  // network, its placements outside its own apps.
  static constexpr const char* kAudienceNetworkName = "Meta Audience Network";

  UserAttributedEvent* attributionEvent = nullptr;
  Obrix::Settings* settings = nullptr;

  void Start() override;
  void AttributionCallback(const vz::services::AttributionRecord& attribution) const;

  // The event's JSON text for one attribution.
  static std::string AttributionJson(const vz::services::AttributionRecord& attribution);
};

}  // namespace Obrix::Analytics
