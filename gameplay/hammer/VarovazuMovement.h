#pragma once
// The throw controller on the hammer. One gesture is one throw: the press puts the hero
// at the hammer and the hammer into his right hand and slows time; the drag aims around
// the aim centre (line, arrow, the hero's rig, arms and eyes follow, the hammer changes
// hands) while the hero drifts; the release throws the hammer from the aim centre toward
// the aim point after a short delay, kicks the hero back and counts the throw against
// stamina. The members that answer the offers, the win and the time-out are at the end.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/math/math.h"
#include "platform/time/routine.h"

class ActiveRagdollVuvi;
class HammerCollision;
class UpdateAnimVuviTransform;
class VarovazuSettings;
class VuviLeftHandFollow;
class VuviRightHandFollow;
class ZervEvents;
namespace vz {
class Camera;
class Collider;
class GameObject;
class LineRenderer;
class ParticleSystem;
class Rig;
class Rigidbody;
class TrailRenderer;
class Transform;
class TwoBoneIKConstraint;
}  // namespace vz

class VarovazuMovement : public vz::Component {
 public:
  // The play area: a hammer outside it pins the hero's pelvis and turns his drift back.
  static constexpr float kFloorY = -8.0f;
  static constexpr float kCeilingY = 11.0f;
  static constexpr float kLeftX = -3.0f;
  static constexpr float kRightX = 24.0f;
  // Below this the hero is lifted off the floor while he aims.
  static constexpr float kLiftY = -7.5f;
  static constexpr float kLiftSeconds = 0.25f;
  static constexpr float kHandSwitch = 0.1f;  // aim offset past the pelvis that changes hands
  static constexpr float kImpulsePerForce = 100.0f;
  static constexpr float kTrailDelay = 0.1f;
  static constexpr float kStaminaEndDelay = 1.2f;
  static constexpr float kBodyAimDepth = -1.3f;
  static constexpr float kArmAimDepth = -2.5f;
  static constexpr float kEyeLookDepth = -15.0f;
  static constexpr float kArrowBack = 0.1f;
  static constexpr float kNoDirection = 1e-5f;
  static constexpr float kTimeOutDelay = 1.5f;

  float _screenWidthMultiplier = 0, _screenHeightMultiplier = 0;
  vz::Ref<ZervEvents> _zervEvents;
  vz::Ref<vz::Camera> _cam;
  VarovazuSettings* _s = nullptr;  // scene
  vz::Ref<HammerCollision> hammerCollision;
  vz::Ref<vz::Transform> vuviAimRigTargetTr;
  vz::Ref<vz::Transform> vuviRightHandAimRigTargetTr, vuviLeftHandAimRigTargetTr;
  vz::Ref<VuviRightHandFollow> rightAttach;
  vz::Ref<VuviLeftHandFollow> leftAttach;
  vz::Ref<vz::Rig> AllRig;
  vz::Ref<vz::TwoBoneIKConstraint> vuviRightHandRig, vuviLeftHandRig;
  vz::Ref<ActiveRagdollVuvi> activeRagdollVuvi;
  vz::Ref<vz::Transform> eye0Tr, eye1Tr;
  vz::Ref<vz::Transform> headAndBodyAimRig;
  vz::Ref<UpdateAnimVuviTransform> animVuvi;
  vz::Ref<vz::GameObject> ligthningParticle;
  vz::Ref<vz::Transform> _camTr;
  bool hammerCollActive = false;
  vz::Ref<vz::LineRenderer> lineRenderer;
  vz::Ref<vz::Transform> stripPosition;  // nothing reads it
  vz::Ref<vz::Transform> centerTr;       // the aim centre
  vz::Ref<vz::Transform> vuviRightHandTr, vuviLeftHandTr, vuviPelvisTr;
  vz::Ref<vz::Transform> desiredVuviRightHandTr, desiredVuviLeftHandTr, desiredVuviPelvisTr;
  vz::Vector3 _currentMousePosition{0, 0, 0};  // the aim point
  vz::Ref<vz::ParticleSystem> heroParticle;
  vz::Ref<vz::Rigidbody> _rb;
  vz::Ref<vz::Collider> _collider;
  vz::Ref<vz::Rigidbody> _vuviRb;  // scene: a body of the hero; the creation step takes its object's body
  bool isCatch = false;
  int throwCount = 0;
  bool success = false;
  vz::Ref<vz::TrailRenderer> trail0, trail1, trail2;
  vz::Vector3 _firstMousePos{0, 0, 0};
  vz::Vector3 cachedVelo{0, 1, 0};  // the drift direction, not normalised
  vz::Ref<vz::Transform> stripArrowTr;
  bool _isSlowed = false;  // a throw is pending
  bool _jumpedFromTheFloor = false;
  bool _isOnEndlessStaminaTime = false;
  int _cachedStaminaIndex = 0, _cachedPowerIndex = 0, _cachedRadiusAndScaleIndex = 0;
  bool _isCachedUpgradeIndexes = false;

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void OnApplicationQuit() override;

  // Hub handler of GameStart.
  void OnGameStart();
  // Pointer handlers (the input handler's events).
  void OnPointerPressed(vz::Vector3 position);
  void OnPointerPressing(vz::Vector3 delta);
  void OnPointerRemoved(vz::Vector3 position);
  // A press that ends without a throw (taken by an advertisement, released over a
  // guarded button): the aim is dropped.
  void OnPointerCancelled(vz::Vector3 position);

  // Each pointer handler at most once on its event.
  void SubscribePointerEvents();
  void UnSubscribePointerEvents();
  // The hammer back into the right hand, without a throw.
  void AtStart();
  void GoBackToCachedHammerValues();
  // The first contact of a thrown hammer: it falls with gravity from here.
  void HammerCollNotActive();
  void GetFirstInput();

  // The steps of a gesture.
  void SetVuviTransform();
  void SetMousePosition();
  void SetStrip();
  void VuviAimRigOperations();
  void SetHammerVelocityAfterPointerUp();
  void SetRigWeights(float weight);
  void Shoot();
  void ForcePlayer();
  void ResetStrip();
  void ThrowCounter();
  void CloseTrails();
  void OpenTrails();
  void HideAim();
  // The end of an aim, thrown or not: the hero's gravity back, the aim hidden, the rig off.
  void LetGoOfAim();

  vz::Routine DelayedGameStart();
  vz::Routine DelayedRemoved();
  vz::Routine ForTrail();
  vz::Routine LegTargetingAfterJumpFromTheFloor();
  vz::Routine EndOfStamina();

  // Hub handlers of the offers, the win, the time-out and the leaderboard.
  void OnTimeOut();
  void OnSuccess();
  void EndlessStaminaAdPopped();
  void EndlessStaminaPanelClosedWithAdWatch();
  void EndlessStaminaAdWatched();
  void EndlessStaminaTimeEnd();
  void GoldenHammerAdPopped();
  void GoldenHammerPanelClosedWithAdWatch();
  void GoldenHammerAdWatched();
  void GoldenHammerTimeEnd();
  void EndlessStaminaAdCancelled();
  void GoldenHammerAdCancelled();
  void NoThanksButtonClicked();
  void OutOfStaminaPanelPopped();
  void OutOfStaminaPanelClosed();
  void OnLeaderboardOpened();
  void OnRewardedAdClosed();

  // Bound to the offers' buttons and the continue advertisement's reward.
  void OutOfStaminaAdButtonClicked();
  void OutOfStaminaAdWatched();
  void StaminaAdButtonClicked();
  void GoldenHammerAdButtonClicked();
  // True raises the three upgrade levels by the golden buff (capped by the level's
  // bound) after caching them; false restores the cache.
  void EvolveToGoldenHammer(bool b);
  // Called by name after a time-out: the hero takes the hammer back in his right hand.
  void timOut();

  // One frame after an offer's outcome: its flag clears and pointer input returns.
  vz::Routine AddPointerRemovedEventBack_AfterOutOfStaminaAdWatched();
  vz::Routine SubscribePointerEventsBackWith_EndlessStaminaAdWatch();
  vz::Routine AddPointerRemovedEventBack_AfterEndlessStaminaWatched();
  vz::Routine SubscribePointerEventsBackWith_GoldenHammerAdWatch();
  vz::Routine AddPointerRemovedEventBack_AfterGoldenHammerAdWatched();
  vz::Routine SubscribePointerEventsBackNoThanks();
  vz::Routine OnReawardedAdLocesed_D();

 private:
  void TakeTheScreenForAnOffer(bool& flag);
  void SubscribeHub();
  void UnsubscribeHub();
  bool HasSceneReferences() const;
  void HoldIn(vz::Transform& hand);
  vz::Vector3 AimCentre() const;
  void SetAimShown(bool shown);
  void SetHandWeights(float right, float left);
  void TurnEyesTo(const vz::Vector3& target, float speed);

  // Decided at the start step: a controller without the references a throw needs never
  // takes pointer input, so the steps of a gesture do not check them.
  bool _hasSceneReferences = false;
};
