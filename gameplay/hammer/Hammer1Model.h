#pragma once
// Extra parts of the hammer model that show with the stored radius-and-scale level:
// `hummer2` from level 1, `iron` from 4, `x` from 7. Parts are only ever shown; the
// next scene starts from the scene's own parts.
#include "platform/core/component.h"
#include "platform/core/object.h"

class VarovazuSettings;
namespace vz {
class GameObject;
}

class Hammer1Model : public vz::Component {
 public:
  VarovazuSettings* _s = nullptr;  // nothing reads it
  vz::Ref<vz::GameObject> iron;
  vz::Ref<vz::GameObject> x;
  vz::Ref<vz::GameObject> hummer2;
  int scaleValue = 0;  // the stored level read last

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  // Hub handler of OnHammerScaleChanged.
  void Upgrade();
  void Hummer2();
  void OpenIron();
  void OpenX();
};
