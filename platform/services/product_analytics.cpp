/*
 * Forwards analytics calls to the event stream under the "analytics." prefix, with one atomic flag
 * to keep the initialization event from repeating until a reset clears it.
 */
#include "platform/services/product_analytics.h"

#include <atomic>
#include <optional>
#include <string>

#include "platform/core/reset.h"
#include "platform/services/event_stream.h"

namespace vz::services {
namespace {

std::atomic<bool> analyticsInitialized{false};

[[maybe_unused]] const bool kReset =
    EngineReset::Add(ResetStage::Services, "product analytics", [] { ProductAnalytics::ResetForTests(); });

}  // namespace

void ProductAnalytics::Initialize() {
  // The exchange sets and tests in one step, so of several threads calling at once just one
  // publishes the event.
  if (analyticsInitialized.exchange(true)) return;
  EventStream::Publish("analytics.init", std::nullopt);
}

void ProductAnalytics::LogEvent(std::string_view name, const Json& parameters) {
  EventStream::Publish("analytics." + std::string(name),
                       parameters.dump(-1, ' ', false, Json::error_handler_t::replace));
}

bool ProductAnalytics::IsInitialized() { return analyticsInitialized; }

void ProductAnalytics::ResetForTests() { analyticsInitialized = false; }

}  // namespace vz::services
