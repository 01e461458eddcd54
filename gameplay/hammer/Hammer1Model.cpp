/*
 * Rereads the stored level when enabled, at start and on each scale change, then shows the parts
 * that level has earned. The event subscription runs from Start to OnDisable.
 */
#include "gameplay/hammer/Hammer1Model.h"

#include "gameplay/core/ZervEvents.h"
#include "gameplay/hammer/HammerTables.h"
#include "platform/core/game_object.h"

namespace {
void Show(const vz::Ref<vz::GameObject>& part) {
  if (part) part->SetActive(true);
}
}  // namespace

void Hammer1Model::OnEnable() { Upgrade(); }

void Hammer1Model::Start() {
  ZervEvents::OnHammerScaleChanged.Add(this, &Hammer1Model::Upgrade);
  Upgrade();
}

void Hammer1Model::OnDisable() { ZervEvents::OnHammerScaleChanged.Remove(this, &Hammer1Model::Upgrade); }

void Hammer1Model::Upgrade() {
  const int level = hammer_tables::StoredRadiusAndScaleIndex();
  scaleValue = level;
  // The checks add up: level 5 shows hummer2 and iron, level 7 all three.
  if (level >= 1) Hummer2();
  if (level >= 4) OpenIron();
  if (level >= 7) OpenX();
}

void Hammer1Model::Hummer2() { Show(hummer2); }
void Hammer1Model::OpenIron() { Show(iron); }
void Hammer1Model::OpenX() { Show(x); }
