#pragma once
// Plays a particle burst at the hero on every PowerUp. The object outlives scene loads
// with its particle systems; each game scene's hub calls Initialize to find the new hero.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace vz {
class ParticleSystem;
class Transform;
}  // namespace vz

class EffectManager : public vz::Component {
 public:
  static inline vz::Ref<EffectManager> Instance;

  vz::Ref<vz::Transform> vuviPelvisTr;
  std::vector<vz::Ref<vz::ParticleSystem>> staminaEff;
  int staminaEffsCount = 0;

  void Awake() override;
  void Initialize();
  void PowerUp();
  void StaminaEff();

  int burstsPlayed() const { return _staminaI; }

 private:
  int _staminaI = 0;
};
