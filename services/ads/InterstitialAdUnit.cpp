/*
 * Paces, loads and shows interstitials. Requests from the timer and from unloaded scenes go
 * through Show, which applies the pacing rules, then checks readiness, then either starts the
 * countdown or shows the advertisement. Service reports drive the rest: the start report sets up
 * the triggers and the first load, a close loads the next one and restarts the pacing, and a
 * failed load backs off.
 */
#include "services/ads/InterstitialAdUnit.h"

#include <limits>

#include "platform/ads/ad_service.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/storage/prefs.h"
#include "platform/time/time.h"
#include "services/ads/ObrixAds.h"
#include "services/gameops/RemoteConfig.h"

namespace Obrix::Ads {

using vz::ads::AdService;

namespace {
constexpr const char* kTimeTriggerStart = "TIME_TRIGGER_START";
constexpr const char* kTimeTrigger = "TIME_TRIGGER";
}  // namespace

const vz::FieldTable<SceneTrigger>& SceneTrigger::Fields() {
  static const auto table = vz::FieldTable<SceneTrigger>()
                                .Add("enabled", &SceneTrigger::enabled)
                                .Add("ignoreInitialScene", &SceneTrigger::ignoreInitialScene);
  return table;
}

const vz::FieldTable<TimeTrigger>& TimeTrigger::Fields() {
  static const auto table =
      vz::FieldTable<TimeTrigger>().Add("enabled", &TimeTrigger::enabled).Add("rate", &TimeTrigger::rate);
  return table;
}

InterstitialAdUnit::InterstitialAdUnit()
    : realtimeSinceStartup([] { return static_cast<double>(vz::Time::realtimeSinceStartup()); }) {}

// Units without settings share this one fallback object, so a write through the returned reference
// would reach all of them.
InterstitialSettings& InterstitialAdUnit::Settings() {
  if (InterstitialSettings* s = settings.get()) return *s;
  // Pacing must still work without its asset: the group's own defaults stand in.
  static InterstitialSettings fallback;
  return fallback;
}

void InterstitialAdUnit::OnEnable() {
  if (enabled_) return;
  enabled_ = true;
  // The key is stored at once, so the next launch is no longer a first open, while the flag keeps
  // its value until OnEnable runs again.
  _isFirstOpen = !vz::PlayerPrefs::HasKey(kFirstOpenKey);
  if (_isFirstOpen) {
    vz::PlayerPrefs::SetInt(kFirstOpenKey, 1);
    vz::PlayerPrefs::Save();
  }
  if (!settings) vz::LogError("InterstitialAdUnit \"" + name + "\": no settings asset; the default pacing applies");
  Subscribe(AdService::InterstitialReports().hidden, lifeline_, this,
            &InterstitialAdUnit::OnInterstitialOnOnAdHiddenEvent);
  Subscribe(AdService::InterstitialReports().loadFailed, lifeline_, this,
            &InterstitialAdUnit::OnInterstitialOnOnAdLoadFailedEvent);
  // Rewarded closes matter here because they also move the pacing.
  Subscribe(AdService::RewardedReports().hidden, lifeline_, this, &InterstitialAdUnit::OnRewardedOnOnAdHiddenEvent);
  Subscribe(AdService::InterstitialReports().loaded, lifeline_, this,
            &InterstitialAdUnit::OnInterstitialOnOnAdLoadedEvent);
  Subscribe(AdService::OnSdkInitialized(), lifeline_, this, &InterstitialAdUnit::OnSdkInitialized);
}

void InterstitialAdUnit::OnDisable() {
  if (!enabled_) return;
  enabled_ = false;
  Unsubscribe(AdService::InterstitialReports().hidden, lifeline_, &InterstitialAdUnit::OnInterstitialOnOnAdHiddenEvent);
  Unsubscribe(AdService::InterstitialReports().loadFailed, lifeline_,
              &InterstitialAdUnit::OnInterstitialOnOnAdLoadFailedEvent);
  Unsubscribe(AdService::RewardedReports().hidden, lifeline_, &InterstitialAdUnit::OnRewardedOnOnAdHiddenEvent);
  Unsubscribe(AdService::InterstitialReports().loaded, lifeline_, &InterstitialAdUnit::OnInterstitialOnOnAdLoadedEvent);
  Unsubscribe(AdService::OnSdkInitialized(), lifeline_, &InterstitialAdUnit::OnSdkInitialized);
  // This subscription is made in OnSdkInitialized and only with the scene trigger on, so a flag
  // records whether there is one to remove.
  if (sceneTriggerSubscribed_) {
    Unsubscribe(vz::SceneManager::sceneUnloaded(), lifeline_, &InterstitialAdUnit::ShowOnSceneTrigger);
    sceneTriggerSubscribed_ = false;
  }
  ObrixAds::Stop(_timeTriggerCo);
  _timeTriggerCo = {};
}

void InterstitialAdUnit::OnSdkInitialized() {
  if (sceneTrigger.enabled && !sceneTriggerSubscribed_) {
    Subscribe(vz::SceneManager::sceneUnloaded(), lifeline_, this, &InterstitialAdUnit::ShowOnSceneTrigger);
    sceneTriggerSubscribed_ = true;
  }
  if (autoShow) _timeTriggerCo = ObrixAds::Run(WaitAndShow());
  if (InterstitialSettings* s = settings.get()) {
    GameOps::RemoteConfig::Load(*s, [this] { Load(); });
  } else {
    Load();
  }
  vz::Log("Initialized Ad Unit: " + adUnitId);
}

void InterstitialAdUnit::Load() { AdService::LoadInterstitial(adUnitId); }

// With initialDelay 60 and frequencyThreshold 30, a first open with autoShow waits 60 s, then 30 s
// each time after; a later launch starts with 30.
float InterstitialAdUnit::TimeTriggerWait() {
  if (autoShow && _isFirstOpen && !_initialDelayOver) {
    _initialDelayOver = true;
    return Settings().initialDelay;  // once a run: it cannot repeat every frame
  }
  const float threshold = Settings().frequencyThreshold;
  if (threshold >= kLeastTimeTriggerWait) return threshold;
  // A skipped request starts the next wait: without a floor it would do so every frame.
  if (!waitFloorReported_) {
    waitFloorReported_ = true;
    vz::LogError("InterstitialSettings: frequencyThreshold " + vz::LogNumber(threshold) +
                 " is below the least wait of the time trigger; it waits " + vz::LogNumber(kLeastTimeTriggerWait) +
                 " s");
  }
  return kLeastTimeTriggerWait;
}

vz::Routine InterstitialAdUnit::WaitAndShow() {
  co_await vz::seconds(TimeTriggerWait());
  Show(kTimeTriggerStart);
}

// The index and name are those of the scene that was unloaded, and 0 is the start-up scene.
// Leaving a scene named "Game" asks with "SCENE_TRANSITION_Game".
void InterstitialAdUnit::ShowOnSceneTrigger(int buildIndex, const std::string& sceneName) {
  if (sceneTrigger.ignoreInitialScene && buildIndex == 0) return;
  Show("SCENE_TRANSITION_" + sceneName);
}

void InterstitialAdUnit::RestartTimeTrigger() {
  // Stopping the old wait first keeps a single timer running per unit.
  ObrixAds::Stop(_timeTriggerCo);
  _timeTriggerCo = ObrixAds::Run(WaitAndShow());
}

void InterstitialAdUnit::Show(const std::string& placement) {
  if (ShouldSkip()) {
    if (AdImpressionSkippedEvent* skipped = adImpressionSkippedEvent.get()) skipped->Raise({adUnitId, placement});
    // The prefix matches both timer placements, so a refusal before or after the countdown starts
    // a new wait. Scene requests leave the timer alone.
    if (placement.starts_with(kTimeTrigger)) RestartTimeTrigger();
    return;
  }
  if (!AdService::IsInterstitialReady(adUnitId)) {
    // The time trigger rests until the next close starts it again.
    if (AdImpressionMissedEvent* missed = adImpressionMissedEvent.get()) missed->Raise({placement, adUnitId});
    return;
  }
  // Tested after readiness, so no countdown begins without an advertisement loaded. The countdown
  // asks again with "TIME_TRIGGER", which passes the pacing rules once more and then goes on to
  // the real show.
  if (placement == kTimeTriggerStart) {
    OnTimer.Raise();  // the countdown comes first; it asks again when it ends
    return;
  }
  if (AdImpressionEvent* impression = adImpressionEvent.get()) impression->placement = placement;
  AdService::ShowInterstitial(adUnitId, placement);
}

double InterstitialAdUnit::SecondsSince(Clock::time_point then) {
  // Never shown: longer ago than any threshold (and no overflow from the earliest time).
  if (then == Clock::time_point::min()) return std::numeric_limits<double>::infinity();
  return std::chrono::duration<double>(now() - then).count();
}

bool InterstitialAdUnit::ShouldSkip() {
  InterstitialSettings& s = Settings();
  if (s.disabled) return true;
  const vz::Scene& active = vz::SceneManager::GetActiveScene();
  for (int index : s.skipScenes) {
    if (index == active.buildIndex()) {
      vz::Log("Skipping Interstitial On Scene: " + active.name());
      return true;
    }
  }
  // Holds for any placement, not just the timer: with initialDelay 60, a scene request 45 s into a
  // first open is refused.
  if (_isFirstOpen && realtimeSinceStartup() < s.initialDelay) {
    vz::Log("Skipping Interstitial: First Open Delay");
    return true;
  }
  Clock::time_point last = _lastShowTime;
  // The later of the two closes counts: an interstitial closed at 100 s and a rewarded one at 120
  // s pace from 120.
  if (skipAfterRewarded && _lastRewardedTime > _lastShowTime) last = _lastRewardedTime;
  // The 2 s allowance lets a request through slightly early: with a threshold of 30, 27 s since
  // the last close is refused (29 < 30) and 28 s passes.
  return SecondsSince(last) + 2.0 < s.frequencyThreshold;
}

void InterstitialAdUnit::OnInterstitialOnOnAdHiddenEvent(const std::string& adUnit, const vz::ads::AdInfo&) {
  if (adUnit != adUnitId) return;
  Load();
  // Pacing is measured from the close, so the time spent watching does not count towards the
  // threshold.
  _lastShowTime = now();
  // Without a timer handle, as when autoShow never started one, a close does not create a timer.
  if (_timeTriggerCo.valid()) RestartTimeTrigger();
}

// No id is compared, so a close of any rewarded unit counts. The timer restarts even with
// skipAfterRewarded off, as that flag affects only ShouldSkip.
void InterstitialAdUnit::OnRewardedOnOnAdHiddenEvent(const std::string&, const vz::ads::AdInfo&) {
  _lastRewardedTime = now();
  if (_timeTriggerCo.valid()) RestartTimeTrigger();
}

void InterstitialAdUnit::OnInterstitialOnOnAdLoadFailedEvent(const std::string& adUnit, const vz::ads::AdError&) {
  // The delay doubles with the failure count up to a cap: 3 failures give 8 s, 6 or more give 64
  // s.
  if (adUnit == adUnitId) RetryLater();
}

void InterstitialAdUnit::OnInterstitialOnOnAdLoadedEvent(const std::string& adUnit, const vz::ads::AdInfo&) {
  // A success clears the count, so the next failure starts again from the short delays.
  if (adUnit == adUnitId) retryAttempts = 0;
}

// Starts with the base unit's fields; pacing times and timer state are left out because they
// belong to the run, not the asset.
const vz::FieldTable<InterstitialAdUnit>& InterstitialAdUnit::Fields() {
  static const auto table = vz::FieldTable<InterstitialAdUnit>()
                                .Inherit(FullScreenAdUnit::Fields())
                                .Add("sceneTrigger", &InterstitialAdUnit::sceneTrigger)
                                .Add("autoShow", &InterstitialAdUnit::autoShow)
                                .Add("skipAfterRewarded", &InterstitialAdUnit::skipAfterRewarded)
                                .Add("adImpressionEvent", &InterstitialAdUnit::adImpressionEvent)
                                .Add("adImpressionMissedEvent", &InterstitialAdUnit::adImpressionMissedEvent)
                                .Add("adImpressionSkippedEvent", &InterstitialAdUnit::adImpressionSkippedEvent)
                                .Add("settings", &InterstitialAdUnit::settings);
  return table;
}

}  // namespace Obrix::Ads
