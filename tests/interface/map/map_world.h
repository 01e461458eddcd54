/*
 * Gives the map tests a scene they can load, walk through and have reloaded, with questions to ask
 * of its points. Load stores the index and loads the scene, BuildScene wires a new manager, path,
 * walker and points, and the first frame runs before the test goes on. The static helpers look the
 * manager up on each call, so they keep working after a reload. The options `types`,
 * `triggerCount` and `withGameManager` are read during a build, so they take effect only if set
 * before Load.
 */
#pragma once
// A game scene with a small level map: a straight path along z with a point every 3
// units (so the walk between two points takes 1 s at the walk speed), the walker with
// an animator that has "run", the hammer, the follow point, both cameras and canvases,
// and a GameManager to reload the scene. Registered as build index 1, so the map's
// reload builds it again; `loads` counts the builds.
#include <memory>
#include <string>
#include <vector>

#include "gameplay/core/SaveKeys.h"
#include "gameplay/flow/GameManager.h"
#include "interface/map/MapButton.h"
#include "interface/map/MapManager.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/core/scene.h"
#include "platform/motion/spline/spline_follower.h"
#include "platform/motion/spline/spline_path.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "tests/interface/interface_fixture.h"

namespace map_test {

using vz::Vector3;

// The materials last for the whole test, while the object pointers are replaced by each build. A
// MapManager reference returned by Load or LoadAndWalkTo is good only until the next reload.
class MapWorld : public interface_test::SceneTest {
 protected:
  static constexpr int kScene = 1;
  static constexpr float kSpacing = 3.0f;       // one second of walking
  // Lies between the triggers at 0.4 and 0.6, so a walker that has not been placed yet cannot be
  // taken for one standing on a point.
  static constexpr double kScenePercent = 0.5;  // where the scene puts the walker
  static inline const Vector3 kPropOffset{0.0f, 0.5f, 0.3f};
  // No point has z = -2, so a snap to the walker's z always shows as a change.
  static inline const Vector3 kFollowPoint{0.0f, 5.0f, -2.0f};

  void SetUp() override {
    SceneTest::SetUp();
    // Six separate objects, because the looks are told apart by comparing pointers. Made once per
    // test, they stay the same across reloads.
    for (auto* m : {&upLocked, &bottomLocked, &upUnlock, &bottomUnlock, &upOpen, &bottomOpen}) {
      *m = std::make_shared<vz::Material>();
    }
    vz::SceneManager::Register(kScene, "Game", [this] { BuildScene(); });
  }

  // Loads the scene with the stored count of levels won and runs its first frame.
  MapManager& Load(int levelmapIndex) {
    vz::PlayerPrefs::SetInt(save_keys::kLevelMapIndex, levelmapIndex);
    vz::SceneManager::LoadSceneNow(kScene);
    Frames(1);
    return map();
  }
  // Loads with N - 1 levels won and stands on point N - 1, then wins a level and walks.
  MapManager& LoadAndWalkTo(int n) {
    // n must be at least 1, or a negative index is stored.
    MapManager& m = Load(n - 1);
    // Outlasts the one-second wait. Before that the walker is still at kScenePercent and not on
    // point n - 1.
    Seconds(1.1f);
    vz::PlayerPrefs::SetInt(save_keys::kLevelMapIndex, n);
    m.StartMapFollow();
    return m;
  }

  static MapManager& map() { return *MapManager::Instance(); }
  static MapButton& point(int i) { return *map().mapButton[static_cast<std::size_t>(i)]; }
  static vz::SplineFollower& walker() { return *map().splineFollower; }
  static double TriggerAt(int i) {
    return map().splineComputer->triggerGroups[0].triggers[static_cast<std::size_t>(i)].position;
  }
  static float AngleTurned(const vz::Quaternion& from, const vz::Quaternion& to) { return vz::quat::Angle(from, to); }

  bool IsUnlocked(int i) const {
    MapButton& p = point(i);
    return p.unlockedImage->activeSelf() && !p.lockedImage->activeSelf() && p.upMesh->sharedMaterial() == upUnlock &&
           p.bottomMesh->sharedMaterial() == bottomUnlock;
  }
  // Does not ask for the lock picture, since a bonus point never shows one and would otherwise not
  // count as locked.
  bool IsLocked(int i) const {
    MapButton& p = point(i);
    return !p.unlockedImage->activeSelf() && p.upMesh->sharedMaterial() == upLocked &&
           p.bottomMesh->sharedMaterial() == bottomLocked;
  }
  // Looks at the materials only, because the pictures are still moving and switching for a while
  // after Open.
  bool IsOpened(int i) const {
    MapButton& p = point(i);
    return p.upMesh->sharedMaterial() == upOpen && p.bottomMesh->sharedMaterial() == bottomOpen;
  }
  // Runs frames until the walker stops (at most `limit` seconds); the seconds it took.
  float WalkUntilStopped(float limit = 5.0f) {
    float t = 0.0f;
    // The limit keeps a walker that never stops from hanging the test. A walker already at rest
    // gives 0, and other results are whole frames, so they are exact to about 1/60 s.
    while (walker().followSpeed != 0.0f && t < limit) {
      Frames(1);
      t += interface_test::kFrame;
    }
    return t;
  }

  // Its size sets the number of points and the length of the path. It needs at least two entries,
  // because BuildPath divides by the count less one.
  std::vector<MapButtonType> types{MapButtonType::Level, MapButtonType::Level, MapButtonType::BonusLevel,
                                   MapButtonType::Level, MapButtonType::Level, MapButtonType::BonusLevel};
  int triggerCount = -1;  // -1: one per point
  bool withGameManager = true;
  int loads = 0;
  std::shared_ptr<vz::Material> upLocked, bottomLocked, upUnlock, bottomUnlock, upOpen, bottomOpen;
  vz::GameObject* gameCam = nullptr;
  vz::GameObject* canvas = nullptr;
  vz::GameObject* mapCam = nullptr;
  vz::GameObject* mapCanvas = nullptr;

 private:
  void BuildScene() {
    ++loads;
    if (withGameManager) BuildGameManager();
    gameCam = &vz::CreateGameObject("Main Camera");
    canvas = &vz::CreateGameObject("Canvas");
    mapCam = &vz::CreateGameObject("Map Camera");
    mapCanvas = &vz::CreateGameObject("Map Canvas");
    mapCam->SetActive(false);
    mapCanvas->SetActive(false);

    MapManager& m = vz::CreateGameObject("Map").AddComponent<MapManager>();
    m.gameCam = gameCam;
    m.canvas = canvas;
    m.mapCam = mapCam;
    m.mapCanvas = mapCanvas;
    // The manager comes first because each trigger is bound to it, and the path comes before the
    // walker that runs on it.
    m.splineComputer = &BuildPath(m);
    m.splineFollower = &BuildWalker(*m.splineComputer, m);
    vz::GameObject& follow = vz::CreateGameObject("Follow Point");
    follow.transform().set_position(kFollowPoint);
    m.followerPointTR = &follow.transform();
    m.hammer = &vz::CreateGameObject("Hammer").transform();
    for (std::size_t i = 0; i < types.size(); ++i) m.mapButton.emplace_back(&BuildPoint(static_cast<int>(i)));
  }

  void BuildGameManager() {
    GameManager& gm = vz::CreateGameObject("GameManager").AddComponent<GameManager>();
    vz::GameObject& platform = vz::CreateGameObject("Platform");
    platform.SetActive(false);
    gm.platforms = {vz::Ref<vz::GameObject>(&platform)};
    gm.skyboxes = {std::make_shared<vz::Material>()};
  }

  vz::SplinePath& BuildPath(MapManager& m) {
    vz::SplinePath& path = vz::CreateGameObject("Path").AddComponent<vz::SplinePath>();
    const int n = static_cast<int>(types.size());
    std::vector<Vector3> points;
    for (int i = 0; i < n; ++i) points.emplace_back(0.0f, 0.0f, kSpacing * static_cast<float>(i));
    path.SetPoints(points);
    vz::SplineTriggerGroup group;
    // A smaller count drops triggers from the far end and leaves the others in place: 4 of 6 gives
    // 0, 0.2, 0.4 and 0.6.
    for (int i = 0; i < (triggerCount < 0 ? n : triggerCount); ++i) {
      vz::SplineTrigger trigger;
      // A share of the whole path, which matches the point because the points are evenly spaced:
      // point 2 of 6 is at 2 / 5 = 0.4. Without the cast, integer division would give 0 for all
      // but the last.
      trigger.position = static_cast<double>(i) / (n - 1);
      trigger.onCross.Add(&m, &MapManager::TriggerPoint);
      group.triggers.push_back(std::move(trigger));
    }
    path.triggerGroups.push_back(std::move(group));
    return path;
  }

  vz::SplineFollower& BuildWalker(vz::SplinePath& path, MapManager& m) {
    vz::GameObject& go = vz::CreateGameObject("Walker");
    vz::SplineFollower& follower = go.AddComponent<vz::SplineFollower>();
    follower.spline = &path;
    follower.SetPercent(kScenePercent);
    auto controller = std::make_shared<vz::AnimatorController>();
    // No transition joins the two states, so tests on this fixture read the run parameter and not
    // the state.
    controller->AddBool(MapManager::kRunParameter)
        .AddState({.name = "Idle", .clip = std::make_shared<vz::AnimationClip>("Idle", 1.0f)})
        .AddState({.name = "Run", .clip = std::make_shared<vz::AnimationClip>("Run", 1.0f)});
    vz::Animator& animator = go.AddComponent<vz::Animator>();
    animator.controller = controller;
    m.anim = &animator;
    return follower;
  }

  vz::GameObject& Prop(const std::string& name, vz::Transform& parent, bool active) {
    vz::GameObject& go = vz::CreateGameObject(name, &parent);
    go.transform().set_localPosition(kPropOffset);
    go.SetActive(active);
    return go;
  }

  MapButton& BuildPoint(int i) {
    vz::GameObject& go = vz::CreateGameObject("Point " + std::to_string(i));
    go.transform().set_position({0.0f, 0.0f, kSpacing * static_cast<float>(i)});
    MapButton& p = go.AddComponent<MapButton>();
    p._mapButtonType = types[static_cast<std::size_t>(i)];
    p.upMesh = &vz::CreateGameObject("Up", &go.transform()).AddComponent<vz::MeshRenderer>();
    p.bottomMesh = &vz::CreateGameObject("Bottom", &go.transform()).AddComponent<vz::MeshRenderer>();
    // The locked materials are on from the start, so IsLocked already holds before the manager
    // touches a point.
    p.upMesh->set_sharedMaterial(upLocked);
    p.bottomMesh->set_sharedMaterial(bottomLocked);
    p.upLocked_Mat = upLocked;
    p.bottomLocked_Mat = bottomLocked;
    p.upUnlock_Mat = upUnlock;
    p.bottomUnlock_Mat = bottomUnlock;
    p.upOpen_Mat = upOpen;
    p.bottomOpen_Mat = bottomOpen;
    // Shown on bonus points too, so that hiding it there is left to the code under test.
    p.lockedImage = &Prop("Lock", go.transform(), true);
    p.unlockedImage = &Prop("Picture", go.transform(), false);
    // Level points get a box as well, which lets tests check that it stays hidden.
    p.box = &Prop("Box", go.transform(), false);
    p.boxOpenEffect = &Prop("Effect", go.transform(), false);
    // The transition takes no time, so the box is in "Open" within a frame of the trigger being
    // set.
    auto controller = std::make_shared<vz::AnimatorController>();
    controller->AddTrigger(MapButton::kOpenBoxTrigger)
        .AddState({.name = "Closed", .clip = std::make_shared<vz::AnimationClip>("Closed", 1.0f)})
        .AddState({.name = "Open", .clip = std::make_shared<vz::AnimationClip>("Open", 1.0f, false)})
        .AddTransition(
            {.from = "Closed", .to = "Open", .conditions = {{MapButton::kOpenBoxTrigger}}, .duration = 0.0f});
    p.box->AddComponent<vz::Animator>().controller = controller;
    return p;
  }
};

}  // namespace map_test
