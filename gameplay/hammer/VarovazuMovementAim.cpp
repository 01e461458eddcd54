// The hold half of the throw controller: the teleport to the hammer, the aim and the drift.
#include "gameplay/hammer/VarovazuMovement.h"
#include "gameplay/hammer/ZervUtils.h"
#include "gameplay/hero/UpdateAnimVuviTransform.h"
#include "gameplay/hero/VuviLeftHandFollow.h"
#include "gameplay/hero/VuviRightHandFollow.h"
#include "gameplay/settings/VarovazuSettings.h"
#include "platform/anim/two_bone_ik_constraint.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/screen.h"

namespace {

// The first rule that holds pins one coordinate of the pelvis.
vz::Vector3 PinnedPelvis(vz::Vector3 p, const vz::Vector3& hammer) {
  using M = VarovazuMovement;
  // The hammer's position is tested, but the pelvis is moved. Height comes before width, so a
  // hammer at (26, -9) pins y to -8 and leaves x as it was, although 26 is also past the right
  // edge.
  if (hammer.y < M::kFloorY) {
    p.y = M::kFloorY;
  } else if (hammer.y > M::kCeilingY) {
    p.y = M::kCeilingY;
  } else if (hammer.x < M::kLeftX) {
    p.x = M::kLeftX;
  } else if (hammer.x > M::kRightX) {
    p.x = M::kRightX;
  }
  return p;
}

void SetLocalZ(vz::Transform& t, float z) {
  vz::Vector3 local = t.localPosition();
  local.z = z;
  t.set_localPosition(local);
}

}  // namespace

void VarovazuMovement::SetVuviTransform() {
  // A held hammer means the hero is already in place, so one press moves him once, however many
  // drag updates follow.
  if (isCatch) return;
  vuviPelvisTr->set_position(PinnedPelvis(desiredVuviPelvisTr->position(), transform().position()));
  // The hands take their wanted positions as they are; the play area limits only the pelvis.
  if (vuviRightHandTr && desiredVuviRightHandTr) vuviRightHandTr->set_position(desiredVuviRightHandTr->position());
  if (vuviLeftHandTr && desiredVuviLeftHandTr) vuviLeftHandTr->set_position(desiredVuviLeftHandTr->position());
  if (!heroParticle) return;
  heroParticle->transform().set_position(desiredVuviPelvisTr->position());
  heroParticle->gameObject().SetActive(true);
  heroParticle->Play();
}

void VarovazuMovement::SetMousePosition() {
  const vz::Vector3 q = vz::Input::mousePosition();
  const vz::Vector3 c(q.x / static_cast<float>(vz::Screen::width()), q.y / static_cast<float>(vz::Screen::height()),
                      q.z);
  // The drag counts from where the press began, so the finger may start anywhere on the screen.
  // Moving from 0.5 to 0.6 of the width at a speed of 20 shifts the aim by 2 units.
  vz::Vector3 d = (c - _firstMousePos) * _s->lineRendererSpeed;
  const float cap = _s->maxLineRendrerLength;
  // A longer drag keeps its direction and is cut to the cap: an offset of (3, 4) with a cap of 2
  // becomes (1.2, 1.6). The division can't be by zero, because the length here is above the cap's
  // size.
  if (vz::vec3::SqrMagnitude(d) > cap * cap) d = d / vz::vec3::Magnitude(d) * cap;
  _currentMousePosition = AimCentre() + d;
  if (!headAndBodyAimRig) return;
  headAndBodyAimRig->set_position(vz::Vector3(_currentMousePosition.x, _currentMousePosition.y, 0.0f));
  SetLocalZ(*headAndBodyAimRig, kBodyAimDepth);
}

void VarovazuMovement::SetStrip() {
  const vz::Vector3 c = AimCentre();
  const vz::Vector3 a = _currentMousePosition;
  // Normalising a zero vector would give NaN, so an aim point on the centre yields no direction.
  // ResetStrip relies on this, as it puts both at the same place.
  const vz::Vector3 u = vz::vec3::Distance(c, a) > kNoDirection ? glm::normalize(a - c) : vz::vec3::kZero;
  if (lineRenderer) {
    // The line begins one unit out from the centre: with the centre at 0 and the aim at x = 3 it
    // runs from 1 to 3, and the arrow sits at 2.9.
    lineRenderer->SetPosition(0, c + u);
    lineRenderer->SetPosition(1, a);
  }
  if (stripArrowTr) {
    stripArrowTr->set_position(a - kArrowBack * u);
    stripArrowTr->LookAt(c + u);
  }
}

void VarovazuMovement::VuviAimRigOperations() {
  const vz::Vector3 c = AimCentre();
  const vz::Vector3 a = _currentMousePosition;
  if (vuviAimRigTargetTr) {
    // The arm target mirrors the aim point through the centre, so the arm draws back against the
    // throw: centre (2, 1) and aim (5, 3) put it at (-1, -1).
    vuviAimRigTargetTr->set_position(vz::Vector3(2.0f * c.x - a.x, 2.0f * c.y - a.y, c.z));
    SetLocalZ(*vuviAimRigTargetTr, kArmAimDepth);
    const vz::Vector3 local = vuviAimRigTargetTr->localPosition();
    if (vuviRightHandAimRigTargetTr) vuviRightHandAimRigTargetTr->set_localPosition(local);
    if (vuviLeftHandAimRigTargetTr) vuviLeftHandAimRigTargetTr->set_localPosition(local);
  }
  const vz::Vector3 look = a + vz::Vector3(0, 0, kEyeLookDepth);
  TurnEyesTo(look, 1.0f);
  if (!vuviAimRigTargetTr) return;
  const float m = vuviAimRigTargetTr->position().x - vuviPelvisTr->position().x;
  animVuvi->SetTargetBlend(m);
  // With the target at x = 4.7 and the pelvis at 5, m is -0.3 and the right hand takes the hammer.
  // The gap of 0.1 on both sides of the pelvis keeps it from jumping between hands on small
  // movements.
  if (m < -kHandSwitch) {
    SetHandWeights(1.0f, 0.0f);
    HoldIn(rightAttach->transform());
  } else if (m > kHandSwitch) {
    SetHandWeights(0.0f, 1.0f);
    HoldIn(leftAttach->transform());
  } else {
    SetHandWeights(1.0f, 1.0f);  // across the pelvis: both arms, the hammer stays where it is
  }
}

void VarovazuMovement::SetHandWeights(float right, float left) {
  if (vuviRightHandRig) vuviRightHandRig->weight = right;
  if (vuviLeftHandRig) vuviLeftHandRig->weight = left;
}

void VarovazuMovement::TurnEyesTo(const vz::Vector3& target, float speed) {
  if (eye0Tr) Zerv::Utils::TurnToThis(*eye0Tr, target, speed);
  if (eye1Tr) Zerv::Utils::TurnToThis(*eye1Tr, target, speed);
}

void VarovazuMovement::SetHammerVelocityAfterPointerUp() {
  const vz::Vector3 h = transform().position();
  if (h.y < kLiftY) {
    // Drag updates keep coming while the hammer lies low, so the flag keeps the animation trigger
    // and the routine from starting again until the lift time is over.
    if (!_jumpedFromTheFloor) {
      _jumpedFromTheFloor = true;
      animVuvi->IdleTrigger();
      cachedVelo = vz::vec3::kUp;
      StartCoroutine(LegTargetingAfterJumpFromTheFloor());
    }
  } else if (h.y > kCeilingY) {
    cachedVelo = vz::vec3::kDown;
  } else if (h.x < kLeftX) {
    cachedVelo = vz::vec3::kRight;
  } else if (h.x > kRightX) {
    cachedVelo = vz::vec3::kLeft;
  }
  // Only the direction of cachedVelo counts, and the speed comes from the settings. The velocity
  // goes to the hero's body, not the hammer's: a hammer at x = 25 and mid height sends him left at
  // flyingVelocityK.
  _vuviRb->set_velocity(vz::vec3::Normalize(cachedVelo) * _s->flyingVelocityK);
}

vz::Routine VarovazuMovement::LegTargetingAfterJumpFromTheFloor() {
  co_await vz::seconds(kLiftSeconds);
  // Clearing the flag allows another lift if the hammer is still below the limit, and the two
  // calls after it repeat the press's switch to the aiming animation.
  _jumpedFromTheFloor = false;
  animVuvi->FallingFalse();
  animVuvi->TargettingTrigger();
}
