/*
 * Drives an effect manager through its power-up event and checks which of three particle systems
 * plays, and where. The fixture registers a scene builder under build index 1, and a load runs it
 * afresh, adding three systems to the list the tests read. The tests load that scene, step a
 * frame, raise the event and then look at the burst count, the playing state and the position.
 * Members set before the load, such as withPelvis, shape the scene.
 */
#include <gtest/gtest.h>

#include "gameplay/core/ZervEvents.h"
#include "gameplay/feedback/EffectManager.h"
#include "platform/core/frame_loop.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/render/particle_system.h"
#include "platform/time/time.h"
#include "tests/support/game_state.h"

using namespace vz;

namespace {

class Effects : public test_support::GameFixture<> {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // The effect manager comes with every game scene; only the first one lives on. Each
    // load puts the hero 10 further along x, so a burst shows which scene's hero it found.
    SceneManager::Register(1, "Game", [this] {
      CreateGameObject("hub").AddComponent<ZervEvents>();
      ++loads;
      if (withPelvis) {
        GameObject& pelvis = CreateGameObject("pelvis");
        pelvis.set_tag("Vuvi Pelvis");
        pelvis.transform().set_position({2.0f + 10.0f * static_cast<float>(loads - 1), 1, 3});
      }
      GameObject& holder = CreateGameObject("effects");
      EffectManager& manager = holder.AddComponent<EffectManager>();
      for (int i = 0; i < 3; ++i) {
        GameObject& burst = CreateGameObject("burst", &holder.transform());
        auto& ps = burst.AddComponent<ParticleSystem>();
        // With play-on-awake left on, isPlaying() could be true without a burst having run.
        ps.main.playOnAwake = false;
        ps.main.loop = false;
        manager.staminaEff.emplace_back(&ps);
        // The list grows by three per load, so indexes 0 to 2 stay the first scene's systems after
        // a reload.
        systems.emplace_back(&ps);
      }
    });
  }
  void TearDown() override {
    GameFixture::TearDown();
    // The missing-pelvis test leaves log capture on; it ends here so that it cannot leak into a
    // later test.
    SetLogCapture(false);
  }
  std::vector<Ref<ParticleSystem>> systems;
  int loads = 0;
  bool withPelvis = true;
};

TEST_F(Effects, BurstsCycleThroughTheSystemsAcrossScenes) {
  SceneManager::LoadSceneNow(1);
  Frames(1);
  ASSERT_TRUE(EffectManager::Instance);
  for (int i = 0; i < 3; ++i) ZervEvents::PowerUp.Raise();
  EXPECT_EQ(EffectManager::Instance->burstsPlayed(), 3);
  EXPECT_TRUE(systems[0]->isPlaying());
  // The pelvis stands at (2, 1, 3) in the first scene. The burst keeps x and z and sits 10 lower:
  // 1 - 10 = -9.
  Vector3 at = systems[0]->transform().position();
  EXPECT_FLOAT_EQ(at.x, 2.0f);
  EXPECT_FLOAT_EQ(at.y, -9.0f);
  EXPECT_FLOAT_EQ(at.z, 3.0f);

  SceneManager::LoadSceneNow(1);  // a second manager arrives and goes
  Frames(2);
  // System 0 may still be playing from the first burst. Stopping it means a true isPlaying() below
  // comes from the fourth one.
  systems[0]->Stop();
  ZervEvents::PowerUp.Raise();
  EXPECT_EQ(EffectManager::Instance->burstsPlayed(), 4);  // one subscription per scene
  ASSERT_TRUE(systems[0]);
  EXPECT_TRUE(systems[0]->isPlaying()) << "the fourth burst restarts system 0";
  // On the second load the pelvis is at 2 + 10 * (2 - 1) = 12, so a position cached from the first
  // scene would read 2.
  EXPECT_FLOAT_EQ(systems[0]->transform().position().x, 12.0f) << "at the new scene's hero";
}

TEST_F(Effects, ASceneWithoutTheHerosPelvisIsLoggedAndTheBurstStillPlays) {
  withPelvis = false;
  SetLogCapture(true);
  SceneManager::LoadSceneNow(1);
  Frames(1);
  EXPECT_NE(TakeCapturedLog().find("\"Vuvi Pelvis\""), std::string::npos);
  ZervEvents::PowerUp.Raise();
  EXPECT_TRUE(systems[0]->isPlaying());
}

}  // namespace
