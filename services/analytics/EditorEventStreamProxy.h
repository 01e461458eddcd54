#pragma once
// Writes each event to the debug log instead of the stream. No event asset creates it.
#include "services/analytics/INativeEventStreamProxy.h"

namespace Obrix::Analytics {

class EditorEventStreamProxy final : public INativeEventStreamProxy {
 public:
  void Publish(std::string_view eventName, std::optional<std::string_view> eventData) override;
};

}  // namespace Obrix::Analytics
