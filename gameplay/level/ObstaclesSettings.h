#pragma once
// A level's obstacle: the template cloned once when the level is chosen ("" for none).
#include "gameplay/level/PrefabRef.h"
#include "platform/core/data_asset.h"
#include "platform/core/field_table.h"

class ObstaclesSettings : public vz::DataAsset {
 public:
  PrefabRef obtacles;

  const PrefabRef& _obtacles() const { return obtacles; }

  static const vz::FieldTable<ObstaclesSettings>& Fields() {
    static const auto table = vz::FieldTable<ObstaclesSettings>().Add("obtacles", &ObstaclesSettings::obtacles);
    return table;
  }
};
