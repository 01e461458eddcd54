#pragma once
// The payload of the three level events: the normal-level counter and the level asset's
// name (absent on a bonus level). Published as {"index": 3, "name": "Castle"}.
#include <cstddef>
#include <string>

#include "platform/core/field_table.h"
#include "services/analytics/JsonText.h"

struct LevelEventData {
  int index = 0;
  Obrix::Analytics::Text name;

  LevelEventData() = default;
  LevelEventData(int index, Obrix::Analytics::Text name);

  friend bool operator==(const LevelEventData&, const LevelEventData&) = default;
  // "LevelEventData { index = 3, name = Castle }", for debugging.
  std::string ToString() const;
  std::size_t Hash() const;

  static const vz::FieldTable<LevelEventData>& Fields();
};
