#pragma once
// The model store's character models, by tab and index.
#include <vector>

#include "platform/core/prefab.h"

class ModelScriptable {
 public:
  std::vector<vz::Prefab> newModels;
  std::vector<vz::Prefab> starModels;
  std::vector<vz::Prefab> popularModels;

  const std::vector<vz::Prefab>& _newModels() const { return newModels; }
  const std::vector<vz::Prefab>& _starModels() const { return starModels; }
  const std::vector<vz::Prefab>& _popularModels() const { return popularModels; }
};
