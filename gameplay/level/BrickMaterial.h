#pragma once
// One palette slot: a colour held as asset data ({"color": {"r", "g", "b", "a"}}) and
// the render material that every brick of that colour shares. Alpha 0 marks the slot
// free; the render material's colour follows the slot's.
#include <memory>

#include "platform/core/data_asset.h"
#include "platform/core/field_table.h"
#include "platform/math/color.h"

namespace vz {
class Material;
}

class BrickMaterial : public vz::DataAsset {
 public:
  vz::Color color{1, 1, 1, 0};

  void SetColor(const vz::Color& c);
  // Made on first use; the same object for the life of the slot.
  const std::shared_ptr<vz::Material>& material();

  static const vz::FieldTable<BrickMaterial>& Fields();

 private:
  std::shared_ptr<vz::Material> material_;
};
