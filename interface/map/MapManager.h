#pragma once
// The level map's walk: after a won level the game camera and canvas give way to the
// map's, the walker runs along the path from the point reached so far to the next one,
// and when it crosses that point's trigger the point opens and the game scene reloads
// for the next level. Once every point is reached the walk is skipped.
#include <vector>

#include "gameplay/core/Singleton.h"
#include "interface/map/MapButton.h"
#include "platform/core/object.h"
#include "platform/time/routine.h"

namespace vz {
class Animator;
class GameObject;
class SplineFollower;
class SplinePath;
struct SplineTrigger;
class Transform;
}  // namespace vz

class MapManager : public Singleton<MapManager> {
 public:
  static constexpr const char* kRunParameter = "run";

  std::vector<vz::Ref<MapButton>> mapButton;  // in path order
  vz::Ref<vz::GameObject> gameCam;
  vz::Ref<vz::GameObject> mapCam;
  vz::Ref<vz::GameObject> canvas;
  vz::Ref<vz::GameObject> mapCanvas;
  vz::Ref<vz::SplineFollower> splineFollower;
  // Its first trigger group holds one trigger per point, in point order.
  vz::Ref<vz::SplinePath> splineComputer;
  bool isTriggerActive = false;
  vz::Ref<vz::Transform> followerPointTR;  // what the map camera follows
  bool isCameraFollowActive = false;
  vz::Ref<vz::Animator> anim;  // the walker's, with the bool "run"
  vz::Ref<vz::Transform> hammer;

  void Start() override;

  // Called by the level flow's exits after a won level.
  void StartMapFollow();
  // Bound in scene data to the triggers of the path's first trigger group.
  void TriggerPoint();

  vz::Routine StartDelay();
  vz::Routine RotHammer();
  vz::Routine TriggerActivator();
  vz::Routine MoveFollowCam();

 private:
  static int LevelMapIndex();
  int TriggerCount() const;
  int PointCount() const;
  const vz::SplineTrigger* PointTrigger(int index) const;
  MapButton* Point(int index) const;
  void SetFollowSpeed(float speed);
  void SetRun(bool run);
  void SwitchToMapView();
  static void AskForReload();
};
