#pragma once
// Publishes to the device's native event stream, "obrix.kelta.telemetry.EventStream"
// (here the platform's events.jsonl). No state of its own; callable from any thread.
#include "services/analytics/INativeEventStreamProxy.h"

namespace Obrix::Analytics {

class AndroidEventStreamProxy final : public INativeEventStreamProxy {
 public:
  void Publish(std::string_view eventName, std::optional<std::string_view> eventData) override;
};

}  // namespace Obrix::Analytics
