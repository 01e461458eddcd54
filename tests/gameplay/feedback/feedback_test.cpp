#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/core/Globals.h"
#include "gameplay/feedback/AudioManager.h"
#include "gameplay/feedback/Brumel.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/input/haptics.h"

using namespace vz;

namespace {

class Feedback : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Globals::ResetForTests();
    audio::Initialize(true);
    audio::ClearPlayLog();
    Haptics::set_useDevices(false);
    Haptics::ClearRecord();
    BuildScope scope;
    GameObject& go = CreateGameObject("audio");
    manager = &go.AddComponent<AudioManager>();
    manager->audioSource = &go.AddComponent<AudioSource>();
    for (auto [field, name] : std::vector<std::pair<AudioManager::Clip*, const char*>>{
             {&manager->clips_ThrowHammer, "Sounds/ThrowHammer"}, {&manager->clips_HitWall, "Sounds/HitWall"},
             {&manager->clips_HitTinyHammer, "Sounds/HitTinyHammer"}, {&manager->clips_BrickSmall, "Sounds/BrickSmall"},
             {&manager->clips_Success, "Sounds/Success"}, {&manager->clips_Teleport, "Sounds/Teleport"}}) {
      *field = AudioClip::Load(name);
      ASSERT_NE(*field, nullptr) << name;
    }
  }
  void TearDown() override { World::Reset(); }

  std::vector<std::string> Played() {
    std::vector<std::string> out;
    for (const auto& r : audio::PlayLog()) out.push_back(r.clip + (r.stopped ? " (cut)" : ""));
    return out;
  }
  AudioManager* manager = nullptr;
};

TEST_F(Feedback, SoundsObeyTheSoundSwitch) {
  manager->ThrowHammer();
  manager->HitWall();
  EXPECT_TRUE(audio::PlayLog().empty());
  Globals::isSoundEnable = true;
  manager->Success();
  EXPECT_EQ(audio::PlayLog().size(), 1u);
}

TEST_F(Feedback, AHitCutsTheThrowButOtherSoundsOverlap) {
  Globals::isSoundEnable = true;
  manager->ThrowHammer();
  manager->Teleport();
  manager->HitTinyHammer();
  std::vector<std::string> played = Played();
  ASSERT_EQ(played.size(), 4u);
  EXPECT_NE(played[0].find("(cut)"), std::string::npos);
  EXPECT_NE(played[1].find("(cut)"), std::string::npos);
  EXPECT_EQ(played[2].find("(cut)"), std::string::npos);
  EXPECT_NE(played[3].find("BrickSmall"), std::string::npos);
}

TEST_F(Feedback, VibrationObeysTheVibrationSwitch) {
  Brumel::Vibration::Vibrate(35, 85, true);
  EXPECT_FALSE(Haptics::LastRequest().has_value());
  Globals::isVibrationEnable = true;
  Brumel::Vibration::Vibrate(35, 85, true);
  ASSERT_TRUE(Haptics::LastRequest().has_value());
  EXPECT_EQ(Haptics::LastRequest()->milliseconds, 35);
  EXPECT_EQ(Haptics::LastRequest()->amplitude, 85);
  EXPECT_TRUE(Haptics::LastRequest()->cancel);
  BrumelPlugin::BrumelManager::Impact(BrumelPlugin::ImpactFeedback::Heavy);  // nothing on this platform
  EXPECT_EQ(Haptics::requestCount(), 1);
}

}  // namespace
