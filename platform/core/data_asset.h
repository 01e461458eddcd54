#pragma once
// Base of the data assets loaded by resource path: the loader sets `name` to the
// file's stem ("Levels/Level 3" has the name "Level 3").
#include <string>

namespace vz {

class DataAsset {
 public:
  virtual ~DataAsset() = default;
  std::string name;
};

}  // namespace vz
