/*
 * Runs a throw from press to release, along with its stamina count and the hammer's return to the
 * hand. Start checks the scene references and joins the hub; one frame after the game starts, the
 * pointer handlers go on. A press moves the hero to the hammer and slows time, drag updates
 * refresh the aim point, and a release starts a coroutine that shoots after a delay. Three flags
 * tie the steps together: isCatch marks a held hammer, _isSlowed a pending throw, and
 * hammerCollActive a flight before its first contact.
 */
#include "gameplay/hammer/VarovazuMovement.h"

#include <string>

#include "gameplay/core/Globals.h"
#include "gameplay/core/ZervEvents.h"
#include "gameplay/feedback/AudioManager.h"
#include "gameplay/hammer/HammerTables.h"
#include "gameplay/hammer/VarovazuScaleCommandListener.h"
#include "gameplay/hero/ActiveRagdollVuvi.h"
#include "gameplay/hero/UpdateAnimVuviTransform.h"
#include "gameplay/hero/VuviLeftHandFollow.h"
#include "gameplay/hero/VuviRightHandFollow.h"
#include "gameplay/input/InputHandler.h"
#include "gameplay/settings/VarovazuSettings.h"
#include "platform/anim/rig.h"
#include "platform/anim/two_bone_ik_constraint.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/screen.h"
#include "platform/render/trail_renderer.h"
#include "platform/time/time.h"

void VarovazuMovement::Awake() {
  Globals::vibrationButtonClicked = false;
  // The scene may point at any body of the hero; from here on the reference is the Rigidbody found
  // on that same object.
  if (_vuviRb) _vuviRb = _vuviRb->gameObject().GetComponent<vz::Rigidbody>();
  _rb = GetComponent<vz::Rigidbody>();
  _collider = gameObject().GetComponentInChildren<vz::SphereCollider>();
  // These factors turn pixels into fractions of the screen: on a screen 1000 pixels wide, x = 250
  // becomes 0.25. The drag is measured in the same fractions, so its length doesn't depend on the
  // resolution.
  _screenWidthMultiplier = 1.0f / static_cast<float>(vz::Screen::width());
  _screenHeightMultiplier = 1.0f / static_cast<float>(vz::Screen::height());
  CloseTrails();
}

void VarovazuMovement::Start() {
  // An aim slows the global time scale, so a scene entered in the middle of one would otherwise
  // begin in slow motion.
  vz::Time::set_timeScale(1.0f);
  _zervEvents = vz::FindObjectOfType<ZervEvents>();
  _cam = vz::Camera::main();
  _camTr = _cam ? &_cam->transform() : nullptr;
  _hasSceneReferences = HasSceneReferences();
  // Leaving here also skips the hub subscription, and SubscribePointerEvents checks the same flag,
  // so no later call can start a gesture on missing references.
  if (!_hasSceneReferences) return;
  if (lineRenderer) lineRenderer->set_positionCount(2);
  HideAim();
  AtStart();
  SubscribeHub();
}

// The references a throw needs; the others (the rig, the aim line, the trails, the eyes...)
// each leave out only their own part.
bool VarovazuMovement::HasSceneReferences() const {
  std::string missing;
  auto need = [&missing](bool present, const char* name) {
    if (!present) missing += std::string(missing.empty() ? "" : ", ") + name;
  };
  need(_s != nullptr, "_s");
  need(static_cast<bool>(_rb), "a Rigidbody on the hammer");
  need(static_cast<bool>(_vuviRb), "_vuviRb");
  need(static_cast<bool>(centerTr), "centerTr");
  need(rightAttach && leftAttach, "rightAttach/leftAttach");
  need(vuviPelvisTr && desiredVuviPelvisTr, "vuviPelvisTr/desiredVuviPelvisTr");
  need(static_cast<bool>(animVuvi), "animVuvi");
  need(static_cast<bool>(activeRagdollVuvi), "activeRagdollVuvi");
  if (missing.empty()) return true;
  vz::LogError("VarovazuMovement: scene references not set: " + missing + "; the hammer takes no throw");
  return false;
}

void VarovazuMovement::OnDisable() {
  UnsubscribeHub();
  UnSubscribePointerEvents();
}

void VarovazuMovement::OnGameStart() { StartCoroutine(DelayedGameStart()); }

vz::Routine VarovazuMovement::DelayedGameStart() {
  // The pointer handlers go on one frame after the start event, with the count and the offer flags
  // already reset for the first touch.
  co_await vz::next_frame();
  throwCount = 0;
  Globals::outOfStaminaAdClicked = false;
  Globals::endlessStaminaAdClicked = false;
  Globals::goldenHammerAdClicked = false;
  SubscribePointerEvents();
}

// The input handler's events outlive the scene: a handler is taken off before it is put
// on, so it is never on twice and one removal takes it off.
void VarovazuMovement::SubscribePointerEvents() {
  UnSubscribePointerEvents();
  if (!_hasSceneReferences) return;
  InputHandler::PointerPressed.Add(this, &VarovazuMovement::OnPointerPressed);
  InputHandler::PointerPressing.Add(this, &VarovazuMovement::OnPointerPressing);
  InputHandler::PointerRemoved.Add(this, &VarovazuMovement::OnPointerRemoved);
  InputHandler::PointerCancelled.Add(this, &VarovazuMovement::OnPointerCancelled);
}

void VarovazuMovement::UnSubscribePointerEvents() {
  InputHandler::PointerPressed.Remove(this, &VarovazuMovement::OnPointerPressed);
  InputHandler::PointerPressing.Remove(this, &VarovazuMovement::OnPointerPressing);
  InputHandler::PointerRemoved.Remove(this, &VarovazuMovement::OnPointerRemoved);
  InputHandler::PointerCancelled.Remove(this, &VarovazuMovement::OnPointerCancelled);
}

// The aim calls this on every drag update, so the parent is changed only when the hand differs,
// while the local position is zeroed each time to keep the hammer exactly in the hand.
void VarovazuMovement::HoldIn(vz::Transform& hand) {
  if (transform().parent() != &hand) transform().SetParent(&hand, true);
  transform().set_localPosition(vz::vec3::kZero);
}

void VarovazuMovement::SetRigWeights(float weight) {
  if (AllRig) AllRig->weight = weight;
  if (vuviRightHandRig) vuviRightHandRig->weight = weight;
  if (vuviLeftHandRig) vuviLeftHandRig->weight = weight;
}

void VarovazuMovement::SetAimShown(bool shown) {
  if (lineRenderer) lineRenderer->gameObject().SetActive(shown);
  if (stripArrowTr) stripArrowTr->gameObject().SetActive(shown);
}

void VarovazuMovement::HideAim() { SetAimShown(false); }

void VarovazuMovement::OnPointerPressed(vz::Vector3 position) {
  // While a released throw waits for its delay, a new touch must not take the hammer back or move
  // the aim point; the other pointer handlers begin with the same test.
  if (_isSlowed) return;
  _firstMousePos = vz::Vector3(position.x * _screenWidthMultiplier, position.y * _screenHeightMultiplier, position.z);
  // SetVuviTransform returns at once while isCatch is true. It is cleared here so the hero can be
  // moved to the hammer, and set again after the move so the drag updates don't repeat it.
  isCatch = false;
  CloseTrails();
  StartCoroutine(ForTrail());
  _vuviRb->set_useGravity(false);
  // The hammer's flight velocity becomes the direction of the hero's drift, so it is read before
  // the body turns kinematic.
  cachedVelo = _rb->velocity();
  _rb->set_isKinematic(true);
  _rb->set_useGravity(false);
  activeRagdollVuvi->SetInitTransform();
  SetVuviTransform();
  isCatch = true;
  SetAimShown(true);
  HoldIn(rightAttach->transform());
  rightAttach->StartRotating();
  leftAttach->StartRotating();
  SetRigWeights(1.0f);
  vz::Time::set_timeScale(_s->timeSlowValue);
  animVuvi->FallingFalse();
  animVuvi->TargettingTrigger();
  if (AudioManager* audio = AudioManager::Instance()) audio->Teleport();
}

void VarovazuMovement::OnPointerPressing(vz::Vector3) {
  if (_isSlowed) return;
  SetVuviTransform();
  // The aim point has to be computed first: the strip, the rig and the hand choice below all read
  // it.
  SetMousePosition();
  SetStrip();
  VuviAimRigOperations();
  SetHammerVelocityAfterPointerUp();
}

void VarovazuMovement::OnPointerRemoved(vz::Vector3) {
  if (_isSlowed) return;
  _rb->set_isKinematic(false);
  LetGoOfAim();
  StartCoroutine(DelayedRemoved());
}

// The hero lets go of the aim as at a release, but keeps the hammer in his hand, and the
// slow motion of the aim ends.
void VarovazuMovement::OnPointerCancelled(vz::Vector3) {
  if (_isSlowed) return;
  LetGoOfAim();
  // Only the scale set by the press is undone. If other code has changed the time scale in the
  // meantime, its value stays.
  if (vz::Time::timeScale() == _s->timeSlowValue) vz::Time::set_timeScale(1.0f);
  animVuvi->Fall();
}

// The hammer's body and parent are left alone here, so a cancel keeps the hammer held, while a
// release frees the body itself.
void VarovazuMovement::LetGoOfAim() {
  _vuviRb->set_useGravity(true);
  HideAim();
  rightAttach->StopRotating();
  leftAttach->StopRotating();
  SetRigWeights(0.0f);
}

vz::Routine VarovazuMovement::DelayedRemoved() {
  // An offer's advertisement button took this touch: it is no throw.
  if (Globals::endlessStaminaAdClicked || Globals::goldenHammerAdClicked || Globals::outOfStaminaAdClicked) co_return;
  // From here to the end of the routine the pointer handlers ignore input, so the aim point that
  // Shoot reads is still the one at release.
  _isSlowed = true;
  co_await vz::seconds(_s->shootDelay);
  isCatch = false;
  ZervEvents::HammerCollisionActivate.Raise();
  hammerCollActive = true;
  // Shoot and ForcePlayer both read the aim point, and ResetStrip then moves it back to the
  // centre. Resetting earlier would leave no throw direction and no kick.
  Shoot();
  ForcePlayer();
  ResetStrip();
  ThrowCounter();
  // The hammer leaves the hand only now; until this line it is still a child of the hand that held
  // it during the aim.
  transform().SetParent(nullptr, true);
  _rb->set_isKinematic(false);
  vz::Time::set_timeScale(1.0f);
  animVuvi->Fall();
  _isSlowed = false;
}

vz::Vector3 VarovazuMovement::AimCentre() const { return centerTr->position(); }

// The direction is a unit vector, so a short and a long drag throw equally hard: a hammerMoveForce
// of 2 gives an impulse of 200. The hammer starts at the aim centre in x and y but keeps its own
// depth.
void VarovazuMovement::Shoot() {
  const vz::Vector3 c = AimCentre();
  const vz::Vector3 u = vz::vec3::Normalize(_currentMousePosition - c);
  transform().set_position(vz::Vector3(c.x, c.y, transform().position().z));
  transform().set_rotation(vz::quat::LookRotation(u, vz::vec3::kForward));
  _rb->AddForce(u * _s->hammerMoveForce * kImpulsePerForce, vz::ForceMode::Impulse);
}

// Not normalised: the kick grows with the drag, opposite to the throw.
void VarovazuMovement::ForcePlayer() {
  // With a response force of 5 and an aim point 2 units right of the centre, the hero's velocity
  // becomes 10 to the left. It replaces his drift rather than adding to it.
  _vuviRb->set_velocity(-_s->vuviResponseForce * (_currentMousePosition - AimCentre()));
}

void VarovazuMovement::ResetStrip() {
  _currentMousePosition = AimCentre();
  SetStrip();
}

void VarovazuMovement::ThrowCounter() {
  // Endless stamina leaves throwCount where it was, so counting resumes from the old value
  // afterwards.
  if (_isOnEndlessStaminaTime) return;
  throwCount += 1;
  ZervEvents::OnHammerThrowed.Raise(throwCount);
  const int staminas = hammer_tables::At(_s->staminas, _s->staminaIndex, "staminas", "staminaIndex", 1);
  // With a stamina of 3, the third throw makes the count 3 and removes the pointer handlers at
  // once, before the panel is due. An empty table gives a stamina of 1, which ends play after one
  // throw.
  if (throwCount >= staminas) {
    UnSubscribePointerEvents();
    StartCoroutine(EndOfStamina());
  }
  if (AudioManager* audio = AudioManager::Instance()) audio->ThrowHammer();
}

vz::Routine VarovazuMovement::EndOfStamina() {
  co_await vz::seconds(kStaminaEndDelay);
  // The win is tested after the wait, so a last throw that wins within 1.2 seconds brings up no
  // panel. The cached upgrade levels are restored either way.
  if (!success) ZervEvents::OutOfStaminaPanelPopped.Raise();
  GoBackToCachedHammerValues();
}

void VarovazuMovement::GoBackToCachedHammerValues() {
  if (!_isCachedUpgradeIndexes) return;
  _s->staminaIndex = _cachedStaminaIndex;
  _s->expPowerIndex = _cachedPowerIndex;
  _s->expRadAndScaleIndex = _cachedRadiusAndScaleIndex;
  // The listener is called after the three levels are back in the settings, so the scale operation
  // runs with the restored values in place.
  if (auto* listener = vz::FindObjectOfType<VarovazuScaleCommandListener>())
    listener->SetScaleWithGoldenHammerOperation();
}

void VarovazuMovement::AtStart() {
  // A pending throw still needs the hammer, so the return to the hand is skipped until that throw
  // has finished.
  if (_isSlowed) return;
  _rb->set_isKinematic(true);
  SetVuviTransform();
  isCatch = true;
  SetRigWeights(0.0f);
  HoldIn(rightAttach->transform());
}

void VarovazuMovement::HammerCollNotActive() {
  hammerCollActive = false;
  if (!_rb) return;
  _rb->set_isKinematic(false);
  // The press turned gravity off and the release leaves it off, so a thrown hammer flies without
  // falling until this call.
  _rb->set_useGravity(true);
}

void VarovazuMovement::GetFirstInput() {
  const vz::Vector3 p = vz::Input::mousePosition();
  // This moves the origin of the drag to the current pointer, in the same screen fractions as a
  // press, so the offset is measured from here.
  _firstMousePos = vz::Vector3(p.x * _screenWidthMultiplier, p.y * _screenHeightMultiplier, p.z);
}

// The eyes watch the loose hammer, or the camera once the level is won.
void VarovazuMovement::FixedUpdate() {
  // While the hammer is held, the aim code turns the eyes instead; between the throw and the first
  // contact they stay as they are.
  if (isCatch || hammerCollActive) return;
  if (success) {
    if (_camTr) TurnEyesTo(_camTr->position(), 3.0f);
  } else {
    TurnEyesTo(transform().position() + vz::Vector3(0, 0, kEyeLookDepth), 1.0f);
  }
}

void VarovazuMovement::CloseTrails() {
  for (const vz::Ref<vz::TrailRenderer>& trail : {trail0, trail1, trail2}) {
    if (!trail) continue;
    // Clearing drops the trail already drawn, and stopping emission keeps the hammer's jump into
    // the hand from drawing a streak.
    trail->Clear();
    trail->emitting = false;
  }
}

void VarovazuMovement::OpenTrails() {
  for (const vz::Ref<vz::TrailRenderer>& trail : {trail0, trail1, trail2}) {
    if (trail) trail->emitting = true;
  }
}

vz::Routine VarovazuMovement::ForTrail() {
  // Each press starts this wait, which gives the hammer time to reach the hand before the trails
  // draw again.
  co_await vz::seconds(kTrailDelay);
  OpenTrails();
}
