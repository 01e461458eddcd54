/*
 * Runs a particle effect on the CPU, from starting and stopping it to the look of each particle.
 * Update feeds the frame time to Simulate, which first ages and moves the living particles, then
 * walks the emission clock through its cycle and spawns what falls due, so newborn particles first
 * move in the next step. Emission can end while playing_ stays set until the last particle dies.
 * Play, Stop, Pause and Clear can fan out through ForEachSystem, while PlaySelf and StopSelf
 * change one system.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/render/render_registry.h"
#include "platform/render/renderer.h"
#include "platform/time/time.h"

namespace vz {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kShortestCycle = 0.01f;  // a zero duration would loop forever in one frame

std::uint32_t NextAutoSeed() {
  static std::uint32_t counter = 0;
  // Spread consecutive counters apart (a 32-bit mix of Murmur's finaliser).
  std::uint32_t x = ++counter * 0x9E3779B9u;
  x ^= x >> 16;
  x *= 0x85EBCA6Bu;
  x ^= x >> 13;
  // Zero is kept out because NextRandom takes it as not yet seeded, and xorshift could never leave
  // it.
  return x ? x : 1u;
}

}  // namespace

ParticleSystem::~ParticleSystem() { RenderRegistry::Get().particles.Remove(this, registrySlot_); }

float ParticleSystem::NextRandom() {
  if (rng_ == 0) rng_ = randomSeed ? randomSeed : NextAutoSeed();
  // xorshift32: cheap, and its own stream, so effects never shift the game's random sequence.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216 and never
  // rounds up to 1.
  return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::OnEnable() {
  Renderer::Install();
  RenderRegistry::Get().particles.Add(this, registrySlot_);
  if (main.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
  RenderRegistry::Get().particles.Remove(this, registrySlot_);
  StopSelf(ParticleStopBehavior::StopEmittingAndClear);
}

template <class F>
void ParticleSystem::ForEachSystem(bool withChildren, F f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>()) f(*ps);
}

void ParticleSystem::Play(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem& ps) { ps.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  ForEachSystem(withChildren, [behavior](ParticleSystem& ps) { ps.StopSelf(behavior); });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem& ps) {
    if (ps.playing_) ps.paused_ = true;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem& ps) {
    ps.particles_.clear();
    if (!ps.emitting_) ps.playing_ = false;
  });
}

// Playing already: carries on (a paused system resumes). Otherwise the cycle starts over.
void ParticleSystem::PlaySelf() {
  paused_ = false;
  if (playing_ && emitting_) return;
  // A fixed seed restarts its random stream here, so each fresh start repeats it; looping within a
  // run doesn't reseed.
  if (randomSeed) rng_ = randomSeed;
  playing_ = true;
  emitting_ = true;
  cycleTime_ = 0.0f;
  rateCarry_ = 0.0f;
  delayLeft_ = std::max(main.startDelay, 0.0f);
}

void ParticleSystem::StopSelf(ParticleStopBehavior behavior) {
  emitting_ = false;
  paused_ = false;
  if (behavior == ParticleStopBehavior::StopEmittingAndClear) particles_.clear();
  // With particles left, playing_ stays set until Simulate finds the last one gone.
  if (particles_.empty()) playing_ = false;
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) SpawnOne();
}

void ParticleSystem::Update() { Simulate(main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::Simulate(float dt) {
  if (paused_ || dt <= 0.0f) return;
  Advance(dt);
  float left = dt;
  // The delay takes its share of the step and emission gets the rest: dt 0.1 with 0.04 of delay
  // left emits for 0.06.
  if (emitting_ && delayLeft_ > 0.0f) {
    float used = std::min(left, delayLeft_);
    delayLeft_ -= used;
    left -= used;
  }
  const float duration = std::max(main.duration, kShortestCycle);
  // Splits the step at the cycle's end: at 4.98 of a 5-second loop, a step of 0.05 emits for
  // [4.98, 5) and then [0, 0.03).
  while (emitting_ && left > 0.0f) {
    float until = std::min(cycleTime_ + left, duration);
    EmitOverTime(cycleTime_, until);
    left -= until - cycleTime_;
    cycleTime_ = until;
    if (cycleTime_ < duration) break;
    if (main.loop) {
      cycleTime_ = 0.0f;
    } else {
      emitting_ = false;
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Advance(float dt) {
  Vector3 gravity = Vector3(0, -kGravity * main.gravityModifier, 0);
  // Local particles keep their velocity in the object's frame, so world-down is turned into it;
  // otherwise gravity would tilt with the object.
  if (main.simulationSpace == ParticleSpace::Local) gravity = quat::Inverse(transform().rotation()) * gravity;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

// Emission in the cycle's time window [from, to): the rate, and the bursts due in it.
void ParticleSystem::EmitOverTime(float from, float to) {
  if (!emission.enabled) return;
  // The fraction is carried over, or low rates would never emit: 10 per second at 0.016 s adds
  // 0.16 a frame, and the seventh frame reaches 1.12, emits one and keeps 0.12.
  rateCarry_ += std::max(emission.rateOverTime, 0.0f) * (to - from);
  int due = static_cast<int>(rateCarry_);
  rateCarry_ -= static_cast<float>(due);
  Emit(due);
  for (const ParticleBurst& b : emission.bursts) {
    for (int k = 0; k < std::max(b.cycleCount, 1); ++k) {
      float at = b.time + static_cast<float>(k) * std::max(b.repeatInterval, 0.0001f);
      // The half-open window fires a burst on a boundary once, in the later window; one due at the
      // cycle's full duration doesn't fire.
      if (at < from || at >= to) continue;
      int lo = std::min(b.minCount, b.maxCount), hi = std::max(b.minCount, b.maxCount);
      // Both bounds are included: 2 to 4 scales the draw by 3, which truncates to 0, 1 or 2. The
      // 0.9999 keeps rounding from reaching 3.
      Emit(lo + static_cast<int>(NextRandom() * static_cast<float>(hi - lo + 1) * 0.9999f));
    }
  }
}

void ParticleSystem::SpawnPlacement(Vector3& position, Vector3& direction) {
  const float r = std::max(shape.radius, 0.0f);
  auto inBall = [&] {
    Vector3 v;
    do {
      v = Vector3(NextRandom(), NextRandom(), NextRandom()) * 2.0f - 1.0f;
    } while (glm::dot(v, v) > 1.0f);
    return v;
  };
  switch (shape.shapeType) {
    case ParticleShape::Point:
      position = Vector3(0);
      direction = vec3::kForward;
      break;
    case ParticleShape::Sphere:
    case ParticleShape::Hemisphere: {
      Vector3 v = inBall();
      if (shape.shapeType == ParticleShape::Hemisphere) v.z = std::fabs(v.z);
      position = v * r;
      // Taken from v rather than position, so a radius of 0 still spreads the directions; a v near
      // zero has none to normalise.
      direction = glm::dot(v, v) > 1e-8f ? glm::normalize(v) : vec3::kForward;
      break;
    }
    case ParticleShape::Cone: {
      // From a point of the base disc, tilted outward in proportion to its distance
      // from the axis, up to the cone's angle at the rim.
      float phi = NextRandom() * 2.0f * mathf::kPi;
      // The square root spreads points evenly over the disc; without it they would crowd the axis.
      // A draw of 0.25 gives d = 0.5, and an angle of 25 then tilts by 12.5 degrees.
      float d = std::sqrt(NextRandom());
      float tilt = mathf::Clamp(shape.angle, 0.0f, 90.0f) * mathf::kDeg2Rad * d;
      position = Vector3(std::cos(phi), std::sin(phi), 0) * (d * r);
      direction = {std::cos(phi) * std::sin(tilt), std::sin(phi) * std::sin(tilt), std::cos(tilt)};
      break;
    }
    case ParticleShape::Box:
      position = (Vector3(NextRandom(), NextRandom(), NextRandom()) - 0.5f) * shape.boxSize;
      direction = vec3::kForward;
      break;
  }
}

void ParticleSystem::SpawnOne() {
  if (static_cast<int>(particles_.size()) >= std::max(main.maxParticles, 0)) return;
  Vector3 position, direction;
  SpawnPlacement(position, direction);
  Particle p;
  p.velocity = direction * Pick(main.startSpeed);
  p.position = position;
  if (main.simulationSpace == ParticleSpace::World) {
    p.position = Vector3(transform().localToWorldMatrix() * Vector4(position, 1.0f));
    // Rotation alone, unlike the position, so the object's scale doesn't change the speed.
    p.velocity = transform().rotation() * p.velocity;
  }
  p.startColor = LerpColor(main.startColor, main.startColorMax, NextRandom());
  p.startSize = std::max(Pick(main.startSize), 0.0f);
  p.lifetime = std::max(Pick(main.startLifetime), 1e-3f);
  p.age = 0.0f;
  particles_.push_back(p);
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  if (!colorOverLifetime.enabled) return p.startColor;
  // SpawnOne keeps lifetime above zero and Advance removes particles that reach it, so for a
  // living particle the ratio stays below 1.
  return p.startColor * LerpColor(colorOverLifetime.start, colorOverLifetime.end, p.age / p.lifetime);
}

float ParticleSystem::SizeOf(const Particle& p) const {
  if (!sizeOverLifetime.enabled) return p.startSize;
  return p.startSize * mathf::Lerp(sizeOverLifetime.start, sizeOverLifetime.end, p.age / p.lifetime);
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
  if (main.simulationSpace == ParticleSpace::World) return p.position;
  // Uses the transform as it is now, so local particles follow the object when it moves.
  return Vector3(transform().localToWorldMatrix() * Vector4(p.position, 1.0f));
}

Vector3 ParticleSystem::WorldVelocity(const Particle& p) const {
  if (main.simulationSpace == ParticleSpace::World) return p.velocity;
  return transform().rotation() * p.velocity;
}

}  // namespace vz
