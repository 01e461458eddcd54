#pragma once
// A unit asset's subscription to the service's reports. The handler is tied to the
// unit's lifeline, so a unit that goes away (its cache cleared, the program ending) is
// simply skipped by the next report, without touching the report lists on its way out.
#include "platform/core/event.h"
#include "platform/core/object.h"

namespace Obrix::Ads {

struct Lifeline : vz::Object {};

template <class Unit, class... Args>
void Subscribe(vz::Event<Args...>& event, Lifeline& lifeline, Unit* unit, void (Unit::*operation)(Args...)) {
  event.Add(&lifeline, vz::OperationKey::Of(operation),
            [unit, operation](Args... args) { (unit->*operation)(args...); });
}

template <class Unit, class... Args>
void Unsubscribe(vz::Event<Args...>& event, Lifeline& lifeline, void (Unit::*operation)(Args...)) {
  event.Remove(&lifeline, vz::OperationKey::Of(operation));
}

}  // namespace Obrix::Ads
