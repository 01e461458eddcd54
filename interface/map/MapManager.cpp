#include "interface/map/MapManager.h"

#include <algorithm>
#include <string>

#include "gameplay/core/SaveKeys.h"
#include "gameplay/flow/GameManager.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/math/math.h"
#include "platform/motion/spline/spline_follower.h"
#include "platform/motion/spline/spline_path.h"
#include "platform/storage/prefs.h"
#include "platform/time/time.h"

namespace {

constexpr float kWalkSpeed = 3.0f;
constexpr float kHammerSpin = 700.0f;  // degrees per unscaled second, per spin routine
constexpr float kTriggerGuard = 0.1f;  // the walk starts on the trigger of the point it leaves
constexpr int kFirstFollowedWalk = 3;  // the walks to points 1 and 2 fit the map camera's first view
constexpr float kFollowRate = 0.1f;    // share of the gap closed per second

void SetActive(const vz::Ref<vz::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void MapManager::Start() {
  const int triggers = TriggerCount();
  if (triggers != static_cast<int>(mapButton.size())) {
    vz::LogError("MapManager: the path's first trigger group does not hold one trigger per map point (" +
                 std::to_string(mapButton.size()) + " points, " + std::to_string(triggers) +
                 " triggers); points without a trigger count as reached");
  }
  StartCoroutine(StartDelay());
  StartCoroutine(RotHammer());
  isTriggerActive = false;
  SetFollowSpeed(0.0f);
}

// Stands the walker on the point reached and unlocks every point up to it.
vz::Routine MapManager::StartDelay() {
  co_await vz::seconds(1.0f);
  const int reached = LevelMapIndex();
  if (reached >= PointCount()) co_return;
  if (splineFollower) splineFollower->SetPercent(PointTrigger(reached)->position);
  for (int i = 0; i <= reached; ++i) {
    if (MapButton* point = Point(i)) point->Unlock();
  }
}

// Unscaled, so the hammer keeps turning while the game is paused.
vz::Routine MapManager::RotHammer() {
  for (;;) {
    if (hammer) hammer->Rotate(vz::Vector3(kHammerSpin * vz::Time::unscaledDeltaTime(), 0.0f, 0.0f));
    co_await vz::next_frame();
  }
}

void MapManager::StartMapFollow() {
  const int reached = LevelMapIndex();
  if (reached >= PointCount()) {
    AskForReload();
    return;
  }
  for (int i = reached; i < PointCount(); ++i) {
    if (MapButton* point = Point(i)) point->SetBonusBox();
  }
  SetRun(true);
  if (reached >= kFirstFollowedWalk) {
    isCameraFollowActive = true;
    StartCoroutine(MoveFollowCam());
  }
  SwitchToMapView();
  StartCoroutine(TriggerActivator());
  StartCoroutine(RotHammer());
  SetFollowSpeed(kWalkSpeed);
}

vz::Routine MapManager::TriggerActivator() {
  co_await vz::seconds(kTriggerGuard);
  isTriggerActive = true;
}

void MapManager::TriggerPoint() {
  if (!isTriggerActive) return;
  SetRun(false);
  const int reached = LevelMapIndex();
  if (MapButton* point = Point(reached)) {
    point->Open();
  } else {
    vz::LogError("MapManager: no map point " + std::to_string(reached) + " to open");
  }
  isCameraFollowActive = false;
  vz::Log("trigger hit");
  SetFollowSpeed(0.0f);
  AskForReload();
}

// The follow point snaps to the walker once, then trails it slowly along z.
vz::Routine MapManager::MoveFollowCam() {
  if (!followerPointTR || !splineFollower) co_return;
  vz::Vector3 p = followerPointTR->position();
  p.z = splineFollower->transform().position().z;
  followerPointTR->set_position(p);
  while (isCameraFollowActive && followerPointTR && splineFollower) {
    const vz::Vector3 from = followerPointTR->position();
    const vz::Vector3 to(from.x, from.y, splineFollower->transform().position().z);
    const float t = vz::mathf::Clamp(vz::Time::deltaTime() * kFollowRate, 0.0f, 1.0f);
    followerPointTR->set_position(from + (to - from) * t);
    co_await vz::next_frame();
  }
}

// --- helpers -------------------------------------------------------------------------------

int MapManager::LevelMapIndex() {
  const int index = vz::PlayerPrefs::GetInt(save_keys::kLevelMapIndex, 0);
  if (index >= 0) return index;
  vz::LogError("MapManager: stored \"" + std::string(save_keys::kLevelMapIndex) + "\" is " + std::to_string(index) +
               "; the map starts from its first point");
  return 0;
}

int MapManager::TriggerCount() const {
  if (!splineComputer || splineComputer->triggerGroups.empty()) return 0;
  return static_cast<int>(splineComputer->triggerGroups.front().triggers.size());
}

// The points the map can walk to: each needs its trigger.
int MapManager::PointCount() const { return std::min(TriggerCount(), static_cast<int>(mapButton.size())); }

const vz::SplineTrigger* MapManager::PointTrigger(int index) const {
  return &splineComputer->triggerGroups.front().triggers[static_cast<std::size_t>(index)];
}

MapButton* MapManager::Point(int index) const {
  if (index < 0 || index >= static_cast<int>(mapButton.size())) return nullptr;
  return mapButton[static_cast<std::size_t>(index)].get();
}

void MapManager::SetFollowSpeed(float speed) {
  if (splineFollower) splineFollower->followSpeed = speed;
}

void MapManager::SetRun(bool run) {
  if (anim) anim->SetBool(kRunParameter, run);
}

// The reload ends the map view: nothing here switches the game's view back.
void MapManager::SwitchToMapView() {
  SetActive(canvas, false);
  SetActive(mapCanvas, true);
  SetActive(gameCam, false);
  SetActive(mapCam, true);
}

void MapManager::AskForReload() {
  if (GameManager* game = GameManager::Instance()) {
    game->SceneReload();
  } else {
    vz::LogError("MapManager: no GameManager in the scene to reload it for the next level");
  }
}
