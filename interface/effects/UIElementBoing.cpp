#include "interface/effects/UIElementBoing.h"

#include <cmath>

#include "platform/core/transform.h"
#include "platform/time/time.h"

namespace Zerv::UI {

void UIElementBoing::Awake() { _initScale = transform().localScale(); }

void UIElementBoing::OnEnable() { StartCoroutine(Boing()); }

// A disabled component keeps its routines here, so the pulse is stopped by hand before
// the scale is put back.
void UIElementBoing::OnDisable() {
  StopAllCoroutines();
  _isIncreasing = false;
  _isDecreasing = false;
  transform().set_localScale(_initScale);
}

vz::Routine UIElementBoing::Boing() {
  float phase = 0.0f;
  while (true) {
    phase += incSpeed * vz::Time::deltaTime();
    transform().set_localScale(_vector3One * (1.0f + maxScaleFactor * std::fabs(std::sin(phase))));
    co_await vz::next_frame();
  }
}

}  // namespace Zerv::UI
