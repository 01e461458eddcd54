/*
 * Builds the full-screen advertisement and runs its countdown. OpenFullScreenAdView fills in the
 * component's references and leaves the close button hidden; Update then counts the frames' time,
 * and at the end swaps the buttons and reports to AdService. Both buttons go back through
 * AdService rather than destroying the view themselves, so the service stays in charge of closing.
 */
#include "platform/ads/full_screen_ad_view.h"

#include <algorithm>
#include <cmath>

#include "platform/ads/ad_service.h"
#include "platform/ads/view_kit.h"
#include "platform/core/game_object.h"
#include "platform/time/time.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_object.h"

namespace vz::ads {
namespace {

using view::Place;

// Higher than the banner's 900, so the banner is covered, and lower than the debugger's 1100.
constexpr int kOverlayOrder = 1000;

std::string SecondsLeft(AdFormat format, float left) {
  // Rounding up keeps a positive number on show while any time remains: 4.2 seconds left reads 5,
  // and 0.1 reads 1.
  const int whole = static_cast<int>(std::ceil(std::max(0.0f, left)));
  return (format == AdFormat::Rewarded ? "Reward in " : "Close in ") + std::to_string(whole);
}

// The slider serves purely as a display: Update sets its value, and it is not interactable, so a
// player cannot drag the bar.
Slider& ProgressBar(RectTransform& parent) {
  Image& back = view::Panel("Progress", parent, {{0.5f, 0.5f}, {0, -330}, {700, 28}}, Color(0, 0, 0, 0.25f));
  Slider& slider = back.gameObject().AddComponent<Slider>();
  RectTransform& fill = CreateUIObject("Fill", back.rectTransform());
  fill.Stretch();
  fill.gameObject().AddComponent<Image>().color = view::kGold;
  slider.fillRect = &fill;
  slider.set_interactable(false);
  slider.set_value(0);
  return slider;
}

// A made-up advertisement for a made-up game: bold colours and a call to action.
void Creative(RectTransform& card, const AdInfo& ad) {
  view::Panel("Picture", card, {{0.5f, 0.5f}, {0, 150}, {760, 520}}, Color::FromBytes(96, 170, 255));
  view::Panel("Icon", card, {{0.5f, 0.5f}, {290, 340}, {120, 120}}, Color::White()).sprite = view::AdvertisedGameIcon();
  view::Panel("Hill", card, {{0.5f, 0.5f}, {0, -40}, {760, 140}}, view::kGreen);
  view::Label("Headline", card, {{0.5f, 0.5f}, {0, 180}, {740, 120}}, "BLOCK TOWER RUSH", 64, Color::White());
  view::Label("Line", card, {{0.5f, 0.5f}, {0, -180}, {800, 70}}, "Stack, balance, win. Free to play!", 40, view::kInk);
  view::Label("Network", card, {{0.5f, 0.5f}, {0, -260}, {760, 50}}, "Ad by " + ad.networkName, 30, view::kGrey);
}

}  // namespace

void FullScreenAdView::Update() {
  // The view stays up after the countdown until it is closed; this latch keeps later frames from
  // reporting the end, and so the reward, a second time.
  if (finished_) return;
  elapsed_ += Time::unscaledDeltaTime();
  if (countdown) countdown->text = SecondsLeft(format, seconds - elapsed_);
  // A length of zero would divide by zero, so it counts as full at once. The last frame usually
  // overshoots, as 5.02 of 5 seconds, hence the cap at 1.
  if (progress) progress->set_value(seconds > 0 ? std::min(1.0f, elapsed_ / seconds) : 1.0f);
  if (elapsed_ < seconds) return;
  finished_ = true;
  if (countdown) countdown->text = format == AdFormat::Rewarded ? "Reward earned!" : "Thanks for watching";
  if (skip) skip->gameObject().SetActive(false);
  if (close) close->gameObject().SetActive(true);
  // Comes last, so that the service finds the view in its final state, with the close button
  // already active, if it acts on the report at once.
  AdService::OnWatchedToEnd();
}

GameObject& OpenFullScreenAdView(AdFormat format, const AdInfo& ad, float seconds) {
  Canvas& canvas = view::OverlayCanvas("Advertisement", kOverlayOrder);
  RectTransform& root = canvas.rectTransform();
  view::Shade("Shade", root, Color(0.03f, 0.04f, 0.10f, 0.94f));
  Image& card = view::Panel("Card", root, {{0.5f, 0.5f}, {0, 60}, {880, 1100}}, view::kPaper);
  view::Label("Tag", card.rectTransform(), {{0.5f, 0.5f}, {0, 500}, {800, 60}}, "ADVERTISEMENT", 36, view::kGrey);
  Creative(card.rectTransform(), ad);

  FullScreenAdView& v = canvas.gameObject().AddComponent<FullScreenAdView>();
  v.format = format;
  v.seconds = seconds;
  v.countdown = &view::Label("Countdown", card.rectTransform(), {{0.5f, 0.5f}, {0, -400}, {800, 80}},
                             SecondsLeft(format, seconds), 52, view::kInk);
  v.progress = &ProgressBar(card.rectTransform());
  v.close = &view::TextButton("Close", root, {{0.5f, 0.5f}, {0, -640}, {480, 140}}, view::kGreen, "CLOSE", 60);
  v.close->AddListener(&canvas, [] { AdService::CloseFullScreenAd(); });
  v.close->gameObject().SetActive(false);
  // An interstitial leaves `skip` null, which Update checks for. Skipping takes the same path as
  // closing; no reward follows because OnWatchedToEnd has not been called by then.
  if (format == AdFormat::Rewarded) {
    v.skip = &view::TextButton("Skip", root, {{1.0f, 1.0f}, {-40, -60}, {220, 90}}, Color(1, 1, 1, 0.2f), "skip", 40);
    v.skip->AddListener(&canvas, [] { AdService::CloseFullScreenAd(); });
  }
  return canvas.gameObject();
}

// Also null when the object carries no FullScreenAdView. Asking for activeInHierarchy rather than
// the button's own flag rules out a button whose parent is hidden.
Button* FullScreenAdCloseButton(GameObject& view) {
  FullScreenAdView* v = view.GetComponent<FullScreenAdView>();
  if (!v || !v->close || !v->close->gameObject().activeInHierarchy()) return nullptr;
  return v->close.get();
}

}  // namespace vz::ads
