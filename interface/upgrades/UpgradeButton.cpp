/*
 * Runs the purchase, advertisement and display logic for whichever track it was built with,
 * reaching that track's index, price tables, event and sound through the pointers to members in
 * track_. Start copies the stored level into the settings, draws the labels and then joins the
 * hub. Upgrade and UpgradeByAd both move the index through SetIndex and finish by raising
 * CheckAffordMoney, so each subscribed button rechecks the shared wallet.
 */
#include "interface/upgrades/UpgradeButton.h"

#include <cstdint>
#include <limits>
#include <string>

#include "gameplay/core/Globals.h"
#include "gameplay/core/SaveKeys.h"
#include "gameplay/core/ZervEvents.h"
#include "gameplay/feedback/AudioManager.h"
#include "gameplay/feedback/Brumel.h"
#include "gameplay/settings/Level1Costs.h"
#include "gameplay/settings/VarovazuSettings.h"
#include "interface/wallet/PointPopUpManager.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/math/saturating.h"
#include "platform/storage/prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

using vz::PlayerPrefs;

namespace {

// A price nobody can pay: a missing table must not make an upgrade free.
constexpr int kNoPrice = std::numeric_limits<int>::max();

// The table must not be empty, as last would be -1 and the lookup out of range; both callers test
// for that first. With four entries, index 6 reads entry 3 and index -1 reads entry 0.
int Clamped(const std::vector<int>& table, int index) {
  const int last = static_cast<int>(table.size()) - 1;
  return table[static_cast<std::size_t>(index < 0 ? 0 : (index > last ? last : index))];
}

}  // namespace

// --- start step ------------------------------------------------------------------------

void UpgradeButton::Start() {
  _levelIndex = PlayerPrefs::GetInt(save_keys::kLevelIndex);
  Globals::adWatched = false;
  if (!_s) {
    vz::LogError(gameObject().name() + ": no hammer settings (_s); the upgrade button stays idle");
    return;
  }
  _s->*track_.index = PlayerPrefs::GetInt(track_.key);
  UpdateLevelTMP();
  UpdateIncreasePercentageTMP();
  if (Index() < Bound()) {
    UpdateCostTMP();
    UpdateIncreasePercentageTMP();
  } else {
    ShowMax();
  }
  _zervEvents = vz::Ref<ZervEvents>(vz::FindObjectOfType<ZervEvents>());
  // Comes after the branch above because it reads _max first, which ShowMax may just have set.
  CheckAffordMoney();
  ZervEvents::GameSuccess.Add(this, &UpgradeButton::OnSuccess);
  ZervEvents::CheckAffordMoney.Add(this, &UpgradeButton::CheckAffordMoney);
}

// The badge holds back once per application run.
void UpgradeButton::OnApplicationQuit() { PlayerPrefs::SetInt(track_.badgeKey, 0); }

// --- reads -----------------------------------------------------------------------------

int UpgradeButton::Index() const { return _s ? _s->*track_.index : 0; }

int UpgradeButton::Bound() const {
  if (!_s || _s->levelBounds.empty()) {
    if (_s) LogOnce("VarovazuSettings: levelBounds is empty; " + gameObject().name() + " stays at its maximum");
    // A bound of 0 puts any index from 0 up at the maximum, so broken settings block upgrades
    // instead of freeing them.
    return 0;
  }
  // Levels past the table keep its last bound: with bounds {5, 8, 10}, level index 7 gives 10.
  return Clamped(_s->levelBounds, Globals::levelIndex);
}

// The table follows _levelIndex, read once in Start. Neither table stands in for the other: on the
// first level a missing _sLevel1 gives kNoPrice even when the settings hold prices.
int UpgradeButton::Price() const {
  const bool firstLevel = _levelIndex <= 0;
  const std::vector<int>* table = nullptr;
  if (firstLevel && _sLevel1) table = &(_sLevel1->*track_.level1Costs);
  if (!firstLevel && _s) table = &(_s->*track_.costs);
  const char* owner = firstLevel ? "Level1Costs" : "VarovazuSettings";
  if (!table || table->empty()) {
    LogOnce(std::string(owner) + ": " + track_.costsName + " is missing; " + gameObject().name() + " cannot be bought");
    return kNoPrice;
  }
  const int index = Index();
  if (index < 0 || index >= static_cast<int>(table->size())) {
    LogOnce(std::string(owner) + ": " + track_.costsName + " has no price for level " + std::to_string(index) +
            "; using the nearest");
  }
  return Clamped(*table, index);
}

bool UpgradeButton::CanAfford() const {
  const PointPopUpManager* wallet = PointPopUpManager::Instance();
  if (!wallet) return false;
  // Widened to 64 bits because a negative total less kNoPrice would overflow int: -5 -
  // 2,147,483,647 lies below its minimum.
  return static_cast<std::int64_t>(wallet->point) - Price() >= 0;
}

// --- the badge rule --------------------------------------------------------------------

void UpgradeButton::CheckAffordMoney() {
  // The cases are ranked: a maxed track hides everything, an affordable one needs no badge, and
  // only then do the watched advertisement and the stored badge flag count.
  if (_max) {
    ShowBadge(false);
    ShowAffordable(false);
    return;
  }
  if (CanAfford()) {
    ShowBadge(false);
    ShowAffordable(true);
    return;
  }
  if (Globals::adWatched) {
    ShowBadge(false);
  } else if (PlayerPrefs::GetInt(track_.badgeKey) != 0) {
    ShowBadge(true);
  } else {
    // The first unaffordable check of a run only arms the badge for the next one.
    ShowBadge(false);
    PlayerPrefs::SetInt(track_.badgeKey, 1);
  }
  ShowAffordable(false);
}

// --- upgrades --------------------------------------------------------------------------

void UpgradeButton::Upgrade() {
  if (!_s) return;
  const int bound = Bound();
  if (Index() >= bound) {
    ShowBadge(false);
    ShowMax();
    PlaySound(&AudioManager::NoUpgrade);
    return;
  }
  if (!CanAfford()) return;
  // Payment precedes SetIndex because Price() reads the live index: with prices {10, 20} at index
  // 0 this takes 10, while after the step it would take 20.
  UsePoint();
  SetIndex(Index() + 1);
  if (!track_.paidChangeLast) track_.changed->Raise();
  UpdateLevelTMP();
  // With a bound of 5, the purchase from 4 to 5 lands in the other branch and plays NoUpgrade
  // instead of the track's sound.
  if (Index() < bound) {
    UpdateCostTMP();
    UpdateIncreasePercentageTMP();
    PlaySound(track_.sound);
  } else {
    vz::Log(track_.limitMessage);
    ShowMax();
    PlaySound(&AudioManager::NoUpgrade);
  }
  if (track_.paidChangeLast) track_.changed->Raise();
  ZervEvents::PowerUp.Raise();
  BrumelPlugin::BrumelManager::Impact(BrumelPlugin::ImpactFeedback::Light);
  Brumel::Vibration::Vibrate(70, 70, true);
  ZervEvents::CheckAffordMoney.Raise();
}

void UpgradeButton::UpgradeByAd() {
  // Shared by all the buttons, so their next check hides the badge as well, until a button's Start
  // clears it.
  Globals::adWatched = true;
  ShowBadge(false);
  if (!_s) return;
  const int bound = Bound();
  if (Index() >= bound) {
    ShowMax();
    return;
  }
  // Two levels, but never past the bound.
  SetIndex(Index() < bound - 1 ? Index() + 2 : Index() + 1);
  // Raised before the labels for every track here; paidChangeLast concerns paid upgrades alone.
  track_.changed->Raise();
  UpdateLevelTMP();
  if (Index() < bound) {
    UpdateCostTMP();
    UpdateIncreasePercentageTMP();
  } else {
    vz::Log(track_.limitMessage);
    ShowMax();
  }
  ZervEvents::CheckAffordMoney.Raise();
}

void UpgradeButton::UsePoint() {
  PointPopUpManager* wallet = PointPopUpManager::Instance();
  if (!wallet) return;
  wallet->point = vz::SaturatingSub(wallet->point, Price());
  PlayerPrefs::SetInt(save_keys::kPoint, wallet->point);
  wallet->UpdatePointTMP(wallet->point);
}

// A won level starts the next one from nothing; the scene reloads right after.
void UpgradeButton::OnSuccess() {
  PlayerPrefs::SetInt(track_.key, 0);
  if (_s) _s->*track_.index = PlayerPrefs::GetInt(track_.key);
  UpdateCostTMP();
  UpdateIncreasePercentageTMP();
}

// Keeps the live field and the stored level equal. It dereferences _s unchecked, so callers must
// have tested it, as both upgrade paths do.
void UpgradeButton::SetIndex(int index) {
  _s->*track_.index = index;
  PlayerPrefs::SetInt(track_.key, index);
}

// --- look ------------------------------------------------------------------------------

void UpgradeButton::UpdateLevelTMP() {
  if (levelTMP) levelTMP->text = "lvl." + std::to_string(static_cast<std::int64_t>(Index()) + 1);
}

void UpgradeButton::UpdateCostTMP() {
  if (!costTMP) return;
  const int price = Price();
  costTMP->text = price == kNoPrice ? "-" : std::to_string(price) + "$";
}

// Each level is worth ten points of percentage: index 2 shows "%30->%40".
void UpgradeButton::UpdateIncreasePercentageTMP() {
  if (!increasePercentageTMP) return;
  // Wide enough for any stored level.
  const std::int64_t from = static_cast<std::int64_t>(Index()) * 10 + 10;
  increasePercentageTMP->text = "%" + std::to_string(from) + "->%" + std::to_string(from + 10);
}

void UpgradeButton::CloseIncreasePercentageTMP() {
  if (increasePercentageTMP) increasePercentageTMP->text.clear();
}

// Sets _max, which no method here clears, so later affordability checks keep the button gray
// however full the wallet is.
void UpgradeButton::ShowMax() {
  if (costTMP) costTMP->text = "MAX";
  CloseIncreasePercentageTMP();
  ShowAffordable(false);
  _max = true;
}

void UpgradeButton::ShowBadge(bool on) {
  if (adImageGO) adImageGO->SetActive(on);
}

void UpgradeButton::ShowAffordable(bool on) {
  if (grayImageGO) grayImageGO->SetActive(!on);
  if (upgradeImage) upgradeImage->set_enabled(on);
}

void UpgradeButton::LogOnce(const std::string& line) const {
  // One flag covers all messages of a button: after an empty levelBounds is reported, a missing
  // price table is not.
  if (loggedBadSettings_) return;
  loggedBadSettings_ = true;
  vz::LogError(line);
}

void UpgradeButton::PlaySound(void (AudioManager::*sound)()) const {
  if (AudioManager* audio = AudioManager::Instance()) (audio->*sound)();
}
