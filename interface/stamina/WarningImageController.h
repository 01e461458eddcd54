#pragma once
// The low-stamina warning and the two rewarded boosts it offers: 15 s of endless stamina
// and 15 s of golden hammer. A boost's big panel pops once ever (after enough lost
// levels), later only its small button; a granted boost runs its countdown and blocks
// every further offer in the scene.
#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/time/routine.h"

class VarovazuSettings;
class ZervEvents;
namespace vz {
template <class... Args>
class Event;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace vz

class WarningImageController : public vz::Component {
 public:
  // Stored counters that open the offers.
  static constexpr int kGoldenHammerGate = 3;
  static constexpr int kEndlessStaminaGate = 7;
  static constexpr float kWarningShare = 0.3f;
  static constexpr float kDimmedAlpha = 60.0f / 255.0f;
  static constexpr float kBarEnd = 0.02f;

  VarovazuSettings* _s = nullptr;  // scene
  vz::Ref<vz::GameObject> warningImage;
  vz::Ref<vz::GameObject> infinityImage;
  vz::Ref<vz::Slider> staminaSlider;
  vz::Ref<vz::GameObject> bigGoldenHammerPanel, bigStaminaPanel;
  bool _bigGoldenHammerPanelPoppedOneTime = false, _bigEndlessStaminaPanelPoppedOneTime = false;
  vz::Ref<vz::GameObject> staminaAdButtonHolder, goldenHammerAdButtonHolder;
  int staminaInt = 0, goldenHammerInt = 0;
  bool _endlessStaminaWatched = false, _goldenHammerWatched = false;
  vz::Ref<ZervEvents> _zervEvents;
  vz::Ref<vz::Image> sliderPart0, sliderPart1;
  int endlessStaminaTime = 15, goldenHammerTime = 15;
  vz::Ref<vz::GameObject> countdownGO;
  vz::Ref<vz::GameObject> countdownSliderGO;
  vz::Ref<vz::Slider> countdownSlider;
  vz::Ref<vz::GameObject> sliderImageEndlessStamina, sliderImageGoldenHammer;
  vz::Ref<vz::Text> staminaCountdownTMP;
  vz::Ref<vz::GameObject> staminaBatteryImageGO;
  bool _updating = false;  // a countdown runs

  void Start() override;
  void OnDisable() override;

  // Hub handlers.
  void OnGameStart();
  void OnSuccess();
  void OnFail();
  void OnHammerThrowed(int value);
  void OutOfStaminaPanelPopped();
  void OutOfStaminaPanelAdWatched();

  // Bound to the rewarded advertisements and the big panel's decline.
  void EndlessStaminaAdWatchedEvent();
  void GoldenHammerAdWatchedEvent();
  void EndlessStaminaAdCancelledEvent();
  void GoldenHammerAdCancelledEvent();
  void NoThanksButtonClicked();

  void IncreaseGoldenHammerInt();
  void IncreaseStaminaInt();
  void AtStartOpenAdsIfAppropriate();
  void OpenAdsIfAppropriate();

  // "00:15", "00:09".
  static std::string CountdownText(int remaining);

 private:
  void Subscribe();
  void HideSmallButtons();
  void ShowSmallButtonsOfPoppedOffers();
  // One boost's offer: its big panel pops once ever, later only its small button shows.
  struct Offer {
    bool& poppedOnce;
    const char* poppedKey;
    const vz::Ref<vz::GameObject>& smallButton;
    const vz::Ref<vz::GameObject>& bigPanel;
    vz::Event<>& popped;
  };
  void PopOffer(const Offer& offer);
  // A granted boost: its big panel closes, the meter fills and every other offer hides.
  struct Boost {
    const vz::Ref<vz::GameObject>& bigPanel;
    vz::Event<>& panelClosed;
    vz::Event<>& watched;
  };
  void CloseOffersForBoost(const Boost& boost, const vz::Ref<vz::GameObject>& otherPanel);
  void SetSliderPartsAlpha(float alpha);
  void SetCountdownText(int remaining);
  static bool Shown(const vz::Ref<vz::GameObject>& go);
  static void SetShown(const vz::Ref<vz::GameObject>& go, bool shown);
  // Each granted boost runs on a clock of its own, so that both can run in one level;
  // the countdown text and bar show the boost granted last, then the one still running.
  // A boost granted again while it runs starts its clock anew.
  struct BoostClock {
    int run = 0;  // which grant the running routines belong to
    bool running = false;
    int remaining = 0;  // whole seconds, as the text shows them
    float barLeft = 0.0f, barLength = 1.0f;
  };
  void ShowClock(BoostClock& clock);
  void HandOverDisplay(const BoostClock& ended);
  vz::Routine EndlessStaminaCountdown();
  vz::Routine GoldenHammerCountdown();
  vz::Routine SecondsCountdown(BoostClock& clock, int seconds, std::function<void()> atEnd);
  vz::Routine CountdownBar(BoostClock& clock, int run);

  BoostClock _endlessClock, _goldenClock;
  BoostClock* _shownClock = nullptr;
};
