// End to end in a play scene of the game's real parts, headless: the start tap, a press,
// a drag toward the building and a release throw the hammer; it flies, hits, and the
// explosion counts bricks, earns their points and moves the bar; throws aimed at the
// bricks left standing win the first level within its stamina.
#include "tests/gameplay/hammer/play_scene.h"
#include "tests/gameplay/hammer/throw_rig.h"

#include "gameplay/destruction/CollisionSphere.h"
#include "gameplay/destruction/HammerCollision.h"

namespace hammer_test {
namespace {

int wins = 0;
void CountWin() { ++wins; }

class PlayLevel : public HammerWorld {
 protected:
  void SetUp() override {
    HammerWorld::SetUp();
    vz::PlayerPrefs::SetInt("levelIndex", 0);
    play = play_scene::BuildPlay();
    wins = 0;
    ZervEvents::GameSuccess.Add(&CountWin);
    Seconds(0.5f);  // the level is placed 0.1 s after the builder's start
  }

  // One gesture aimed at `target`: the press puts the hero at the hammer; the drag is
  // then made from the aim centre's new place, a full aim's length toward the target.
  void ThrowAt(const Vector3& target) {
    vz::input::Script press;
    press.Press(ScreenAt(0, 0)).Wait(2);
    Play(press);
    const Vector3 centre = play.hammer.centerTr->position();
    Vector3 d = target - centre;
    d.z = 0;
    d = glm::normalize(d) * 0.1f;  // a tenth of the screen: the aim's full length
    vz::input::Script drag;
    drag.MoveTo(ScreenAt(d.x, d.y)).Wait(3).Release().Wait();
    Play(drag);
    Seconds(1.5f);  // the flight, the explosion and the count
  }
  int Knocked() const { return Globals::activatedBrickCount; }

  play_scene::Play play;
};

TEST_F(PlayLevel, AThrowAtTheBuildingKnocksOffBricksAndEarnsOnePointEach) {
  ASSERT_GT(Globals::currentLevelBrickCount, 100) << "the first level stands";
  const int standing = static_cast<int>(play_scene::StandingBricks().size());
  ASSERT_EQ(standing, Globals::currentLevelBrickCount);
  ZervEvents::GameStart.Raise();
  Frames(2);

  int thrown = 0;
  ZervEvents::OnHammerThrowed.Add(play.hammer.movement.get(), vz::OperationKey{}, [&thrown](int n) { thrown = n; });
  ThrowAt(play_scene::BestTarget(hammer_tables::ExplosionRadius(*play.settings)));
  EXPECT_EQ(thrown, 1);
  EXPECT_FALSE(play.hammer.collision->_active) << "the hammer hit something";
  EXPECT_GT(Knocked(), 20);
  EXPECT_EQ(play.wallet->point, Knocked());
  EXPECT_EQ(vz::PlayerPrefs::GetInt("point"), Knocked());
  EXPECT_EQ(static_cast<int>(play_scene::StandingBricks().size()), standing - Knocked());
  EXPECT_NEAR(play.barSlider->value(), static_cast<float>(Knocked()) / static_cast<float>(standing), 1e-5f);
  EXPECT_TRUE(play.hammer.body->useGravity()) << "it falls after the hit";
}

TEST_F(PlayLevel, ThrowsAimedAtTheBricksLeftStandingWinTheFirstLevelWithinItsStamina) {
  ZervEvents::GameStart.Raise();
  Frames(2);
  const int stamina = play.settings->staminas[0];
  int throws = 0;
  while (wins == 0 && throws < stamina) {
    ThrowAt(play_scene::BestTarget(hammer_tables::ExplosionRadius(*play.settings)));
    ++throws;
  }
  EXPECT_EQ(wins, 1) << Knocked() << " of " << Globals::currentLevelBrickCount << " after " << throws << " throws";
  EXPECT_LE(throws, stamina);
  EXPECT_GE(Knocked(), Globals::currentLevelBrickCount - CollisionSphere::kBricksLeftToWin);
}

}  // namespace
}  // namespace hammer_test
