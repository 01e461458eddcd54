#pragma once
// The device-side event stream as the analytics channel sees it.
#include <optional>
#include <string_view>

namespace Obrix::Analytics {

class INativeEventStreamProxy {
 public:
  virtual ~INativeEventStreamProxy() = default;
  // An absent `eventData` is a payload that could not be given as text.
  virtual void Publish(std::string_view eventName, std::optional<std::string_view> eventData) = 0;
};

}  // namespace Obrix::Analytics
