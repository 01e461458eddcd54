#pragma once
// Stand-in for the advertising-mediation service. It keeps the real contract: a key,
// one initialisation report that later subscribers miss, banners at a screen position
// with a background colour, and per format load / is-ready / show with reports of
// loaded, load failed, displayed, hidden, reward received and revenue paid. Loads are
// simulated with a seeded fill rate and latency; every report is delivered on the main
// thread from the frame loop, never inside the call that caused it. A full-screen
// advertisement is an overlay canvas that counts down and closes; while it covers the
// screen the game is paused and gets no pointer (a press held when it came is taken
// away), as a phone pauses an application behind one.
#include <string>
#include <string_view>

#include "platform/ads/ad_service_options.h"
#include "platform/ads/ad_types.h"
#include "platform/core/event.h"
#include "platform/math/color.h"

namespace vz {
class Button;
}

namespace vz::ads {

using UnitEvent = Event<const std::string&, const AdInfo&>;
using UnitErrorEvent = Event<const std::string&, const AdError&>;

struct FormatReports {
  UnitEvent loaded;
  UnitErrorEvent loadFailed;
  UnitEvent displayed;
  UnitEvent hidden;
  UnitEvent revenuePaid;
};

class AdService {
 public:
  // New behaviour from now on; also restarts the random source from the seed.
  static void Configure(const AdServiceOptions& options);
  static const AdServiceOptions& options();

  // The key must be 86 letters, digits, '-' or '_'. It is a secret: never logged.
  static void SetSdkKey(std::string_view key);
  static bool HasValidSdkKey(std::string_view key);
  // Starts the service; its initialisation report follows after a short delay. Without
  // a valid key the service stays off (logged) and nothing is ever loaded.
  static void Initialize();
  static bool IsInitialized();
  // Raised once per run; a handler added after it was raised never hears it.
  static Event<>& OnSdkInitialized();

  static FormatReports& BannerReports();
  static FormatReports& InterstitialReports();
  static FormatReports& RewardedReports();
  static Event<const std::string&, const Reward&, const AdInfo&>& OnRewardReceived();

  static void CreateBanner(const std::string& adUnitId, BannerPosition position);
  static void SetBannerBackgroundColor(const std::string& adUnitId, Color color);
  static void ShowBanner(const std::string& adUnitId);
  static void HideBanner(const std::string& adUnitId);
  static bool IsBannerShowing(const std::string& adUnitId);

  static void LoadInterstitial(const std::string& adUnitId);
  static bool IsInterstitialReady(const std::string& adUnitId);
  static void ShowInterstitial(const std::string& adUnitId, const std::string& placement);

  static void LoadRewardedAd(const std::string& adUnitId);
  static bool IsRewardedAdReady(const std::string& adUnitId);
  static void ShowRewardedAd(const std::string& adUnitId);

  // The screen that lists the units and their state.
  static void ShowMediationDebugger();
  static bool IsMediationDebuggerShowing();

  // The screens the service puts over the game.
  static bool IsFullScreenAdShowing();
  // The full-screen advertisement has run to its end (a rewarded one has rewarded).
  static bool FullScreenAdFinished();
  // Closes the full-screen advertisement now, as its close (or skip) button does.
  static void CloseFullScreenAd();
  static void CloseMediationDebugger();
  // The button a player would tap to get back to the game, if one is up and ready.
  static Button* CloseButtonOnScreen();

  // Advances the simulated clock; the frame loop calls it (hook "ads").
  static void Tick(float realSeconds);
  // The full-screen advertisement has run out (its view's countdown, or the service's
  // own clock when nothing is drawn): a rewarded one grants its reward now.
  static void OnWatchedToEnd();
  // Back to a service that was never configured, keyed or started (tests).
  static void ResetForTests();
};

}  // namespace vz::ads
