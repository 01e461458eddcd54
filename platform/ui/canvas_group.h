#pragma once
// Fades and switches off a whole branch of the interface: `alpha` multiplies the alpha
// of every element below, `interactable` false makes its buttons and sliders ignore the
// pointer, `blocksRaycasts` false lets the pointer go through its elements.
#include "platform/core/component.h"

namespace vz {

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;  // the groups above no longer reach below this one
};

}  // namespace vz
