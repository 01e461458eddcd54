/*
 * Logs the name and payload joined by "-"; an absent payload looks the same as an empty one.
 */
#include "services/analytics/EditorEventStreamProxy.h"

#include <string>

#include "platform/core/log.h"

namespace Obrix::Analytics {

void EditorEventStreamProxy::Publish(std::string_view eventName, std::optional<std::string_view> eventData) {
  vz::Log("Obrix Analytics Event: " + std::string(eventName) + "-" + std::string(eventData.value_or("")));
}

}  // namespace Obrix::Analytics
