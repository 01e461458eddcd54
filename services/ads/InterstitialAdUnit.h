#pragma once
// The interstitial unit: asks for interstitials when a scene unloads (the scene
// trigger), on a repeating timer with an on-screen countdown (the time trigger), and
// from bound buttons. Every request passes the pacing rules of ShouldSkip, tuned by the
// remote InterstitialSettings. Its timed routines run on the advertising manager.
#include <chrono>
#include <functional>
#include <string>

#include "platform/ads/ad_types.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "services/ads/AdImpressionEvent.h"
#include "services/ads/AdImpressionMissedEvent.h"
#include "services/ads/AdImpressionSkippedEvent.h"
#include "services/ads/AssetLink.h"
#include "services/ads/FullScreenAdUnit.h"
#include "services/ads/InterstitialSettings.h"
#include "services/ads/Subscription.h"

namespace Obrix::Ads {

struct SceneTrigger {
  bool enabled = false;             // ask whenever a scene unloads
  bool ignoreInitialScene = false;  // but not when the start-up scene (index 0) unloads
  static const vz::FieldTable<SceneTrigger>& Fields();
};

// Declared with the unit; no field holds it.
struct TimeTrigger {
  bool enabled = false;
  float rate = 0;
  static const vz::FieldTable<TimeTrigger>& Fields();
};

class InterstitialAdUnit : public FullScreenAdUnit {
 public:
  using Clock = std::chrono::system_clock;

  static constexpr const char* kFirstOpenKey = "obrix.ads.is_first_open";
  // Seconds: the time trigger never waits less, whatever frequencyThreshold holds.
  static constexpr float kLeastTimeTriggerWait = 1.0f;

  SceneTrigger sceneTrigger;
  bool autoShow = false;
  bool skipAfterRewarded = false;
  AssetLink<AdImpressionEvent> adImpressionEvent;
  AssetLink<AdImpressionMissedEvent> adImpressionMissedEvent;
  AssetLink<AdImpressionSkippedEvent> adImpressionSkippedEvent;
  Clock::time_point _lastShowTime = Clock::time_point::min();
  Clock::time_point _lastRewardedTime = Clock::time_point::min();
  vz::RoutineId _timeTriggerCo;
  AssetLink<InterstitialSettings> settings;
  vz::Event<> OnTimer;
  bool _isFirstOpen = false;
  bool _initialDelayOver = false;

  // The device's clock and the real time since start, as the pacing rules read them.
  std::function<Clock::time_point()> now = [] { return Clock::now(); };
  std::function<double()> realtimeSinceStartup;

  InterstitialAdUnit();

  // Decides the first open and subscribes the service's reports (once).
  void OnEnable();
  void OnDisable();

  void Load() override;
  void Show(const std::string& placement);
  bool ShouldSkip();
  void ShowOnSceneTrigger(int buildIndex, const std::string& sceneName);
  vz::Routine WaitAndShow();

  void OnInterstitialOnOnAdHiddenEvent(const std::string& adUnit, const vz::ads::AdInfo& adInfo);
  void OnInterstitialOnOnAdLoadFailedEvent(const std::string& adUnit, const vz::ads::AdError& error);
  void OnRewardedOnOnAdHiddenEvent(const std::string& adUnit, const vz::ads::AdInfo& adInfo);
  void OnInterstitialOnOnAdLoadedEvent(const std::string& adUnit, const vz::ads::AdInfo& adInfo);
  void OnSdkInitialized();

  static const vz::FieldTable<InterstitialAdUnit>& Fields();

 private:
  InterstitialSettings& Settings();
  void RestartTimeTrigger();
  float TimeTriggerWait();
  double SecondsSince(Clock::time_point then);
  bool sceneTriggerSubscribed_ = false;
  bool waitFloorReported_ = false;
  Lifeline lifeline_;
};

}  // namespace Obrix::Ads

namespace vz {

template <>
struct JsonValue<Obrix::Ads::SceneTrigger> {
  static bool Read(const Json& j, Obrix::Ads::SceneTrigger& out) {
    Obrix::Ads::SceneTrigger read = out;
    if (!j.is_object() || !ReadFields(Obrix::Ads::SceneTrigger::Fields(), j, read).empty()) return false;
    out = read;
    return true;
  }
  static Json Write(const Obrix::Ads::SceneTrigger& v) { return WriteFields(Obrix::Ads::SceneTrigger::Fields(), v); }
};

}  // namespace vz
