/*
 * Gives each of the three level moments its own event type, all sharing one payload and the base
 * class's behaviour, so an asset of one kind cannot be assigned to a field of another.
 */
#pragma once
// The level analytics events; each asset's `eventType` names the published event.
#include "gameplay/flow/LevelEventData.h"
#include "services/analytics/Event.h"

class LevelStartedEvent : public Obrix::Analytics::Event<LevelEventData> {
 public:
  static const vz::FieldTable<LevelStartedEvent>& Fields() {
    // Built on the first call, then shared.
    static const auto table = FieldsOf<LevelStartedEvent>();
    return table;
  }
};

class LevelCompletedEvent : public Obrix::Analytics::Event<LevelEventData> {
 public:
  static const vz::FieldTable<LevelCompletedEvent>& Fields() {
    static const auto table = FieldsOf<LevelCompletedEvent>();
    return table;
  }
};

class LevelFailedEvent : public Obrix::Analytics::Event<LevelEventData> {
 public:
  static const vz::FieldTable<LevelFailedEvent>& Fields() {
    static const auto table = FieldsOf<LevelFailedEvent>();
    return table;
  }
};
