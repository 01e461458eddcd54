#include "services/analytics/AndroidEventStreamProxy.h"

#include "platform/services/event_stream.h"

namespace Obrix::Analytics {
namespace {

// The device-side class "obrix.kelta.telemetry.EventStream" and its static "publish".
struct NativeEventStream {
  void (*publish)(std::string_view, std::optional<std::string_view>);
};

// Looked up once, at the first use of the proxy type.
const NativeEventStream& Handle() {
  static const NativeEventStream stream{&vz::services::EventStream::Publish};
  return stream;
}

}  // namespace

void AndroidEventStreamProxy::Publish(std::string_view eventName, std::optional<std::string_view> eventData) {
  Handle().publish(eventName, eventData);
}

}  // namespace Obrix::Analytics
