#pragma once
// The right hand attach point: it follows the hero's right hand in the plane of play and
// spins about its own depth axis; while the player aims, the hammer may be its child, so
// it whirls in the hand, faster as the power upgrade grows.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

class VarovazuSettings;
namespace vz {
class Camera;
}

class VuviRightHandFollow : public vz::Component {
 public:
  VarovazuSettings* _s = nullptr;            // scene data: the hammer settings
  vz::Ref<vz::Transform> rightHandTargetTr;  // scene data: the hand it follows
  float maxRotationSpeed = 360.0f;           // degrees per second
  float currentRotationSpeed = 0.0f;
  float incSpeed = 500.0f;  // degrees per second per second
  bool isRotating = true;
  vz::Ref<vz::Camera> _cam;

  void Start() override;
  void OnDisable() override;
  void FixedUpdate() override;

  // The spin cap of the stored power level.
  void SetMaxSpeed();
  // Both only restart the spin from rest; it never stops.
  void StartRotating() { currentRotationSpeed = 0.0f; }
  void StopRotating() { currentRotationSpeed = 0.0f; }
};
