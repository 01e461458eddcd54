/*
 * Runs a countdown that ends in an interstitial request. Awake finds the widgets, and each
 * activation starts two routines side by side: one steps the number and makes the request, the
 * other moves the slider. Hiding the object stops both.
 */
#include "services/ads/CountdownToAd.h"

#include "platform/ads/ad_service.h"
#include "platform/core/game_object.h"
#include "platform/time/time.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Obrix::Ads {
namespace {

// Kept out of line: g++ 12 warns falsely on string assignment inside coroutines.
[[gnu::noinline]] void ShowCount(vz::Text* label, int count) {
  if (label) label->text = std::to_string(count);
}

}  // namespace

void CountdownToAd::Awake() {
  for (vz::Slider* found : gameObject().GetComponentsInChildren<vz::Slider>()) {
    slider = found;
    vz::ads::AdService::ShowMediationDebugger();
  }
  std::vector<vz::Text*> labels = gameObject().GetComponentsInChildren<vz::Text>();
  // The last text found wins over a preset label, which stays only when there is none.
  if (!labels.empty()) counterText = labels.back();
}

void CountdownToAd::OnEnable() {
  StartCoroutine(DigitalCounter());
  StartCoroutine(FloatingCounter());
}

void CountdownToAd::OnDisable() { StopAllCoroutines(); }

void CountdownToAd::SelfActive(bool active) { gameObject().SetActive(active); }

// With time = 3 it shows 3, 2 and 1 for a second each, then 0 for 0.1 s, and asks at about 3.1 s.
// Hiding comes last because OnDisable stops this routine too.
vz::Routine CountdownToAd::DigitalCounter() {
  for (int c = time; c > 0; --c) {
    ShowCount(counterText, c);
    co_await vz::seconds(1.0f);
  }
  ShowCount(counterText, 0);
  co_await vz::seconds(0.1f);
  if (adUnit) adUnit->Show("TIME_TRIGGER");
  gameObject().SetActive(false);
}

vz::Routine CountdownToAd::FloatingCounter() {
  // A time of 0 or less skips the loop, so the division never sees zero.
  for (float e = 0; e < static_cast<float>(time);) {
    e += vz::Time::deltaTime();
    if (slider) slider->set_value(e / static_cast<float>(time));
    co_await vz::next_frame();
  }
}

}  // namespace Obrix::Ads
