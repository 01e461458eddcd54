#pragma once
// Stands in for the native stream in tests: keeps every published event.
#include <optional>
#include <string>
#include <vector>

#include "services/analytics/INativeEventStreamProxy.h"

namespace services_test {

struct Published {
  std::string name;
  std::optional<std::string> data;
  friend bool operator==(const Published&, const Published&) = default;
};

class RecordingProxy : public Obrix::Analytics::INativeEventStreamProxy {
 public:
  void Publish(std::string_view eventName, std::optional<std::string_view> eventData) override {
    events.push_back({std::string(eventName), eventData ? std::optional<std::string>(*eventData) : std::nullopt});
  }
  std::vector<Published> events;
};

}  // namespace services_test
