#pragma once
// An explosion sphere: a trigger of unit diameter that grows to radius R in 0.05 R s,
// stays about 0.05 R s more and vanishes. Every standing brick it meets is knocked off
// (dynamic, knocked-off layer, an explosion push) and counted: the knocked-off count, the
// progress bar, one point, the brick's return to the pool, and the level's success once
// all but ten bricks are down.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/math/math.h"
#include "platform/motion/tween/tween.h"
#include "platform/time/routine.h"

class Builder;
class VarovazuSettings;
class ZervEvents;
namespace vz {
class Collider;
class GameObject;
}  // namespace vz

class CollisionSphere : public vz::Component {
 public:
  // Bricks below the level's count less this many may stay standing.
  static constexpr int kBricksLeftToWin = 10;
  static constexpr float kSecondsPerRadius = 0.05f;
  static constexpr float kPushPerPower = 0.025f;
  static constexpr float kPushDepth = -0.5f;  // the push's centre lies at this fixed world z

  VarovazuSettings* _s = nullptr;  // scene
  vz::Ref<Builder> _builder;
  vz::Ref<ZervEvents> _zervEvents;
  vz::Tween _tween;
  // The level is over for every sphere: its success has been raised (or it was lost).
  static inline bool _levelFinished = false;
  bool a = false;  // the close countdown runs

  void Start() override;
  void OnDisable() override;
  void OnTriggerEnter(vz::Collider& other) override { Obs_TriggerEnter(other); }

  // (Re)starts the sphere at `pos`; a countdown of an earlier life ends here.
  void OnCreate(const vz::Vector3& pos);
  vz::Routine Close(float t);
  void Obs_TriggerEnter(vz::Collider& other);
  void IncreaseActivatedBrickCount(vz::GameObject& go);
  static bool IsLevelCompleted();

 private:
  float Radius() const;
  void FindSceneParts();

  vz::RoutineId close_;
};
