// End to end in the real game scene, headless: the start panel's tap, then a press, a
// drag toward the building and a release; the hammer flies and hits, the explosion
// counts bricks, the wallet earns one point a brick and the progress bar moves; throws
// aimed at the bricks left standing win the first level within its stamina.
#include "gameplay/destruction/HammerCollision.h"
#include "gameplay/flow/GameManager.h"
#include "scenes/scenes.h"
#include "tests/gameplay/hammer/play_scene.h"
#include "tests/gameplay/hammer/throw_rig.h"

namespace hammer_test {
namespace {

int sceneWins = 0;
void CountSceneWin() { ++sceneWins; }

class GameScene : public HammerWorld {
 protected:
  void SetUp() override {
    HammerWorld::SetUp();
    scenes::RegisterAll();
    vz::SceneManager::LoadSceneNow(scenes::kGameScene);
    Seconds(0.5f);  // the level is placed 0.1 s after the builder's start
    movement = vz::FindObjectOfType<VarovazuMovement>();
    collision = vz::FindObjectOfType<HammerCollision>();
    ASSERT_NE(movement, nullptr);
    ASSERT_NE(collision, nullptr);
    sceneWins = 0;
  }
  void StartTap() {
    GameManager* manager = vz::FindObjectOfType<GameManager>();
    ASSERT_NE(manager, nullptr);
    manager->StartPanelClicked();
    ZervEvents::GameSuccess.Add(&CountSceneWin);
    Frames(2);
  }
  // A press where the hammer is, then a full aim's drag from the aim centre toward the
  // target and a release; then the flight, the hit and the count.
  void ThrowAt(const Vector3& target) {
    vz::input::Script press;
    press.Press(ScreenAt(0, 0)).Wait(2);
    Play(press);
    Vector3 d = target - movement->centerTr->position();
    d.z = 0;
    d = glm::normalize(d) * 0.1f;
    vz::input::Script drag;
    drag.MoveTo(ScreenAt(d.x, d.y)).Wait(3).Release().Wait();
    Play(drag);
    Seconds(1.5f);
  }
  Vector3 Best() const { return play_scene::BestTarget(hammer_tables::ExplosionRadius(*movement->_s)); }

  VarovazuMovement* movement = nullptr;
  HammerCollision* collision = nullptr;
};

TEST_F(GameScene, AThrowAtTheBuildingKnocksOffBricksEarnsTheirPointsAndMovesTheBar) {
  const int standing = Globals::currentLevelBrickCount;
  ASSERT_GT(standing, 100);
  StartTap();
  const int pointsBefore = PointPopUpManager::Instance()->point;
  ThrowAt(Best());
  const int knocked = Globals::activatedBrickCount;
  EXPECT_EQ(movement->throwCount, 1);
  EXPECT_FALSE(collision->_active) << "the hammer hit a brick or a wall";
  EXPECT_GT(knocked, 20);
  EXPECT_EQ(PointPopUpManager::Instance()->point - pointsBefore, knocked);
  EXPECT_EQ(static_cast<int>(play_scene::StandingBricks().size()), standing - knocked);
  ProgressBarManager* bar = ProgressBarManager::Instance();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->progressBar);
  EXPECT_NEAR(bar->progressBar->value(), static_cast<float>(knocked) / static_cast<float>(standing), 1e-5f);
}

TEST_F(GameScene, ThrowsAimedAtTheBricksLeftStandingWinTheFirstLevelWithinItsStamina) {
  StartTap();
  const int stamina = movement->_s->staminas.at(static_cast<std::size_t>(movement->_s->staminaIndex));
  int throws = 0;
  while (sceneWins == 0 && throws < stamina) {
    ThrowAt(Best());
    ++throws;
  }
  EXPECT_EQ(sceneWins, 1) << Globals::activatedBrickCount << " of " << Globals::currentLevelBrickCount << " after "
                          << throws << " throws";
  EXPECT_EQ(movement->throwCount, throws);
}

}  // namespace
}  // namespace hammer_test
