#pragma once
// Loading a unit asset enables it: the first load subscribes it to the service. A
// missing asset is logged by its path and gives null.
#include <string_view>

#include "platform/core/log.h"
#include "platform/storage/resources.h"

namespace Obrix::Ads {

template <class Unit>
Unit* LoadAdUnit(std::string_view path) {
  Unit* unit = vz::Resources::Load<Unit>(path);
  if (!unit) {
    vz::LogError("ads: the unit asset \"" + std::string(path) + "\" could not be loaded; its advertisements are off");
    return nullptr;
  }
  unit->OnEnable();
  return unit;
}

}  // namespace Obrix::Ads
