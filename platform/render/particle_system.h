#pragma once
// A particle system: emits particles over time and in bursts from a shape, moves them
// with their start speed and gravity, fades and shrinks them over their lifetime, and
// draws them as camera-facing quads (or quads stretched along their motion, for sparks
// and bolts). Simulated every frame in scaled time (or unscaled, when so set), with or
// without a window. Play, Stop and Clear reach the systems of the children too unless
// told otherwise.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/math/color.h"
#include "platform/math/math.h"
#include "platform/render/material.h"

namespace vz {

// A value picked at random between two bounds for each particle (equal bounds: a
// constant).
struct MinMax {
  float min = 0, max = 0;
  MinMax() = default;
  MinMax(float v) : min(v), max(v) {}  // NOLINT: a constant reads as a plain number
  MinMax(float lo, float hi) : min(lo), max(hi) {}
};

struct ParticleBurst {
  float time = 0.0f;  // seconds into the system's cycle
  int minCount = 30;
  int maxCount = 30;
  int cycleCount = 1;  // how many times it fires per cycle
  float repeatInterval = 0.01f;
};

enum class ParticleShape { Point, Sphere, Hemisphere, Cone, Box };
enum class ParticleSpace { Local, World };
enum class ParticleRenderMode { Billboard, Stretched };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct Particle {
  Vector3 position;  // in the simulation space
  Vector3 velocity;
  Color startColor;
  float startSize;
  float lifetime;
  float age;
};

class ParticleSystem : public Component {
 public:
  ~ParticleSystem() override;

  struct MainModule {
    float duration = 5.0f;
    bool loop = true;
    float startDelay = 0.0f;
    MinMax startLifetime{5.0f};
    MinMax startSpeed{5.0f};
    MinMax startSize{1.0f};
    Color startColor = Color::White();
    Color startColorMax = Color::White();  // random between the two, like the sizes
    float gravityModifier = 0.0f;          // times 9.81 m/s^2 downward
    ParticleSpace simulationSpace = ParticleSpace::Local;
    bool playOnAwake = true;  // plays whenever the object becomes active
    int maxParticles = 1000;
    bool useUnscaledTime = false;
  } main;

  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f;  // particles per second
    std::vector<ParticleBurst> bursts;
  } emission;

  struct ShapeModule {
    ParticleShape shapeType = ParticleShape::Cone;
    float angle = 25.0f;  // the cone's opening, degrees from its axis (+z)
    float radius = 1.0f;
    Vector3 boxSize{1, 1, 1};
  } shape;

  // The start colour is multiplied by a colour running from `start` to `end`.
  struct ColorOverLifetimeModule {
    bool enabled = false;
    Color start = Color::White();
    Color end{1, 1, 1, 0};
  } colorOverLifetime;

  // The start size is multiplied by a factor running from `start` to `end`.
  struct SizeOverLifetimeModule {
    bool enabled = false;
    float start = 1.0f;
    float end = 0.0f;
  } sizeOverLifetime;

  struct RendererModule {
    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    float lengthScale = 2.0f;  // stretched: length = size x lengthScale + speed x velocityScale
    float velocityScale = 0.0f;
    std::shared_ptr<Material> sharedMaterial;  // null: a soft round dot, alpha-blended
  } renderer;

  std::uint32_t randomSeed = 0;  // 0: a seed of its own, different for each system

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  void Emit(int count);

  // Playing from Play until it was stopped and its last particle died (a stop that
  // clears ends it at once).
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return cycleTime_; }

  const std::vector<Particle>& particles() const { return particles_; }
  Color ColorOf(const Particle& p) const;
  float SizeOf(const Particle& p) const;
  // A particle's place in world space.
  Vector3 WorldPosition(const Particle& p) const;
  Vector3 WorldVelocity(const Particle& p) const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // One step of the simulation (Update calls it with the frame time).
  void Simulate(float dt);

 private:
  template <class>
  friend class RenderList;
  template <class F>
  void ForEachSystem(bool withChildren, F f);
  void PlaySelf();
  void StopSelf(ParticleStopBehavior behavior);
  void Advance(float dt);
  void EmitOverTime(float from, float to);
  void SpawnOne();
  void SpawnPlacement(Vector3& position, Vector3& direction);
  float NextRandom();
  float Pick(const MinMax& m) { return m.min + (m.max - m.min) * NextRandom(); }

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  bool paused_ = false;
  float cycleTime_ = 0.0f;
  float delayLeft_ = 0.0f;
  float rateCarry_ = 0.0f;
  std::uint32_t rng_ = 0;
  std::size_t registrySlot_ = static_cast<std::size_t>(-1);
};

}  // namespace vz
