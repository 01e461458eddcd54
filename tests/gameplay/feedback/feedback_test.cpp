/*
 * Checks that game sounds and vibrations follow their global switches, and that hits cut whatever
 * the shared audio source is playing. The fixture builds an AudioManager with one source and
 * thirteen loaded clips, and empties the play log and the haptics record. The tests call the
 * manager or the vibration wrapper and then read those two records back, so no sound or device is
 * needed to judge the result. Both switches are expected to be off when a test begins.
 */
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
#include "tests/support/game_state.h"

using namespace vz;

namespace {

class Feedback : public test_support::GameFixture<> {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    audio::Initialize(true);
    audio::ClearPlayLog();
    // Requests are judged from the haptics record, so real devices are kept out and the record is
    // emptied before the test body runs.
    Haptics::set_useDevices(false);
    Haptics::ClearRecord();
    BuildScope scope;
    GameObject& go = CreateGameObject("audio");
    manager = &go.AddComponent<AudioManager>();
    manager->audioSource = &go.AddComponent<AudioSource>();
    AudioManager& m = *manager;
    // Pairs the address of a clip field with its asset name, so a new clip needs one more row
    // here. A field left out would stay unloaded by this fixture.
    for (auto [field, name] :
         std::vector<std::pair<AudioManager::Clip*, const char*>>{{&m.clips_StaminaUpgrade, "Sounds/StaminaUpgrade"},
                                                                  {&m.clips_PowerUpgrade, "Sounds/PowerUpgrade"},
                                                                  {&m.clips_ScaleUpgrade, "Sounds/ScaleUpgrade"},
                                                                  {&m.clips_NoUpgrade, "Sounds/NoUpgrade"},
                                                                  {&m.clips_HitWall, "Sounds/HitWall"},
                                                                  {&m.clips_HitTinyHammer, "Sounds/HitTinyHammer"},
                                                                  {&m.clips_HitBigHammer, "Sounds/HitBigHammer"},
                                                                  {&m.clips_ThrowHammer, "Sounds/ThrowHammer"},
                                                                  {&m.clips_Teleport, "Sounds/Teleport"},
                                                                  {&m.clips_OutOfStamina, "Sounds/OutOfStamina"},
                                                                  {&m.clips_Success, "Sounds/Success"},
                                                                  {&m.clips_BrickSmall, "Sounds/BrickSmall"},
                                                                  {&m.clips_BrickBig, "Sounds/BrickBig"}}) {
      *field = AudioClip::Load(name);
      // A fatal failure inside SetUp() makes GoogleTest skip the test body, so a missing asset
      // shows up by name and not as a puzzling play log.
      ASSERT_NE(*field, nullptr) << name;
    }
  }

  // Flattens the play log into text in playing order. A record marked as stopped gets a suffix,
  // for example "ThrowHammer (cut)", so one string comparison covers both the clip and its fate.
  std::vector<std::string> Played() {
    std::vector<std::string> out;
    for (const auto& r : audio::PlayLog()) out.push_back(r.clip + (r.stopped ? " (cut)" : ""));
    return out;
  }
  AudioManager* manager = nullptr;
};

TEST_F(Feedback, SoundsObeyTheSoundSwitch) {
  // The switch has not been touched yet, so these two calls must leave the log empty.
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
  // Three calls give four records, because the tiny hammer hit plays its own clip and then a brick
  // clip.
  ASSERT_EQ(played.size(), 4u);
  EXPECT_NE(played[0].find("(cut)"), std::string::npos);
  // The hit stops the source and not just the throw, so the teleport sound goes too. The hit's own
  // clip at index 2 starts after the stop and survives.
  EXPECT_NE(played[1].find("(cut)"), std::string::npos);
  EXPECT_EQ(played[2].find("(cut)"), std::string::npos);
  EXPECT_NE(played[3].find("BrickSmall"), std::string::npos);
}

// Each operation against the clips it plays, over a throw sound still playing on the
// same source: only the three hits cut it.
TEST_F(Feedback, EveryOperationPlaysItsOwnClipsAndOnlyHitsCutTheSource) {
  Globals::isSoundEnable = true;
  using Op = void (*)(AudioManager&);
  // The lambdas capture nothing, which lets them convert to the plain function pointer type Op. A
  // null brick means that the operation plays a single clip.
  const struct {
    Op op;
    const char* clip;
    const char* brick;  // the second clip of a brick hit
    bool cuts;
  } cases[] = {
      {[](AudioManager& a) { a.OutOfStamina(); }, "OutOfStamina", nullptr, false},
      {[](AudioManager& a) { a.NoUpgrade(); }, "NoUpgrade", nullptr, false},
      {[](AudioManager& a) { a.StaminaUpgrade(); }, "StaminaUpgrade", nullptr, false},
      {[](AudioManager& a) { a.ScaleUpgrade(); }, "ScaleUpgrade", nullptr, false},
      {[](AudioManager& a) { a.PowerUpgrade(); }, "PowerUpgrade", nullptr, false},
      {[](AudioManager& a) { a.HitWall(); }, "HitWall", nullptr, true},
      {[](AudioManager& a) { a.HitTinyHammer(); }, "HitTinyHammer", "BrickSmall", true},
      {[](AudioManager& a) { a.HitBigHammer(); }, "HitBigHammer", "BrickBig", true},
      {[](AudioManager& a) { a.ThrowHammer(); }, "ThrowHammer", nullptr, false},
      {[](AudioManager& a) { a.Teleport(); }, "Teleport", nullptr, false},
      {[](AudioManager& a) { a.Success(); }, "Success", nullptr, false},
  };
  AudioManager& m = *manager;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clip);
    // Stop first and clear second: a sound left from the previous row can then neither be cut in
    // this one nor show up in its log.
    m.audioSource->Stop();
    audio::ClearPlayLog();
    m.ThrowHammer();
    c.op(m);
    // For the tiny hammer this gives "ThrowHammer (cut)", "HitTinyHammer", "BrickSmall". The
    // ThrowHammer row expects the same clip twice, both uncut.
    std::vector<std::string> expected = {c.cuts ? "ThrowHammer (cut)" : "ThrowHammer", c.clip};
    if (c.brick) expected.emplace_back(c.brick);
    // Comparing whole lists also catches an extra clip, a missing one or a wrong order.
    EXPECT_EQ(Played(), expected);
  }
}

TEST_F(Feedback, VibrationObeysTheVibrationSwitch) {
  // With the switch off the request must not even reach the record, which SetUp() left empty.
  Brumel::Vibration::Vibrate(35, 85, true);
  EXPECT_FALSE(Haptics::LastRequest().has_value());
  Globals::isVibrationEnable = true;
  Brumel::Vibration::Vibrate(35, 85, true);
  ASSERT_TRUE(Haptics::LastRequest().has_value());
  EXPECT_EQ(Haptics::LastRequest()->milliseconds, 35);
  EXPECT_EQ(Haptics::LastRequest()->amplitude, 85);
  EXPECT_TRUE(Haptics::LastRequest()->cancel);
  BrumelPlugin::BrumelManager::Impact(BrumelPlugin::ImpactFeedback::Heavy);  // nothing on this platform
  // Still 1: neither the blocked first call nor the impact has added a request.
  EXPECT_EQ(Haptics::requestCount(), 1);
}

}  // namespace
