#include "interface/stamina/AdPanelController.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/motion/tween/shortcuts.h"

void AdPanelController::OnEnable() {
  if (!bigGO) return;
  bigGO->SetActive(true);
  bigGO->transform().set_localScale(vz::Vector3(0.0f));
  _pop = vz::DOScale(bigGO->transform(), 1.0f, kPopSeconds);
}

// A panel closed mid-pop must not keep growing while hidden.
void AdPanelController::OnDisable() {
  if (_pop.IsActive()) _pop.Kill(false);
}
