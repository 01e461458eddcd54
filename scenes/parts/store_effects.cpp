/*
 * Builds two effects as prefabs whose functions create a fresh object tree under the given parent
 * when run. The model's appearance is two one-shot particle systems set up by Burst, with the
 * confetti as a child of the sparks. The gift burst has no particle system: it is a set of
 * interface images moved, turned and faded by tweens, under one root that is destroyed after a
 * delay. kBurstSeconds ties the tweens and that delay together.
 */
#include "scenes/parts/store_effects.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "platform/core/game_object.h"
#include "platform/math/random.h"
#include "platform/motion/tween/shortcuts.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_object.h"
#include "scenes/parts/drawn_sprites.h"
#include "scenes/parts/palette.h"

namespace scenes {
namespace {

using vz::Color;

// Adds a particle system that fires once and does not loop. Shape, speed, lifetime and size are
// left to the caller, who sets them through the returned reference.
vz::ParticleSystem& Burst(vz::GameObject& go, int count, Color from, Color to) {
  auto& ps = go.AddComponent<vz::ParticleSystem>();
  ps.main.loop = false;
  ps.main.duration = 1.0f;
  ps.main.simulationSpace = vz::ParticleSpace::World;
  ps.main.startColor = from;
  ps.main.startColorMax = to;
  // With no steady rate, particles come from the burst list alone.
  ps.emission.rateOverTime = 0.0f;
  ps.emission.bursts = {vz::ParticleBurst{0.0f, count, count, 1, 0.01f}};
  ps.colorOverLifetime.enabled = true;
  return ps;
}

// The move, the turn and the end of the fade share this length, and the root's removal is timed
// from it.
constexpr float kBurstSeconds = 0.8f;
constexpr int kSparkles = 14;

// One sparkle flies from the middle to `reach` units out, turning and fading.
void Sparkle(vz::RectTransform& burst, int i) {
  vz::RectTransform& rect = vz::CreateUIObject("Sparkle", burst);
  const float size = vz::Random::Range(50.0f, 110.0f);
  rect.set_sizeDelta({size, size});
  vz::Image& image = rect.gameObject().AddComponent<vz::Image>();
  image.sprite = sprites::Sparkle();
  // Numbers 0, 3, 6, 9 and 12 are white and the other nine gold.
  image.color = i % 3 == 0 ? Color::White() : palette::kGold;
  image.raycastTarget = false;
  // Each sparkle has a slot of about 25.7 degrees and strays up to 0.6 of it, so neighbours stay
  // at least 0.4 of a slot apart and the ring has no large gap or clump.
  const float angle =
      (static_cast<float>(i) + vz::Random::Range(0.0f, 0.6f)) * 2.0f * std::numbers::pi_v<float> / kSparkles;
  const float reach = vz::Random::Range(240.0f, 420.0f);
  vz::DOLocalMove(rect.transform(), {std::cos(angle) * reach, std::sin(angle) * reach, 0}, kBurstSeconds)
      .SetEase(vz::Ease::OutCubic);
  vz::DOLocalRotate(rect.transform(), vz::Vector3(0, 0, vz::Random::Range(-180.0f, 180.0f)), kBurstSeconds);
  // The tween's functions hold a Ref and test it, because the image can be destroyed while the
  // tween still runs.
  vz::Ref<vz::Image> faded = &image;
  // The fade waits 0.32 s and lasts 0.48 s, so it reaches zero at 0.8 s, together with the end of
  // the move.
  vz::Tween::To([faded] { return faded ? faded->color.a : 0.0f; },
                [faded](float a) {
                  if (faded) faded->color.a = a;
                },
                0.0f, kBurstSeconds * 0.6f)
      .SetDelay(kBurstSeconds * 0.4f)
      .SetTarget(image);
}

}  // namespace

vz::Prefab ModelAppearanceEffect() {
  // Made once per prefab and captured by the function, so the objects built from this prefab share
  // one material.
  auto glow = std::make_shared<vz::Material>(Color(1, 0.95f, 0.7f, 1), vz::ShaderKind::Additive);
  return {"Model Appearance", [glow](vz::Transform* parent) -> vz::GameObject& {
            vz::GameObject& go = vz::CreateGameObject("Model Appearance", parent);
            vz::ParticleSystem& sparks = Burst(go, 40, palette::kGold, Color::White());
            sparks.shape.shapeType = vz::ParticleShape::Sphere;
            sparks.shape.radius = 0.9f;
            sparks.main.startSpeed = {1.5f, 3.5f};
            sparks.main.startLifetime = {0.5f, 0.9f};
            sparks.main.startSize = {0.12f, 0.3f};
            sparks.renderer.sharedMaterial = glow;
            // A child of the sparks' object, so it follows that object's place and is removed with
            // it. It needs its own object because it is rotated and the sparks are not.
            vz::GameObject& bits = vz::CreateGameObject("Confetti", &go.transform());
            vz::ParticleSystem& confetti = Burst(bits, 30, palette::kViolet, Color::FromBytes(80, 210, 240));
            confetti.shape.shapeType = vz::ParticleShape::Hemisphere;
            confetti.shape.radius = 0.6f;
            confetti.main.startSpeed = {3.0f, 5.5f};
            confetti.main.startLifetime = {0.8f, 1.3f};
            confetti.main.startSize = {0.1f, 0.2f};
            confetti.main.gravityModifier = 0.6f;
            bits.transform().set_eulerAngles({-90, 0, 0});  // the hemisphere opens upward
            return go;
          }};
}

vz::Prefab GiftBurstEffect() {
  return {"Gift Burst", [](vz::Transform* parent) -> vz::GameObject& {
            vz::RectTransform& burst = vz::CreateUIObject("Gift Burst", parent);
            burst.set_sizeDelta({10, 10});
            for (int i = 0; i < kSparkles; ++i) Sparkle(burst, i);
            // One second in total: 0.2 s past the end of the tweens, so no sparkle is cut off.
            // Destroying the root takes its sparkles along.
            vz::Destroy(&burst.gameObject(), kBurstSeconds + 0.2f);
            return burst.gameObject();
          }};
}

}  // namespace scenes
