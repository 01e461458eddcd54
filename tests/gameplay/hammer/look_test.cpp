// The hammer's look: its scale follows the radius-and-scale level (stored, or the golden
// hammer's live level), 1.5 at the leaderboard; the model's parts show with the level.
#include "gameplay/hammer/Hammer1Model.h"
#include "tests/gameplay/hammer/throw_rig.h"

namespace hammer_test {
namespace {

// The rig is a small tree, Hammer > Look > Hammer1 > three parts, with the listener on Look and
// the model on Hammer1. Both read the stored level from PlayerPrefs, so a test stores its level
// first, then calls Build, then runs one frame to let the start steps happen.
class HammerLook : public HammerWorld {
 protected:
  void Build() {
    vz::BuildScope scope;
    vz::CreateGameObject("ZervEvents").AddComponent<ZervEvents>();
    vz::GameObject& hammer = vz::CreateGameObject("Hammer");
    hammer.transform().set_position({3, 4, 0});
    vz::GameObject& look = vz::CreateGameObject("Look", &hammer.transform());
    // The offset from the parent is there to be undone: the first test expects the listener to
    // bring Look back to its parent's origin.
    look.transform().set_localPosition({0.5f, 0, 0});
    listener = &look.AddComponent<VarovazuScaleCommandListener>();
    listener->_s = &s;
    vz::GameObject& modelGo = vz::CreateGameObject("Hammer1", &look.transform());
    model = &modelGo.AddComponent<Hammer1Model>();
    // Each pair ties a field of the model to the name of its part. The parts start inactive, so a
    // part found shown later was switched on by the model.
    for (auto [field, name] : {std::pair{&model->hummer2, "hummer2"}, {&model->iron, "iron"}, {&model->x, "x"}}) {
      vz::GameObject& part = vz::CreateGameObject(name, &modelGo.transform());
      part.SetActive(false);
      *field = &part;
    }
  }
  float Scale() const { return listener->transform().localScale().x; }
  bool Shown(const vz::Ref<vz::GameObject>& part) const { return part->activeSelf(); }

  VarovazuScaleCommandListener* listener = nullptr;
  Hammer1Model* model = nullptr;
};

TEST_F(HammerLook, AtTheStartTheHammerTweensFromItsSceneScaleToItsStoredLevelsScale) {
  vz::PlayerPrefs::SetInt("expRadAndScaleIndex", 2);
  Build();
  Frames(1);
  EXPECT_EQ(listener->transform().localPosition(), Vector3(0, 0, 0)) << "it rests on its parent's origin";
  // 0.3 s falls inside the tween and the further 0.5 s takes it past 0.75 s, so the scale is first
  // seen moving and then settled: level 2 gives 1.2.
  Seconds(0.3f);
  EXPECT_NE(Scale(), 1.0f);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(Scale(), 1.2f);
  EXPECT_EQ(listener->_index, 2);
}

TEST_F(HammerLook, TheTweenBouncesOutOverThreeQuartersOfASecond) {
  Build();
  Frames(1);
  // A full second lets the start tween run out, so the upgrade below starts from exactly 1.0, the
  // scale of level 0.
  Seconds(1.0f);
  vz::PlayerPrefs::SetInt("expRadAndScaleIndex", 5);
  const float start = vz::Time::time();
  ZervEvents::OnHammerScaleChanged.Raise();
  float peak = 0.0f;
  while (vz::Time::time() - start < 0.74f) {
    Frames(1);
    peak = std::max(peak, Scale());
    // The share of the tween done is capped at 1, as the last frame may step past 0.75 s. Halfway,
    // the usual out-bounce curve stands near 0.766, which makes the scale about 1 + 0.5 * 0.766 =
    // 1.38.
    const float t = (vz::Time::time() - start) / 0.75f;
    EXPECT_NEAR(Scale(), 1.0f + 0.5f * vz::Evaluate(vz::Ease::OutBounce, std::min(t, 1.0f)), 0.02f);
  }
  Frames(2);
  EXPECT_FLOAT_EQ(Scale(), 1.5f);
  // An out-bounce falls back from its target and never overshoots it, so no frame may show more
  // than 1.5.
  EXPECT_LE(peak, 1.5f + 1e-4f);
}

TEST_F(HammerLook, ASecondUpgradeStopsTheFirstTweenWhereItStandsAndGoesOnFromThere) {
  Build();
  Frames(1);
  Seconds(1.0f);
  vz::PlayerPrefs::SetInt("expRadAndScaleIndex", 5);
  ZervEvents::OnHammerScaleChanged.Raise();
  Seconds(0.3f);
  const float reached = Scale();
  ASSERT_GT(reached, 1.0f);
  ASSERT_LT(reached, 1.5f);
  vz::PlayerPrefs::SetInt("expRadAndScaleIndex", 1);
  ZervEvents::OnHammerScaleChanged.Raise();
  // One frame moves the new tween only slightly, hence the small tolerance; a restart from 1.0 or
  // a jump to 1.1 would fall outside it.
  Frames(1);
  EXPECT_NEAR(Scale(), reached, 0.01f) << "on from the scale reached";
  // The second tween takes its own full 0.75 s. Had it only used up the 0.45 s left of the first,
  // it would be finished by now.
  Seconds(0.5f);
  EXPECT_GT(std::abs(Scale() - 1.1f), 1e-4f) << "still tweening at 0.5 s";
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(Scale(), 1.1f);
}

TEST_F(HammerLook, TheGoldenHammerTweensToTheLiveLevelAndBackWithoutShowingParts) {
  vz::PlayerPrefs::SetInt("expRadAndScaleIndex", 1);
  // Two levels are in play: the stored one in PlayerPrefs and the live one in the settings. They
  // start equal at 1, and only the live one changes below.
  s.expRadAndScaleIndex = 1;
  Build();
  Frames(1);
  Seconds(1.0f);
  s.expRadAndScaleIndex = 4;
  listener->SetScaleWithGoldenHammerOperation();
  Seconds(0.8f);
  EXPECT_FLOAT_EQ(Scale(), 1.4f);
  EXPECT_EQ(listener->_index, 1) << "the stored level is left alone";
  // A stored level of 4 would show iron, so its absence proves that the parts do not follow the
  // live level.
  EXPECT_FALSE(Shown(model->iron));
  s.expRadAndScaleIndex = 1;
  listener->SetScaleWithGoldenHammerOperation();
  Seconds(0.8f);
  EXPECT_FLOAT_EQ(Scale(), 1.1f);
}

TEST_F(HammerLook, TheLeaderboardShowsTheHammerAtOneAndAHalfAtOnce) {
  Build();
  Frames(1);
  Seconds(1.0f);
  // No frame runs between the event and the check, so the scale must be set directly and not by a
  // tween.
  ZervEvents::LeaderboardOpened.Raise();
  EXPECT_FLOAT_EQ(Scale(), 1.5f);
}

TEST_F(HammerLook, AStoredLevelPastTheScaleTableIsClampedAndLogged) {
  vz::PlayerPrefs::SetInt("expRadAndScaleIndex", 40);
  Build();
  // This empties the log gathered so far, so the text found after the frame comes from the
  // listener's start.
  vz::TakeCapturedLog();
  Frames(1);
  EXPECT_NE(vz::TakeCapturedLog().find("scaleValues"), std::string::npos);
  Seconds(0.8f);
  EXPECT_FLOAT_EQ(Scale(), 1.5f) << "the last entry";
}

TEST_F(HammerLook, WhenDisabledTheListenerFollowsNoMoreUpgradesButStillTheLeaderboard) {
  Build();
  Frames(1);
  Seconds(1.0f);
  // Disabling drops the upgrade event but keeps the leaderboard one: storing level 3 leaves the
  // scale at 1.0, while the leaderboard still brings 1.5.
  listener->set_enabled(false);
  vz::PlayerPrefs::SetInt("expRadAndScaleIndex", 3);
  ZervEvents::OnHammerScaleChanged.Raise();
  Seconds(0.8f);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  ZervEvents::LeaderboardOpened.Raise();
  EXPECT_FLOAT_EQ(Scale(), 1.5f);
}

// One stored level and which of the three parts it should show.
struct PartsCase {
  int level;
  bool hummer2, iron, x;
};

class ModelParts : public HammerLook, public ::testing::WithParamInterface<PartsCase> {};

TEST_P(ModelParts, TheStoredLevelShowsTheModelsParts) {
  vz::PlayerPrefs::SetInt("expRadAndScaleIndex", GetParam().level);
  Build();
  Frames(1);
  EXPECT_EQ(Shown(model->hummer2), GetParam().hummer2);
  EXPECT_EQ(Shown(model->iron), GetParam().iron);
  EXPECT_EQ(Shown(model->x), GetParam().x);
  // The model keeps the level as stored, without clamping: -1 and 9 come back unchanged.
  EXPECT_EQ(model->scaleValue, GetParam().level);
}

// The cases sit around the steps: hummer2 shows from level 1, iron from 4 but not at 3, and x at 7
// but not at 5. Level -1 acts like 0 and level 9 like 7.
INSTANTIATE_TEST_SUITE_P(Levels, ModelParts,
                         ::testing::Values(PartsCase{0, false, false, false}, PartsCase{-1, false, false, false},
                                           PartsCase{1, true, false, false}, PartsCase{3, true, false, false},
                                           PartsCase{4, true, true, false}, PartsCase{5, true, true, false},
                                           PartsCase{7, true, true, true}, PartsCase{9, true, true, true}));

TEST_F(HammerLook, PartsOnceShownStayShownWhenTheLevelFalls) {
  vz::PlayerPrefs::SetInt("expRadAndScaleIndex", 5);
  Build();
  Frames(1);
  vz::PlayerPrefs::SetInt("expRadAndScaleIndex", 0);
  // The model answers the event at once, with no frame in between. It only switches parts on, so
  // falling from 5 to 0 leaves iron shown, and a later rise to 8 still adds x.
  ZervEvents::OnHammerScaleChanged.Raise();
  EXPECT_TRUE(Shown(model->iron));
  vz::PlayerPrefs::SetInt("expRadAndScaleIndex", 8);
  ZervEvents::OnHammerScaleChanged.Raise();
  EXPECT_TRUE(Shown(model->x));
}

}  // namespace
}  // namespace hammer_test
