#pragma once
// The shop's point label: the stored point total each time the shop shows it.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace vz {
class Text;
}

class ScoreHolderShop : public vz::Component {
 public:
  vz::Ref<vz::Text> scoreTMP;

  void OnEnable() override;
};
