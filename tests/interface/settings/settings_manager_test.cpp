// The settings panel's three stored pairs, the sound pair's volume, and the panel's pause.
#include <gtest/gtest.h>

#include "interface/settings/SettingsManager.h"
#include "platform/audio/audio_listener.h"
#include "tests/interface/interface_fixture.h"

using namespace vz;

namespace {

// The stored values run against intuition: 0 means on and any other number means off. Each test
// fills the stored keys or leaves them empty, builds the manager, runs one frame for its start
// step, and then compares the faces, the keys and the listener volume.
class SettingsManagerTest : public interface_test::SceneTest {
 protected:
  // The manager with its six pair objects and its panel, all shown at first.
  SettingsManager& Build() {
    // All six faces start active, so the start step has to hide one of each pair before ExpectPair
    // can pass.
    BuildScope scope;
    SettingsManager& m = CreateGameObject("Settings").AddComponent<SettingsManager>();
    for (Ref<GameObject>* slot : {&m.ON_VibratoButton, &m.Off_VibratoButton, &m.ON_SoundButton, &m.Off_SoundButton,
                                  &m.ON_MusicButton, &m.Off_MusicButton}) {
      *slot = &CreateGameObject("pair object", &m.transform());
    }
    m.settingsPanel = &CreateGameObject("Settings Panel");
    m.settingsPanel->SetActive(false);
    return m;
  }
  // Both faces are checked because a pair with both shown, or both hidden, would pass a check of
  // one face alone.
  static void ExpectPair(const Ref<GameObject>& on, const Ref<GameObject>& off, bool isOn, const char* what) {
    EXPECT_EQ(on->activeSelf(), isOn) << what;
    EXPECT_EQ(off->activeSelf(), !isOn) << what;
  }
};

TEST_F(SettingsManagerTest, AFirstStartTurnsEverythingOnAndStoresTheThreeKeys) {
  // Starting from 0.3 shows that the full volume comes from the start step and was not simply left
  // there.
  AudioListener::set_volume(0.3f);
  ASSERT_FALSE(PlayerPrefs::HasKey("vibration"));
  SettingsManager& m = Build();
  Frames(1);
  for (const char* key : {"vibration", "sound", "music"}) {
    EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
    // The default of -1 keeps a stored 0 apart from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 0) << key;
  }
  EXPECT_EQ(AudioListener::volume(), 1.0f);
  ExpectPair(m.ON_VibratoButton, m.Off_VibratoButton, true, "vibration");
  ExpectPair(m.ON_SoundButton, m.Off_SoundButton, true, "sound");
  ExpectPair(m.ON_MusicButton, m.Off_MusicButton, true, "music");
}

TEST_F(SettingsManagerTest, TheStartStepRestoresEachStoredPairOnItsOwnAndAnyNonZeroIsOff) {
  struct Case {
    int vibration, sound, music;
  };
  // The fourth case covers values the switches do not write themselves: 7 and -1 both read as off
  // and are stored back as 1.
  const Case cases[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {7, -1, 0}, {1, 1, 1}};
  for (const Case& c : cases) {
    // Each case needs a fresh scene. The test framework has already run SetUp and will run
    // TearDown at the end, so calling them in this order keeps the two balanced.
    TearDown();
    SetUp();
    PlayerPrefs::SetInt("vibration", c.vibration);
    PlayerPrefs::SetInt("sound", c.sound);
    PlayerPrefs::SetInt("music", c.music);
    // 0.5 is neither of the two volumes the start step can set, so the later check cannot pass on
    // a leftover.
    AudioListener::set_volume(0.5f);
    SettingsManager& m = Build();
    Frames(1);
    const std::string what =
        std::to_string(c.vibration) + "," + std::to_string(c.sound) + "," + std::to_string(c.music);
    ExpectPair(m.ON_VibratoButton, m.Off_VibratoButton, c.vibration == 0, what.c_str());
    ExpectPair(m.ON_SoundButton, m.Off_SoundButton, c.sound == 0, what.c_str());
    ExpectPair(m.ON_MusicButton, m.Off_MusicButton, c.music == 0, what.c_str());
    EXPECT_EQ(AudioListener::volume(), c.sound == 0 ? 1.0f : 0.0f) << what;
    // Stored again in the switches' own terms.
    EXPECT_EQ(PlayerPrefs::GetInt("vibration"), c.vibration == 0 ? 0 : 1) << what;
    EXPECT_EQ(PlayerPrefs::GetInt("sound"), c.sound == 0 ? 0 : 1) << what;
    EXPECT_EQ(PlayerPrefs::GetInt("music"), c.music == 0 ? 0 : 1) << what;
  }
  // The last case ends with the sound off, and the listener volume is global, so it is put back
  // for other tests.
  AudioListener::set_volume(1.0f);
}

TEST_F(SettingsManagerTest, OnlyTheSoundPairTouchesTheVolumeAndTheOthersLeaveTheGameSwitchesAlone) {
  SettingsManager& m = Build();
  Frames(1);
  Globals::isVibrationEnable = true;
  // The panel's vibration pair has its own key, "vibration". Pressing it changes neither the
  // haptics switch in Globals nor that switch's key, "isVibrationEnable", so the two must not be
  // taken for one setting.
  m.VibratoOf();
  m.MusicOff();
  EXPECT_EQ(AudioListener::volume(), 1.0f);
  EXPECT_TRUE(Globals::isVibrationEnable);
  EXPECT_FALSE(PlayerPrefs::HasKey("isVibrationEnable"));
  m.SoundOff();
  EXPECT_EQ(AudioListener::volume(), 0.0f);
  EXPECT_EQ(PlayerPrefs::GetInt("sound"), 1);
  m.SoundOn();
  EXPECT_EQ(AudioListener::volume(), 1.0f);
  EXPECT_EQ(PlayerPrefs::GetInt("sound"), 0);
}

TEST_F(SettingsManagerTest, OpeningThePanelPausesAndClosingItAlwaysResumesAtFullSpeed) {
  SettingsManager& m = Build();
  Frames(1);
  // Closing does not bring this 0.25 back: the panel keeps no earlier scale and writes 1.
  Time::set_timeScale(0.25f);  // aiming slow-down
  m.settingsPanelOn();
  EXPECT_TRUE(m.settingsPanel->activeSelf());
  EXPECT_EQ(Time::timeScale(), 0.0f);
  const float before = Time::time();
  Frames(10);
  // Exact equality holds because frames at scale 0 add nothing to the scaled time.
  EXPECT_EQ(Time::time(), before);
  m.settingsPanelOff();
  EXPECT_FALSE(m.settingsPanel->activeSelf());
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
