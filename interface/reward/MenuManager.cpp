/*
 * Runs the reward screen as a set of routines started together in Start: the needle swing, the
 * leaderboard's climb and two delayed button reveals. Each frame the swing turns its angle into a
 * zone and then into ADVFactor, which the multiplied payout later reads, so the swing has to be
 * stopped before that payout. The payout adds to the stored total, scales the shared brick count
 * and asks GameManager to lead on. Both ways out launch coins, each flown and destroyed by a
 * routine of its own.
 */
#include "interface/reward/MenuManager.h"

#include <cmath>

#include "gameplay/core/Globals.h"
#include "gameplay/flow/GameManager.h"
#include "interface/leaderboard/DashBoard.h"
#include "interface/wallet/PointPopUpManager.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/motion/tween/tween.h"
#include "platform/storage/prefs.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_object.h"

namespace {

constexpr float kCollectPanelDelay = 1.5f;
// Counted from Start like the collect panel's delay, so this button appears two seconds after that
// panel.
constexpr float kNoThanksDelay = 3.5f;
// A full swing there and back takes 2π / 4, about 1.57 s.
constexpr float kNeedleSpeed = 4.0f;   // radians of the swing's sine per second
constexpr float kTotalCountUp = 1.5f;  // seconds
constexpr float kCoinSpeed = 3000.0f;  // canvas units a second
constexpr float kCoinArrival = 10.0f;  // a coin this close to the wallet has arrived
constexpr int kPlainCoins = 10;
constexpr int kMultipliedExtraCoins = 15;

void SetActive(const vz::Ref<vz::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void MenuManager::Start() {
  if (noTnxButton) noTnxButton->gameObject().SetActive(false);
  LabelZones();
  if (pointText) pointText->text = std::to_string(Globals::activatedBrickCount);
  StartCoroutine(needleRotation());
  UpdateTotalPointTMP();
  StartCoroutine(DelayOneFrame());
  Invoke(&MenuManager::OpenButtonCollectPanel, kCollectPanelDelay);
  Invoke(&MenuManager::OpenNoThxButton, kNoThanksDelay);
}

// A wrong count is only logged. The loop stops at the shorter list, so three factors with five
// labels fill the first three labels.
void MenuManager::LabelZones() {
  if (ADVmultiple.size() != kZoneCount) {
    vz::LogError("MenuManager: ADVmultiple holds " + std::to_string(ADVmultiple.size()) +
                 " factors, not 5; a zone without one pays x1");
  }
  if (ADVmultipleText.size() < ADVmultiple.size()) {
    vz::LogError("MenuManager: ADVmultipleText has fewer labels than ADVmultiple has factors");
  }
  for (std::size_t i = 0; i < ADVmultiple.size() && i < ADVmultipleText.size(); ++i) {
    if (ADVmultipleText[i]) ADVmultipleText[i]->text = "x" + std::to_string(ADVmultiple[i]);
  }
}

void MenuManager::OpenButtonCollectPanel() { SetActive(buttonCollectPanel, true); }

void MenuManager::OpenNoThxButton() {
  if (noTnxButton) noTnxButton->gameObject().SetActive(true);
}

// With turnAngle at 20 the inner zones are 8 degrees wide and the outer ones run from 12 to 20 on
// each side. Exactly 12 gives zone 1 and exactly -4 gives zone 3.
int MenuManager::ZoneOf(float angle) {
  if (angle > 12.0f) return 0;
  if (angle > 4.0f) return 1;
  if (angle > -4.0f) return 2;
  if (angle > -12.0f) return 3;
  return 4;
}

int MenuManager::FactorOf(int zone) const {
  const auto i = static_cast<std::size_t>(zone);
  // Falling back to 1 makes the payout add (1 - 1) times the bricks, that is nothing.
  return i < ADVmultiple.size() ? ADVmultiple[i] : 1;
}

vz::Routine MenuManager::needleRotation() {
  float c = 0.0f;
  // Once the flag drops, the loop ends at its next test and ADVFactor keeps the value of the last
  // frame drawn.
  while (needleRotActive) {
    c += vz::Time::deltaTime() * kNeedleSpeed;
    const float angle = turnAngle * std::sin(c);
    if (needle) needle->transform().set_rotation(vz::quat::Euler(0.0f, 0.0f, angle));
    ADVFactor = FactorOf(ZoneOf(angle));
    if (pointADVtext) pointADVtext->text = std::to_string(ADVFactor * Globals::activatedBrickCount);
    co_await vz::next_frame();
  }
}

vz::Routine MenuManager::DelayOneFrame() {
  co_await vz::next_frame();
  if (leaderboard) {
    leaderboard->UpdateLeaderboard();
  } else {
    vz::LogError("MenuManager: no leaderboard to climb");
  }
}

void MenuManager::AdvertiesmentNextButton() {
  if (vz::Button* button = ADVButton ? ADVButton->gameObject().GetComponent<vz::Button>() : nullptr) {
    button->set_interactable(false);
  }
  needleRotActive = false;
}

void MenuManager::AdvNextButtonWithMultiply() {
  StartCoroutine(scoreMoveCalling());
  const int first = vz::PlayerPrefs::GetInt(pfTotalPoint);
  // The wallet already holds the points once, hence the factor less one: 100 stored, 40 bricks and
  // factor 3 give 100 + 2 * 40 = 180. This must come before the brick count is multiplied below,
  // or the factor would count twice.
  const int total = first + (ADVFactor - 1) * Globals::activatedBrickCount;
  // The count-up reads its start from here. The full total is stored at once, without waiting for
  // the animation.
  shownTotal_ = first;
  vz::Tween::To([this] { return shownTotal_; }, [this](int v) { ShowTotal(v); }, total, kTotalCountUp).SetTarget(*this);
  vz::PlayerPrefs::SetInt(pfTotalPoint, total);
  if (PointPopUpManager* wallet = PointPopUpManager::Instance()) wallet->UpdatePointTMP(total);
  Globals::activatedBrickCount *= ADVFactor;
  StartCoroutine(moneyMoveCalling());
  if (GameManager* gm = GameManager::Instance()) {
    gm->RestartWithDelay();
  } else {
    vz::LogError("MenuManager: no GameManager to lead on to the map");
  }
}

void MenuManager::NextButton() {
  StartCoroutine(moneyMoveCalling());
  if (PointPopUpManager* wallet = PointPopUpManager::Instance()) {
    wallet->UpdatePointTMP(vz::PlayerPrefs::GetInt(pfTotalPoint));
  }
}

void MenuManager::UpdateTotalPointTMP() { ShowTotal(vz::PlayerPrefs::GetInt(pfTotalPoint)); }

void MenuManager::ShowTotal(int total) {
  shownTotal_ = total;
  if (totalPointTMP) totalPointTMP->text = std::to_string(total);
}

vz::Routine MenuManager::moneyMoveCalling() {
  co_await FlyCoins(kPlainCoins);
  co_await vz::seconds(1.0f);
}

vz::Routine MenuManager::scoreMoveCalling() { co_await FlyCoins(kMultipliedExtraCoins); }

// Launches one coin per frame and returns once the last has started, not when it lands.
vz::Routine MenuManager::FlyCoins(int count) {
  for (int i = 0; i < count; ++i) {
    StartCoroutine(moneyMoveTarget(coinIconFirstPoint, coinIconTargetPoint));
    if (i + 1 < count) co_await vz::next_frame();
  }
}

vz::Routine MenuManager::moneyMoveTarget(vz::Ref<vz::RectTransform> first, vz::Ref<vz::RectTransform> last) {
  if (!first || !last) {
    vz::LogError("MenuManager: a coin needs coinIconFirstPoint and coinIconTargetPoint");
    co_return;
  }
  vz::Ref<vz::RectTransform> coin(&CopyIcon(*first));
  // Both ends are tested again after every frame's wait, and the target's position is read afresh,
  // so a coin follows a wallet icon that moves.
  while (coin && last) {
    vz::Transform& tr = coin->transform();
    const vz::Vector3 target = last->transform().position();
    if (vz::vec3::Distance(tr.position(), target) <= kCoinArrival) break;
    // At 60 frames a second a step is 50 units, more than the arrival distance, but MoveTowards
    // stops at the target instead of overshooting it.
    tr.set_position(vz::vec3::MoveTowards(tr.position(), target, kCoinSpeed * vz::Time::deltaTime()));
    co_await vz::next_frame();
  }
  if (coin) vz::Destroy(&coin->gameObject());
}

// The platform has no object copy: the coin is rebuilt from the icon's rectangle and
// picture, where the icon stands, upright.
vz::RectTransform& MenuManager::CopyIcon(vz::RectTransform& icon) {
  vz::RectTransform& copy = vz::CreateUIObject(icon.gameObject().name(), icon.transform().parent());
  copy.SetAnchors(icon.anchorMin(), icon.anchorMax());
  copy.set_pivot(icon.pivot());
  copy.set_sizeDelta(icon.sizeDelta());
  copy.set_localScale(icon.localScale());
  copy.transform().set_position(icon.transform().position());
  copy.transform().set_rotation(vz::quat::Identity());
  if (const vz::Image* picture = icon.gameObject().GetComponent<vz::Image>()) {
    vz::Image& image = copy.gameObject().AddComponent<vz::Image>();
    image.sprite = picture->sprite;
    image.color = picture->color;
    image.preserveAspect = picture->preserveAspect;
    // Keeps a flying coin from catching presses meant for the buttons beneath it.
    image.raycastTarget = false;
  }
  return copy;
}
