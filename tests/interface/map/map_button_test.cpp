#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/interface/map/map_world.h"

using vz::Vector3;

namespace {

// The opening animations, sampled frame by frame from the moment a point opens.
class MapButtonTest : public map_test::MapWorld {
 protected:
  void SetUp() override {
    MapWorld::SetUp();
    Load(0);
    Seconds(1.1f);
  }
  // Runs frames up to `until` seconds after the opening, calling `sample` after each.
  template <class Sample>
  void RunTo(float until, Sample sample) {
    while (elapsed_ < until - 1e-4f) {
      Frames(1);
      elapsed_ += interface_test::kFrame;
      sample(elapsed_);
    }
  }
  static float Y(const vz::Ref<vz::GameObject>& go) { return go->transform().position().y; }

  float elapsed_ = 0.0f;
};

TEST_F(MapButtonTest, ALevelPointOpensBySinkingItsLockAndSpringingItsPictureUp) {
  MapButton& p = point(1);
  const float lockPlace = Y(p.lockedImage), picturePlace = Y(p.unlockedImage);
  p.Open();
  EXPECT_TRUE(IsOpened(1));
  EXPECT_TRUE(p.lockedImage->activeSelf());
  EXPECT_FALSE(p.unlockedImage->activeSelf());
  EXPECT_EQ(p.tempTR.get(), &p.lockedImage->transform());

  float highest = -100.0f;
  auto track = [&](float) { highest = std::max(highest, Y(p.unlockedImage)); };
  RunTo(0.15f, track);
  EXPECT_TRUE(p.lockedImage->activeSelf());
  EXPECT_LT(Y(p.lockedImage), lockPlace - 0.1f);  // sinking
  EXPECT_EQ(Y(p.unlockedImage), picturePlace);    // its rise has not begun
  RunTo(0.3f, track);
  EXPECT_FALSE(p.lockedImage->activeSelf());
  EXPECT_FALSE(p.unlockedImage->activeSelf());  // rising, hidden, from 3 below its place
  EXPECT_GT(Y(p.unlockedImage), picturePlace - 3.0f);
  RunTo(0.5f, track);
  EXPECT_TRUE(p.unlockedImage->activeSelf());
  EXPECT_EQ(p.tempTR.get(), &p.unlockedImage->transform());
  RunTo(1.3f, track);
  // 85% of the way from 3 below to 1 above; the elastic swing stops at 1 above.
  EXPECT_NEAR(Y(p.unlockedImage), picturePlace + 0.4f, 1e-4f);
  EXPECT_LE(highest, picturePlace + 1.0f + 1e-4f);
  EXPECT_GT(highest, picturePlace + 0.95f);
  // The lock's tween ran its 0.8 s out of sight to 85% of 3 below.
  EXPECT_NEAR(Y(p.lockedImage), lockPlace - 2.55f, 1e-4f);
}

TEST_F(MapButtonTest, TheRiseOfALevelPointsPictureStartsThreeBelowItsPlaceAtATenthOfTheLockTime) {
  MapButton& p = point(1);
  const float picturePlace = Y(p.unlockedImage);
  p.Open();
  float lowest = 100.0f;
  RunTo(0.4f, [&](float) { lowest = std::min(lowest, Y(p.unlockedImage)); });
  EXPECT_NEAR(lowest, picturePlace - 3.0f, 1e-4f);
}

TEST_F(MapButtonTest, ABonusPointOpensItsBoxAtOnceAndRaisesItsPictureThreeUnitsAfterNineTenthsOfASecond) {
  MapButton& p = point(2);
  p.SetBonusBox();
  const float picturePlace = Y(p.unlockedImage);
  p.Open();
  EXPECT_TRUE(IsOpened(2));
  Frames(1);
  elapsed_ += interface_test::kFrame;
  EXPECT_TRUE(p.box->GetComponent<vz::Animator>()->IsInState("Open"));

  float highest = -100.0f;
  auto track = [&](float) { highest = std::max(highest, Y(p.unlockedImage)); };
  RunTo(0.85f, track);
  EXPECT_FALSE(p.unlockedImage->activeSelf());
  EXPECT_FALSE(p.boxOpenEffect->activeSelf());
  RunTo(0.95f, track);
  EXPECT_TRUE(p.unlockedImage->activeSelf());
  EXPECT_TRUE(p.boxOpenEffect->activeSelf());
  EXPECT_GT(Y(p.unlockedImage), picturePlace);
  RunTo(1.5f, track);
  EXPECT_NEAR(Y(p.unlockedImage), picturePlace + 3.0f, 1e-4f);
  EXPECT_LE(highest, picturePlace + 3.0f + 1e-4f);
}

TEST_F(MapButtonTest, LockedAndUnlockLooks) {
  MapButton& level = point(3);
  level.Unlock();
  EXPECT_TRUE(IsUnlocked(3));
  level.Locked();
  EXPECT_EQ(level.upMesh->sharedMaterial(), upLocked);
  EXPECT_EQ(level.bottomMesh->sharedMaterial(), bottomLocked);
  EXPECT_TRUE(level.lockedImage->activeSelf());

  MapButton& bonus = point(5);
  bonus.SetBonusBox();
  EXPECT_TRUE(bonus.box->activeSelf());
  bonus.Unlock();
  EXPECT_FALSE(bonus.box->activeSelf());  // an unlocked bonus point hides its box
  EXPECT_TRUE(IsUnlocked(5));
  level.SetBonusBox();
  EXPECT_FALSE(level.box->activeSelf());
}

TEST_F(MapButtonTest, UpMoveClampsTheTweenedShareOfTheWayAndReturnsItsTween) {
  MapButton& p = point(1);
  vz::Transform& t = p.unlockedImage->transform();
  const Vector3 place = t.position();
  vz::Tween tween = p.UpMove(t, 1.0f, 2.0f, -0.5f, 1.5f, 1.0f, vz::Ease::Linear);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_EQ(t.position(), place + Vector3(0, 1, 0));  // put at the first position at once
  Seconds(0.2f);                                      // the value is still below 0: the first position holds
  EXPECT_NEAR(t.position().y, place.y + 1.0f, 1e-5f);
  Seconds(0.3f);  // half way: the value is 0.5
  EXPECT_NEAR(t.position().y, place.y + 1.5f, 0.03f);
  Seconds(0.6f);  // past 1: held at the target
  EXPECT_NEAR(t.position().y, place.y + 2.0f, 1e-5f);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(MapButtonTest, RotImageWobblesTheLastPictureForAFifthOfPiSecondsThenSetsItStraight) {
  MapButton& p = point(1);
  p.Open();
  Seconds(0.5f);
  ASSERT_EQ(p.tempTR.get(), &p.unlockedImage->transform());
  p.StartCoroutine(p.RotImage());
  Frames(10);
  const float s = std::sin(11 * interface_test::kFrame * 5.0f);  // the first step ran at its start
  EXPECT_NEAR(p.unlockedImage->transform().localScale().x, s, 1e-3f);
  EXPECT_GT(vz::quat::Angle(vz::quat::Identity(), p.unlockedImage->transform().rotation()), 1.0f);
  Seconds(0.6f);  // c passes pi after about 0.63 s
  EXPECT_EQ(p.unlockedImage->transform().rotation(), vz::quat::Identity());
  EXPECT_EQ(p.unlockedImage->transform().localScale(), vz::vec3::kOne);
  EXPECT_EQ(p.lockedImage->transform().localScale(), vz::vec3::kOne);
}

}  // namespace
