// The map as the game scene builds it: its points, triggers, looks, walker and view.
#include <gtest/gtest.h>

#include <string>

#include "gameplay/flow/GameManager.h"
#include "interface/map/MapManager.h"
#include "interface/map/MapPointLabel.h"
#include "platform/anim/animator.h"
#include "platform/core/scene.h"
#include "platform/motion/spline/spline_follower.h"
#include "platform/motion/spline/spline_path.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/render/screen.h"
#include "scenes/parts/map.h"
#include "tests/interface/interface_fixture.h"

using vz::PlayerPrefs;
using vz::Vector3;

namespace {

// Runs the map that scenes::BuildMap produces instead of a hand-made one. The fixture supplies
// only what the map expects around it: a GameManager, the game camera and the canvas. Every load,
// including the map's own reload, goes through BuildScene and replaces `parts`, so tests read
// pointers from `parts` again after a reload and do not keep them.
class MapSceneTest : public interface_test::SceneTest {
 protected:
  static constexpr int kScene = 1;

  void SetUp() override {
    SceneTest::SetUp();
    // The view tests depend on this size: it sets the camera's aspect and puts the screen centre
    // at (270, 480).
    vz::Screen::SetSize(540, 960);
    vz::SceneManager::Register(kScene, "Game", [this] { BuildScene(); });
  }

  void BuildScene() {
    ++loads;
    GameManager& gm = vz::CreateGameObject("GameManager").AddComponent<GameManager>();
    vz::GameObject& platform = vz::CreateGameObject("Platform");
    gm.platforms = {vz::Ref<vz::GameObject>(&platform)};
    gm.skyboxes = {std::make_shared<vz::Material>()};
    gameCam = &vz::CreateGameObject("Main Camera");
    gameCam->AddComponent<vz::Camera>();
    canvas = &vz::CreateGameObject("Canvas");
    parts = scenes::BuildMap({gameCam, canvas});
  }

  void Load(int levelmapIndex) {
    // Stored before the load, so the new scene finds the index from its first frame on.
    PlayerPrefs::SetInt(MapManager::kLevelMapIndexKey, levelmapIndex);
    vz::SceneManager::LoadSceneNow(kScene);
    Frames(1);
  }
  // Starts the walk from point n - 1 to point n, so n must be at least 1. The 1.1 s lets the map's
  // one-second wait run out, which puts the walker on its starting point before the next index is
  // stored.
  void WalkTo(int n) {
    Load(n - 1);
    Seconds(1.1f);
    PlayerPrefs::SetInt(MapManager::kLevelMapIndexKey, n);
    parts.manager->StartMapFollow();
  }
  vz::Camera& MapCamera() const { return *parts.mapCam->GetComponent<vz::Camera>(); }
  Vector3 PointPosition(int i) const { return parts.points[static_cast<std::size_t>(i)]->transform().position(); }
  Vector3 WalkerPosition() const { return parts.walker->transform().position(); }
  // Compares places on the ground only, since walker, path and points may differ in height. The
  // arguments are copies, so clearing y leaves the caller's vectors alone.
  static float FlatDistance(Vector3 a, Vector3 b) {
    a.y = b.y = 0.0f;
    return vz::vec3::Distance(a, b);
  }
  // A positive z means in front of the camera. Without that test, a point behind it could still
  // project into the frame. The side and bottom margins are 2 percent, about 11 pixels of the 540
  // width.
  bool InView(const Vector3& world) const {
    const Vector3 v = MapCamera().WorldToViewportPoint(world);
    return v.z > 0.0f && v.x > 0.02f && v.x < 0.98f && v.y > 0.02f && v.y < 0.9f;  // below the title
  }

  scenes::MapParts parts;
  vz::GameObject* gameCam = nullptr;
  vz::GameObject* canvas = nullptr;
  int loads = 0;
};

TEST(MapPoints, FiveLevelsThenABonusPointNumberedByNormalLevel) {
  struct Case {
    int index;
    MapButtonType type;
    const char* caption;
  };
  // The cases fit groups of six whose last index is the bonus. A level's number is its index plus
  // one, less the bonus points before it: index 12 has two, so 12 + 1 - 2 = 11.
  for (const Case& c : {Case{0, MapButtonType::Level, "1"}, Case{4, MapButtonType::Level, "5"},
                        Case{5, MapButtonType::BonusLevel, "BONUS"}, Case{6, MapButtonType::Level, "6"},
                        Case{11, MapButtonType::BonusLevel, "BONUS"}, Case{12, MapButtonType::Level, "11"},
                        Case{scenes::kMapPointCount - 1, MapButtonType::BonusLevel, "BONUS"}}) {
    EXPECT_EQ(scenes::MapPointType(c.index), c.type) << "point " << c.index;
    EXPECT_EQ(scenes::MapPointCaption(c.index), c.caption) << "point " << c.index;
  }
}

TEST_F(MapSceneTest, EveryPointHasOneTriggerAtItsPlaceInPathOrderBoundToTheMap) {
  Load(0);
  ASSERT_EQ(parts.points.size(), static_cast<std::size_t>(scenes::kMapPointCount));
  // These are assertions that stop the test, because front() and the indexing below need a group
  // and a trigger for each point.
  ASSERT_FALSE(parts.path->triggerGroups.empty());
  const auto& triggers = parts.path->triggerGroups.front().triggers;
  ASSERT_EQ(triggers.size(), parts.points.size());
  EXPECT_EQ(parts.manager->mapButton.size(), parts.points.size());
  for (int i = 0; i < scenes::kMapPointCount; ++i) {
    const auto& trigger = triggers[static_cast<std::size_t>(i)];
    if (i > 0) {
      // Strictly rising positions make the walker meet the triggers in the order of the points.
      EXPECT_GT(trigger.position, triggers[static_cast<std::size_t>(i - 1)].position);
    }
    EXPECT_LT(FlatDistance(parts.path->EvaluatePosition(trigger.position), PointPosition(i)), 0.02f) << "point " << i;
    EXPECT_EQ(trigger.onCross.Count(), 1u);
    EXPECT_EQ(parts.points[static_cast<std::size_t>(i)]->_mapButtonType, scenes::MapPointType(i));
  }
}

TEST_F(MapSceneTest, TheMapWaitsOutOfSightOfTheGameWithItsPicturesAndBoxesPutAway) {
  Load(0);
  EXPECT_FALSE(parts.mapCam->activeSelf());
  EXPECT_FALSE(parts.mapCanvas->activeSelf());
  EXPECT_EQ(parts.manager->gameCam.get(), gameCam);
  EXPECT_EQ(parts.manager->canvas.get(), canvas);
  for (int i = 1; i < scenes::kMapPointCount; ++i) {
    MapButton& p = *parts.points[static_cast<std::size_t>(i)];
    EXPECT_FALSE(p.unlockedImage->activeSelf()) << "point " << i;
    EXPECT_EQ(p.lockedImage->activeSelf(), p._mapButtonType == MapButtonType::Level) << "point " << i;
    if (p._mapButtonType == MapButtonType::BonusLevel) {
      EXPECT_FALSE(p.box->activeSelf());
      ASSERT_NE(p.box->GetComponent<vz::Animator>(), nullptr);
      EXPECT_FALSE(p.boxOpenEffect->activeSelf());
    }
  }
  // Each camera draws its own world only.
  const int gameMask = gameCam->GetComponent<vz::Camera>()->cullingMask;
  // A mask holds one bit per layer and a renderer is drawn when its layer's bit is set, so each
  // one must be in the map's mask and absent from the game's.
  const int mapMask = MapCamera().cullingMask;
  int mapRenderers = 0;
  for (vz::MeshRenderer* r : vz::FindObjectsOfType<vz::MeshRenderer>()) {
    const int bit = 1 << r->gameObject().layer();
    EXPECT_TRUE(mapMask & bit);
    EXPECT_FALSE(gameMask & bit);
    ++mapRenderers;
  }
  // Keeps the loop above from passing merely because it found few or no renderers.
  EXPECT_GT(mapRenderers, 500);
}

TEST_F(MapSceneTest, TheWalkerRunsFromPointToPointAndTheBonusBoxOpensOnArrival) {
  WalkTo(5);  // point 5 is the first bonus point
  EXPECT_LT(FlatDistance(WalkerPosition(), PointPosition(4)), 0.02f);
  EXPECT_TRUE(parts.mapCam->activeSelf());
  EXPECT_FALSE(gameCam->activeSelf());
  Seconds(0.3f);
  EXPECT_TRUE(parts.walkerAnimator->IsInState("Run"));
  EXPECT_TRUE(parts.points[5]->box->activeSelf());
  // Starts at the 0.3 s already run. The 4 s bound ends the loop if the walker never stops, and
  // the check for under 2 s then fails.
  float walked = 0.3f;
  while (parts.walker->followSpeed != 0.0f && walked < 4.0f) {
    Frames(1);
    walked += interface_test::kFrame;
  }
  EXPECT_LT(walked, 2.0f);
  EXPECT_LT(FlatDistance(WalkerPosition(), PointPosition(5)), 0.1f);
  Frames(1);
  EXPECT_TRUE(parts.points[5]->box->GetComponent<vz::Animator>()->IsInState("Open"));
  // From here the waits add up from the arrival: Idle by 0.4 s, the picture and effect by 1.0 s,
  // after their 0.9 s delay, and the reload by 2.6 s, after its 2.5 s delay.
  Seconds(0.4f);
  EXPECT_TRUE(parts.walkerAnimator->IsInState("Idle"));
  Seconds(0.6f);
  EXPECT_TRUE(parts.points[5]->unlockedImage->activeSelf());
  EXPECT_TRUE(parts.points[5]->boxOpenEffect->activeSelf());
  Seconds(1.6f);
  EXPECT_EQ(loads, 2);
  // The second scene needs its own one-second wait before points 0 to 5 show their pictures.
  // `parts` now holds that scene's points.
  Seconds(1.1f);
  for (int i = 0; i <= 5; ++i) EXPECT_TRUE(parts.points[static_cast<std::size_t>(i)]->unlockedImage->activeSelf());
  EXPECT_TRUE(parts.points[6]->lockedImage->activeSelf());
}

TEST_F(MapSceneTest, TheMapCameraKeepsTheWalkerAndTheNextPointInViewOnEveryKindOfWalk) {
  // Walks to 1 and 2 leave the camera still, and those from 3 on make it follow. 11 is a bonus
  // point and the last index ends the path.
  for (int to : {1, 2, 3, 4, 11, scenes::kMapPointCount - 1}) {
    SCOPED_TRACE("walk to point " + std::to_string(to));
    WalkTo(to);
    EXPECT_TRUE(InView(PointPosition(to)));
    float walked = 0.0f;
    while (parts.walker->followSpeed != 0.0f && walked < 4.0f) {
      // Checked before every frame at 0.6 above the walker's origin, and stops at the first miss,
      // so the message gives the moment it left the view.
      ASSERT_TRUE(InView(WalkerPosition() + Vector3(0, 0.6f, 0))) << "at " << walked << " s";
      Frames(1);
      walked += interface_test::kFrame;
    }
    // Also catches a walk that ended only because the 4 s ran out.
    EXPECT_LT(FlatDistance(WalkerPosition(), PointPosition(to)), 0.1f);
  }
}

TEST_F(MapSceneTest, BadgesFollowTheirPointsOnTheMapCanvas) {
  WalkTo(3);
  Frames(2);
  const vz::Camera& camera = MapCamera();
  int shown = 0;
  for (MapPointLabel* label : vz::FindObjectsOfType<MapPointLabel>()) {
    ASSERT_TRUE(label->target);
    const Vector3 screen = camera.WorldToScreenPoint(label->target->position() + label->offset);
    const Vector3 at = label->transform().position();
    EXPECT_NEAR(at.x, screen.x, 0.5f);
    EXPECT_NEAR(at.y, screen.y, 0.5f);
    // Counts only badges within the screen's height, so the minimum below cannot be met by labels
    // placed far above or below it.
    if (screen.y > 0 && screen.y < static_cast<float>(vz::Screen::height())) ++shown;
  }
  EXPECT_GE(shown, 4);
}

TEST_F(MapSceneTest, ALabelBehindTheCameraShrinksToNothing) {
  Load(0);
  vz::GameObject& go = vz::CreateGameObject("Label");
  MapPointLabel& label = go.AddComponent<MapPointLabel>();
  vz::GameObject& target = vz::CreateGameObject("Target");
  label.target = &target.transform();
  label.view = &MapCamera();
  // The map's camera is off after a load, and this test never starts a walk that would switch it
  // on.
  parts.mapCam->SetActive(true);
  // Five units behind the lens. Projection alone would mirror such a point back onto the screen,
  // so the label has to be hidden by its scale.
  target.transform().set_position(parts.mapCam->transform().position() - parts.mapCam->transform().forward() * 5.0f);
  Frames(1);
  EXPECT_EQ(go.transform().localScale(), vz::vec3::kZero);
  // Straight ahead, so the label lands on the screen's centre. Its scale is the reference distance
  // over the real one, which would be 1 at the reference distance itself.
  target.transform().set_position(parts.mapCam->transform().position() + parts.mapCam->transform().forward() * 24.0f);
  Frames(1);
  EXPECT_NEAR(go.transform().localScale().x, label.referenceDistance / 24.0f, 1e-3f);
  EXPECT_NEAR(go.transform().position().x, vz::Screen::width() * 0.5f, 0.5f);
  EXPECT_NEAR(go.transform().position().y, vz::Screen::height() * 0.5f, 0.5f);
}

}  // namespace
