/*
 * Keeps one instance across scenes, subscribes it to the power-up event and answers each event
 * with one burst. Initialize must run before the first burst: until then the system count is 0 and
 * StaminaEff only logs an error.
 */
#include "gameplay/feedback/EffectManager.h"

#include "gameplay/core/ZervEvents.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/particle_system.h"

void EffectManager::Awake() {
  if (Instance && Instance.get() != this) {
    vz::Destroy(&gameObject());
    return;
  }
  Instance = this;
  vz::DontDestroyOnLoad(gameObject());
}

void EffectManager::Initialize() {
  vz::GameObject* pelvis = vz::GameObject::FindWithTag("Vuvi Pelvis");
  vuviPelvisTr = pelvis ? &pelvis->transform() : nullptr;
  if (!pelvis) vz::LogError("EffectManager: no object tagged \"Vuvi Pelvis\"; power-up bursts play at the origin");
  staminaEffsCount = static_cast<int>(staminaEff.size());
  ZervEvents::PowerUp.Add(this, &EffectManager::PowerUp);
}

void EffectManager::PowerUp() { StaminaEff(); }

void EffectManager::StaminaEff() {
  if (staminaEffsCount <= 0) {
    vz::LogError("EffectManager: no particle systems for the power-up burst");
    return;
  }
  // With 3 systems, bursts 0 to 3 use slots 0, 1, 2, 0; an empty slot still uses up its turn.
  vz::ParticleSystem* burst = staminaEff[static_cast<std::size_t>(_staminaI % staminaEffsCount)].get();
  ++_staminaI;
  if (!burst) return;
  burst->Stop();
  vz::Vector3 at = vuviPelvisTr ? vuviPelvisTr->position() : vz::Vector3{0, 0, 0};
  burst->transform().set_position({at.x, -9.0f, at.z});
  burst->Play();
}
