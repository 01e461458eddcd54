#pragma once
#include <string_view>

#include "platform/core/field_table.h"

namespace vz::services {

// The product-analytics stand-in: each logged event is a line of events.jsonl named
// "analytics.<name>" whose payload is the event's parameters, in their order.
class ProductAnalytics {
 public:
  static void Initialize();
  static void LogEvent(std::string_view name, const Json& parameters);
  static bool IsInitialized();
  static void ResetForTests();
};

}  // namespace vz::services
