/*
 * Sets up advertising in two stages, one per scene. The start-up stage configures the ad service
 * and creates the manager with its key and impression events; the game stage binds the gathered
 * rewarded placements, then adds the banner and the interstitial with its countdown card. Ad units
 * are assets loaded by path, and that path is what ties the two stages to the same rewarded unit.
 */
#include "scenes/parts/ads.h"

#include "platform/ads/ad_service.h"
#include "platform/core/game_object.h"
#include "platform/storage/resources.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_object.h"
#include "platform/window/window.h"
#include "scenes/parts/ui_kit.h"
#include "services/ads/BannerGameObject.h"
#include "services/ads/CountdownToAd.h"
#include "services/ads/InterstitialGameObject.h"
#include "services/ads/LoadAdUnit.h"
#include "services/ads/ObrixAds.h"
#include "services/ads/RewardedGameObject.h"
#include "services/ads/SdkKey.h"

namespace scenes {
namespace {

using Obrix::Ads::AdImpressionEvent;
using vz::Color;

constexpr const char* kRewardedUnit = "Ads/RewardedAdUnit";
constexpr int kCountdownSeconds = 3;

// Wraps a plain function as a call list owned by the given object. An empty function gives an
// empty list, so a placement may leave out a callback.
Obrix::Ads::Calls CallsOf(vz::Object& owner, const std::function<void()>& call) {
  Obrix::Ads::Calls calls;
  // Shared by the whole program and raised before use, so keys run 1, 2, 3 and so on. The reward
  // and failure callbacks of one placement have the same owner but still get different keys.
  static unsigned long long next = 0;
  if (call) calls.Add(&owner, vz::OperationKey::Of(++next), call);
  return calls;
}

void Banner() {
  auto& banner = vz::CreateGameObject("BannerGameObject").AddComponent<Obrix::Ads::BannerGameObject>();
  banner.adUnit = Obrix::Ads::LoadAdUnit<Obrix::Ads::BannerAdUnit>("BannerAdUnit");
}

// "Ad in 3": a small card under the level title, inactive until the time trigger fires.
vz::GameObject& Countdown(Obrix::Ads::InterstitialAdUnit* unit) {
  vz::Canvas& canvas = vz::CreateCanvas("Ad Countdown Canvas");
  canvas.sortingOrder = 50;
  vz::RectTransform& root = *canvas.gameObject().GetComponent<vz::RectTransform>();
  // Opaque: whatever it pops up over, its text stands alone.
  vz::Image& card =
      ui::RoundedPanel("Ad Countdown", root, {ui::kTop, {0, -430}, {520, 200}}, Color::FromBytes(28, 34, 64), 40);
  vz::RectTransform& r = card.rectTransform();
  card.raycastTarget = false;
  ui::Label("Caption", r, {ui::kTop, {-70, -20}, {360, 80}}, "Ad break in", 48, Color::White());
  ui::Bar("Countdown Bar", r, {ui::kBottom, {0, 30}, {440, 26}}, Color(1, 1, 1, 0.2f), Color::FromBytes(255, 200, 60));
  // The starting text matches kCountdownSeconds; change the two together.
  ui::Label("Counter", r, {ui::kTop, {170, -14}, {120, 100}}, "3", 80, Color::FromBytes(255, 200, 60));
  auto& countdown = card.gameObject().AddComponent<Obrix::Ads::CountdownToAd>();
  countdown.time = kCountdownSeconds;
  countdown.adUnit = unit;
  card.gameObject().SetActive(false);
  return card.gameObject();
}

// The unit is loaded once and given to both the countdown and the binder, so the card counts down
// to the same ad that the binder handles.
void Interstitial() {
  auto* unit = Obrix::Ads::LoadAdUnit<Obrix::Ads::InterstitialAdUnit>("InterstitialAdUnit");
  vz::GameObject& timer = Countdown(unit);
  auto& binder = vz::CreateGameObject("InterstitialGameObject").AddComponent<Obrix::Ads::InterstitialGameObject>();
  binder.adUnit = unit;
  binder.timer = &timer;
}

// Goes through the list once, so an entry added after this call is never bound. The binder owns
// the callbacks of its placements.
void Rewarded(const RewardedPlacements& entries) {
  auto& binder = vz::CreateGameObject("RewardedGameObject").AddComponent<Obrix::Ads::RewardedGameObject>();
  binder.adUnit = Obrix::Ads::LoadAdUnit<Obrix::Ads::RewardedAdUnit>(kRewardedUnit);
  for (const RewardedPlacementEntry& entry : entries) {
    binder.placements.push_back(
        {entry.name, entry.button, CallsOf(binder, entry.onReward), CallsOf(binder, entry.onFailed)});
  }
}

}  // namespace

// The service is configured before the manager component exists, so the manager never meets an
// unconfigured service.
void BuildAdvertisingManager() {
  const vz::ads::AdServiceOptions options = vz::ads::AdServiceOptions::FromAsset();
  // Nobody watches a headless run: its advertisements load and run out at once.
  vz::ads::AdService::Configure(vz::Window::isOpen() ? options : options.Headless());
  auto& ads = vz::CreateGameObject("ObrixAds").AddComponent<Obrix::Ads::ObrixAds>();
  ads.SDK_KEY = Obrix::Ads::SdkKey::Read();
  ads.bannerAdImpressionEvent = vz::Resources::Load<AdImpressionEvent>("Analytics/BannerAdImpressionEvent");
  ads.interstitialAdImpressionEvent = vz::Resources::Load<AdImpressionEvent>("Analytics/InterstitialAdImpressionEvent");
  ads.rewardedAdImpressionEvent = vz::Resources::Load<AdImpressionEvent>("Analytics/RewardedAdImpressionEvent");
  // The result is not needed here: the load enables the unit ahead of the service's start.
  // Rewarded loads the same path again in the game scene.
  Obrix::Ads::LoadAdUnit<Obrix::Ads::RewardedAdUnit>(kRewardedUnit);
}

void BuildRewardedAds(const RewardedPlacements& placements) {
  Rewarded(placements);
  Banner();
  Interstitial();
}

}  // namespace scenes
