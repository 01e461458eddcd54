/*
 * Gives the stamina tests a fixture whose SetUp prepares sound, log capture and the table, and
 * whose Build then creates hub, audio, meter and warning. The warning comes after the meter
 * because it borrows the meter's slider. A test changes the store, the globals or the table first,
 * calls Build, and then drives the scene by raising hub events or calling the controllers. Results
 * are read from the scene objects, the play log, the captured log and the list of raised events,
 * which Build empties again.
 */
#pragma once
// The stamina meter and the warning with its offers, wired to plain objects the way the
// game scene wires them, over the stamina table 3, 4, 5, 6, 7, 8. Hub events raised by
// the offers are recorded in order.
#include <string>
#include <vector>

#include "gameplay/feedback/AudioManager.h"
#include "gameplay/settings/VarovazuSettings.h"
#include "interface/stamina/StaminaSliderController.h"
#include "interface/stamina/WarningImageController.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "tests/interface/interface_fixture.h"

namespace stamina_test {

// Shared by all tests that include this header, so it holds old names until RecordOfferEvents
// clears it. Tests also clear it midway to look at one step alone.
inline std::vector<std::string> raised;

// The handler keeps the pointer and not a copy of the text, so the name must outlive the
// subscription; the string literals passed below do.
inline void Record(ZervEvents::Event& event, const char* name) {
  event.Add(nullptr, vz::OperationKey{}, [name] { raised.emplace_back(name); });
}

// Call it once for each hub: a second call without clearing the events would record every name
// twice.
inline void RecordOfferEvents() {
  raised.clear();
  Record(ZervEvents::GoldenHammerAdPopped, "GoldenHammerAdPopped");
  Record(ZervEvents::EndlessStaminaAdPopped, "EndlessStaminaAdPopped");
  Record(ZervEvents::GoldenHammerPanelClosed, "GoldenHammerPanelClosed");
  Record(ZervEvents::EndlessStaminaPanelClosed, "EndlessStaminaPanelClosed");
  Record(ZervEvents::GoldenHammerAdWatched, "GoldenHammerAdWatched");
  Record(ZervEvents::EndlessStaminaAdWatched, "EndlessStaminaAdWatched");
  Record(ZervEvents::GoldenHammerTimeEnd, "GoldenHammerTimeEnd");
  Record(ZervEvents::EndlessStaminaTimeEnd, "EndlessStaminaTimeEnd");
  Record(ZervEvents::EndlessStaminaAdCancelled, "EndlessStaminaAdCancelled");
  Record(ZervEvents::GoldenHammerAdCancelled, "GoldenHammerAdCancelled");
  Record(ZervEvents::NoThanksButtonClicked, "NoThanksButtonClicked");
  Record(ZervEvents::OnRewardedAdCancelled, "OnRewardedAdCancelled");
}

class StaminaWorld : public interface_test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    vz::audio::Initialize(true);
    vz::SetLogCapture(true);
    // Empties the captured log, so that a test finds only messages written after this point.
    vz::TakeCapturedLog();
    Globals::isSoundEnable = true;
    // The stored staminaIndex picks an entry, 0 for 3 throws up to 5 for 8. The last entry is also
    // the largest, the 8 that the expected bar values are divided by.
    s.staminas = {3, 4, 5, 6, 7, 8};
  }
  void TearDown() override {
    vz::SetLogCapture(false);
    SceneTest::TearDown();
  }

  // The scene, built after the test has set the store; its start steps run in one frame.
  void Build() {
    {
      vz::BuildScope scope;
      vz::CreateGameObject("ZervEvents").AddComponent<ZervEvents>();
      BuildAudio();
      BuildMeter();
      BuildWarning();
    }
    Frames(1);
    // Recording starts after the hub exists and the start steps have run, so raised holds only
    // what the test itself sets off.
    RecordOfferEvents();
  }

  void BuildAudio() {
    vz::GameObject& go = vz::CreateGameObject("AudioManager");
    AudioManager& audio = go.AddComponent<AudioManager>();
    audio.audioSource = &go.AddComponent<vz::AudioSource>();
    audio.clips_OutOfStamina = vz::AudioClip::Load("Sounds/OutOfStamina");
  }

  void BuildMeter() {
    sliderGO = &vz::CreateGameObject("Stamina Slider");
    // Hidden from the outset, as the meter shows it at the start tap. The controller sits on an
    // object of its own below and so stays active while the bar is hidden.
    sliderGO->SetActive(false);
    slider = &vz::CreateGameObject("Slider", &sliderGO->transform()).AddComponent<vz::Slider>();
    fill = &vz::CreateGameObject("Fill", &slider->transform()).AddComponent<vz::Image>();
    noStamina = &vz::CreateGameObject("No Stamina", &sliderGO->transform());
    meter = &vz::CreateGameObject("StaminaSliderController").AddComponent<StaminaSliderController>();
    // The meter gets a pointer to the fixture's own settings, so a test can alter the table before
    // Build and the start step will see it.
    meter->_s = &s;
    meter->sliderGO = sliderGO;
    meter->slider = slider;
    meter->noStaminaGO = noStamina;
    meter->fillAreaImage = fill;
    meter->greenImage = green;
    meter->goldenImage = golden;
  }

  vz::GameObject* Child(vz::GameObject& parent, const char* name, bool active = true) {
    vz::GameObject& go = vz::CreateGameObject(name, &parent.transform());
    go.SetActive(active);
    return &go;
  }

  void BuildWarning() {
    vz::GameObject& root = vz::CreateGameObject("Warning");
    warning = &root.AddComponent<WarningImageController>();
    WarningImageController& w = *warning;
    w._s = &s;
    w.warningImage = Child(root, "Warning Image");
    w.infinityImage = Child(root, "Infinity");
    w.staminaSlider = slider;
    // Both big panels and the battery begin hidden. The other parts begin shown, so the start step
    // has to hide those that do not belong on a fresh screen, such as the warning image.
    w.bigGoldenHammerPanel = Child(root, "Big Golden Hammer Panel", false);
    w.bigStaminaPanel = Child(root, "Big Stamina Panel", false);
    w.staminaAdButtonHolder = Child(root, "Stamina Ad Button");
    w.goldenHammerAdButtonHolder = Child(root, "Golden Hammer Ad Button");
    w.sliderPart0 = &Child(root, "Part 0")->AddComponent<vz::Image>();
    w.sliderPart1 = &Child(root, "Part 1")->AddComponent<vz::Image>();
    w.countdownGO = Child(root, "Countdown");
    w.staminaCountdownTMP = &w.countdownGO->AddComponent<vz::Text>();
    w.countdownSliderGO = Child(root, "Countdown Bar");
    w.countdownSlider = &w.countdownSliderGO->AddComponent<vz::Slider>();
    // The two pictures are children of the countdown bar, and each boost shows its own.
    w.sliderImageEndlessStamina = Child(*w.countdownSliderGO, "Endless Picture");
    w.sliderImageGoldenHammer = Child(*w.countdownSliderGO, "Golden Picture");
    w.staminaBatteryImageGO = Child(root, "Battery", false);
  }

  // Pass the total number of throws in the level, not the number added: Throws(1) followed by
  // Throws(2) means two throws in all.
  void Throws(int count) { ZervEvents::OnHammerThrowed.Raise(count); }
  int Played(const std::string& clip) const {
    int n = 0;
    // Matches part of the clip name, so the folder in front of it need not be given.
    for (const auto& r : vz::audio::PlayLog()) n += r.clip.find(clip) != std::string::npos ? 1 : 0;
    return n;
  }
  // Reads the object's own flag and not its parents', and counts an empty reference as not shown.
  static bool Shown(const vz::Ref<vz::GameObject>& go) { return go && go->activeSelf(); }

  VarovazuSettings s;
  // Two separate sprites without content. The tests compare them by pointer to see which one the
  // fill uses.
  std::shared_ptr<vz::Sprite> green = std::make_shared<vz::Sprite>();
  std::shared_ptr<vz::Sprite> golden = std::make_shared<vz::Sprite>();
  // These point into the current scene. After a World::Reset they are stale until the next Build
  // sets them again.
  vz::GameObject* sliderGO = nullptr;
  vz::Slider* slider = nullptr;
  vz::Image* fill = nullptr;
  vz::GameObject* noStamina = nullptr;
  StaminaSliderController* meter = nullptr;
  WarningImageController* warning = nullptr;
};

}  // namespace stamina_test
