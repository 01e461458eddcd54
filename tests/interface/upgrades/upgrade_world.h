/*
 * Sets up the scene for the upgrade button tests and records what the buttons do. Build writes the
 * level index and points to the store, creates and connects the objects, runs one frame for the
 * start steps and attaches the Timeline last, so events and sounds of the start stay out of the
 * record. Tests then press through Paid or the typed accessors and read the result from Look, the
 * settings, the store and Happened. The settings and price tables belong to the fixture and the
 * buttons hold pointers to them, so changes made before Build reach the buttons.
 */
#pragma once
// A start screen with the hub, the wallet, the sounds and the three upgrade buttons, on
// small tables whose prices tell every track and both price tables apart.
#include <algorithm>
#include <string>
#include <vector>

#include "gameplay/core/Globals.h"
#include "gameplay/core/ZervEvents.h"
#include "gameplay/feedback/AudioManager.h"
#include "gameplay/settings/Level1Costs.h"
#include "gameplay/settings/VarovazuSettings.h"
#include "interface/upgrades/PowerButton.h"
#include "interface/upgrades/RadiusAndScaleButton.h"
#include "interface/upgrades/StaminaButton.h"
#include "interface/wallet/PointPopUpManager.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/input/haptics.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/interface/interface_fixture.h"

namespace upgrades_test {

// The order matters: the values index looks_, Key and BadgeKey.
enum class Track { Power, Radius, Stamina };

// Everything the player sees of one button.
struct Look {
  // The pointers refer to objects of the world and are valid from Build until the next
  // World::Reset.
  UpgradeButton* button = nullptr;
  vz::Text* cost = nullptr;
  vz::Text* level = nullptr;
  vz::Text* percentage = nullptr;
  vz::GameObject* gray = nullptr;
  vz::GameObject* badge = nullptr;
  vz::Image* face = nullptr;
};

// Records the hub's upgrade events and the sounds between them, in order.
class Timeline : public vz::Component {
 public:
  std::vector<std::string> entries;
  void Listen() {
    ZervEvents::OnHammerPowerChanged.Add(this, &Timeline::Power);
    ZervEvents::OnHammerScaleChanged.Add(this, &Timeline::Scale);
    ZervEvents::StaminaUp.Add(this, &Timeline::Stamina);
    ZervEvents::PowerUp.Add(this, &Timeline::Punch);
    ZervEvents::CheckAffordMoney.Add(this, &Timeline::Check);
  }
  // The sounds played since the last entry, then the entries so far.
  std::vector<std::string> Take() {
    // Picks up a sound that no event followed, such as NoUpgrade at the bound.
    Flush();
    return std::exchange(entries, {});
  }

 private:
  void Power() { Note("OnHammerPowerChanged"); }
  void Scale() { Note("OnHammerScaleChanged"); }
  void Stamina() { Note("StaminaUp"); }
  void Punch() { Note("PowerUp"); }
  void Check() { Note("CheckAffordMoney"); }
  void Note(const std::string& what) {
    // Sounds raise no event here, so they are collected when the next event comes. After a radius
    // upgrade PowerUp finds ScaleUpgrade in the play log and places it before itself.
    Flush();
    entries.push_back(what);
  }
  void Flush() {
    const auto& log = vz::audio::PlayLog();
    for (std::size_t i = soundsSeen_; i < log.size(); ++i) {
      const std::string& clip = log[i].clip;
      // Sounds/PowerUpgrade becomes "sound PowerUpgrade"; in a name without a slash npos + 1 is 0,
      // which keeps the whole name.
      entries.push_back("sound " + clip.substr(clip.find_last_of('/') + 1));
    }
    soundsSeen_ = log.size();
  }
  // Index of the first play not yet noted; it fits as long as the play log is not cleared once
  // entries have been taken from it.
  std::size_t soundsSeen_ = 0;
};

class UpgradeTest : public interface_test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    vz::audio::Initialize(true);
    vz::Haptics::set_useDevices(false);
    vz::SetLogCapture(true);
    (void)vz::TakeCapturedLog();
    Globals::isSoundEnable = true;
    Globals::isVibrationEnable = true;
    // One bound per row of Globals::levelIndex: 3 on the first level, 5 later. The six prices of a
    // table cover indexes 0 to 5, so the highest bound still has an entry.
    settings_.levelBounds = {3, 5};
    settings_.expPowerCosts = {100, 110, 120, 130, 140, 150};
    settings_.expRadAndScaleCosts = {200, 210, 220, 230, 240, 250};
    settings_.staminaCosts = {300, 310, 320, 330, 340, 350};
    level1_.expPowerCosts = {10, 11, 12, 13, 14, 15};
    level1_.expRadAndScaleCosts = {20, 21, 22, 23, 24, 25};
    level1_.staminaCosts = {30, 31, 32, 33, 34, 35};
  }
  void TearDown() override {
    vz::SetLogCapture(false);
    SceneTest::TearDown();
  }

  // The start screen of a level whose stored "levelIndex" is `levelIndex`, with
  // `points` in the wallet, started.
  void Build(int levelIndex, int points) {
    vz::PlayerPrefs::SetInt("levelIndex", levelIndex);
    vz::PlayerPrefs::SetInt("point", points);
    // The store keeps the raw index while the global is limited to the two rows of levelBounds: -1
    // becomes 0 and 4 becomes 1.
    Globals::levelIndex = std::min(levelIndex < 0 ? 0 : levelIndex, 1);
    {
      vz::BuildScope scope;
      vz::CreateGameObject("hub").AddComponent<ZervEvents>();
      wallet_ = &vz::CreateGameObject("wallet").AddComponent<PointPopUpManager>();
      wallet_->pointTMP = &vz::CreateGameObject("points").AddComponent<vz::Text>();
      Sounds();
      looks_[0] = Button<PowerButton>("Power Button");
      looks_[1] = Button<RadiusAndScaleButton>("Radius And Scale Button");
      looks_[2] = Button<StaminaButton>("Stamina Button");
    }
    Frames(1);
    timeline_ = &vz::CreateGameObject("timeline").AddComponent<upgrades_test::Timeline>();
    timeline_->Listen();
    // Drops what the start step played or requested, so counts begin at zero.
    vz::audio::ClearPlayLog();
    vz::Haptics::ClearRecord();
  }

  Look& Of(Track t) { return looks_[static_cast<int>(t)]; }
  // The casts rely on Build filling the slots in Track order with exactly these types.
  PowerButton& power() { return *static_cast<PowerButton*>(looks_[0].button); }
  RadiusAndScaleButton& radius() { return *static_cast<RadiusAndScaleButton*>(looks_[1].button); }
  StaminaButton& stamina() { return *static_cast<StaminaButton*>(looks_[2].button); }

  void Paid(Track t) {
    if (t == Track::Power) power().UpdatePower();
    if (t == Track::Radius) radius().UpdateRadius();
    if (t == Track::Stamina) stamina().UpdateStamina();
  }
  void ByAd(Track t) {
    if (t == Track::Power) power().UpdatePowerADV();
    if (t == Track::Radius) radius().UpdateRadiusADV();
    if (t == Track::Stamina) stamina().UpdateStaminaADV();
  }
  // The live level in the settings, which can differ from the stored one that Stored reads.
  int Field(Track t) const {
    if (t == Track::Power) return settings_.expPowerIndex;
    if (t == Track::Radius) return settings_.expRadAndScaleIndex;
    return settings_.staminaIndex;
  }
  static const char* Key(Track t) {
    static const char* keys[] = {"expPowerIndex", "expRadAndScaleIndex", "staminaIndex"};
    return keys[static_cast<int>(t)];
  }
  // The numbers run against the order of Track: power has first2 and stamina first0.
  static const char* BadgeKey(Track t) {
    static const char* keys[] = {"first2", "first1", "first0"};
    return keys[static_cast<int>(t)];
  }
  static int Stored(const char* key) { return vz::PlayerPrefs::GetInt(key); }
  std::vector<std::string> Happened() { return timeline_->Take(); }

  VarovazuSettings settings_;
  Level1Costs level1_;
  PointPopUpManager* wallet_ = nullptr;
  upgrades_test::Timeline* timeline_ = nullptr;

 private:
  void Sounds() {
    vz::GameObject& go = vz::CreateGameObject("audio");
    AudioManager& audio = go.AddComponent<AudioManager>();
    audio.audioSource = &go.AddComponent<vz::AudioSource>();
    audio.clips_PowerUpgrade = vz::AudioClip::Load("Sounds/PowerUpgrade");
    audio.clips_ScaleUpgrade = vz::AudioClip::Load("Sounds/ScaleUpgrade");
    audio.clips_StaminaUpgrade = vz::AudioClip::Load("Sounds/StaminaUpgrade");
    audio.clips_NoUpgrade = vz::AudioClip::Load("Sounds/NoUpgrade");
  }
  template <class B>
  Look Button(const std::string& name) {
    vz::GameObject& go = vz::CreateGameObject(name);
    Look look;
    B& button = go.AddComponent<B>();
    look.button = &button;
    button._s = &settings_;
    button._sLevel1 = &level1_;
    // Each chained assignment gives the same object to the button and to the Look, so tests see
    // what the button writes to.
    button.costTMP = look.cost = &vz::CreateGameObject("cost", &go.transform()).AddComponent<vz::Text>();
    button.levelTMP = look.level = &vz::CreateGameObject("level", &go.transform()).AddComponent<vz::Text>();
    button.increasePercentageTMP = look.percentage =
        &vz::CreateGameObject("percentage", &go.transform()).AddComponent<vz::Text>();
    button.grayImageGO = look.gray = &vz::CreateGameObject("gray", &go.transform());
    button.adImageGO = look.badge = &vz::CreateGameObject("badge", &go.transform());
    button.upgradeImage = look.face = &vz::CreateGameObject("face", &go.transform()).AddComponent<vz::Image>();
    return look;
  }

  Look looks_[3];
};

}  // namespace upgrades_test
