/*
 * Turns an item asset into what a slot shows and counts advertisements towards owning it.
 * GetInfoFromInserter sets the item and Initialize redraws the slot from it, so one slot can serve
 * several items in turn. The count is kept in preferences; numberOfAdsWatched is the slot's copy,
 * and Owned() judges by that copy. OnAdWatched raises both and, once the item is owned, fires the
 * kind's TriggerEvent.
 */
#include "shop/items/ShopButtonAbstract.h"

#include <string>

#include "gameplay/core/ZervEvents.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/storage/prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "shop/events/ShopButtonEvents.h"
#include "shop/items/ShopButton_Info.h"

namespace Zerv::ShopButtons {
namespace {

void SetActive(const vz::Ref<vz::GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}

}  // namespace

void ShopButtonAbstract::Awake() { StartCoroutine(LookUpEvents()); }

// One frame late: the holder of the shop events may be created in the same activation.
vz::Routine ShopButtonAbstract::LookUpEvents() {
  co_await vz::next_frame();
  _events = vz::FindObjectOfType<ShopButtonEvents>();
}

// A null item is valid and makes the slot an empty one.
void ShopButtonAbstract::GetInfoFromInserter(const ShopButton_Info* shopButtonInfo) {
  info = shopButtonInfo;
  Initialize();
}

void ShopButtonAbstract::Initialize() {
  if (!info) {
    NotingComesFromInserter();
    return;
  }
  std::shared_ptr<vz::Sprite> icon = vz::Sprite::Load(info->IconPath());
  if (img) img->sprite = icon;
  if (selectImg) selectImg->sprite = icon;
  SetActive(imgGO, true);
  SetActive(selectImgGO, false);
  SetActive(adButtonHolder, true);
  // Read before Owned(), which would otherwise judge this item by the count of the slot's previous
  // one.
  numberOfAdsWatched = vz::PlayerPrefs::GetInt(info->StoredKey());
  if (Owned()) {
    UIElementsSituationWhenOwnThisObject();
  } else {
    UIElementsSituationWhenNotOwnThisObject();
  }
  UpdateRemaininAdText();
  HighlightIfAlreadySelected();
}

void ShopButtonAbstract::NotingComesFromInserter() {
  SetActive(highlightedImgGO, false);
  SetActive(grayImgGO, true);
  SetActive(selectImgGO, false);
  SetActive(adButtonHolder, false);
}

void ShopButtonAbstract::UIElementsSituationWhenOwnThisObject() {
  SetActive(grayImgGO, false);
  SetActive(selectImgGO, true);
  SetActive(adButtonHolder, false);
}

void ShopButtonAbstract::UIElementsSituationWhenNotOwnThisObject() {
  SetActive(grayImgGO, true);
  SetActive(selectImgGO, false);
  SetActive(adButtonHolder, true);
  UpdateRemaininAdText();
}

// Reads the stored count, not the member, so a new count must be saved before this runs.
void ShopButtonAbstract::UpdateRemaininAdText() {
  if (!remainingAdTMP || !info) return;
  remainingAdTMP->text =
      std::to_string(vz::PlayerPrefs::GetInt(info->StoredKey())) + "/" + std::to_string(info->numberOfAdsForReward);
}

void ShopButtonAbstract::WatchedAdCountWhenAdWatched() {
  ++numberOfAdsWatched;
  vz::PlayerPrefs::SetInt(info->StoredKey(), numberOfAdsWatched);
  UpdateRemaininAdText();
}

// With 3 advertisements needed and 2 stored, this one saves 3, shows the owned look and fires the
// selection at once; with 1 stored it saves 2 and the label reads 2/3. The empty-slot check comes
// first because the counting dereferences the item.
void ShopButtonAbstract::OnAdWatched() {
  if (!info) {
    vz::LogError("ShopButtonAbstract: an advertisement reward reached the empty slot \"" + gameObject().name() +
                 "\"; nothing is counted");
    return;
  }
  WatchedAdCountWhenAdWatched();
  if (!Owned()) {
    UIElementsSituationWhenNotOwnThisObject();
    return;
  }
  UIElementsSituationWhenOwnThisObject();
  TriggerEvent();
}

void ShopButtonAbstract::OnSelected() { TriggerEvent(); }

void ShopButtonAbstract::AnyButtonClicked(vz::GameObject* clickedButtonGO) {
  SetHighlight(clickedButtonGO == &gameObject());
}

// Not a plain query: it also redraws the slot to match the answer.
bool ShopButtonAbstract::IsRewardEarned() {
  if (Owned()) {
    UIElementsSituationWhenOwnThisObject();
    return true;
  }
  UIElementsSituationWhenNotOwnThisObject();
  return false;
}

void ShopButtonAbstract::WhatedAdCountWhenBuyed() {
  numberOfAdsWatched = 10;
  if (info) vz::PlayerPrefs::SetInt(info->StoredKey(), numberOfAdsWatched);
}

// An empty slot owns nothing, whatever count is left from its last item; a requirement of 0 is
// owned from the start.
bool ShopButtonAbstract::Owned() const { return info && numberOfAdsWatched >= info->numberOfAdsForReward; }

void ShopButtonAbstract::SetHighlight(bool on) { SetActive(highlightedImgGO, on); }

// Null until the look-up a frame after Awake has found the holder, so callers must check the
// result.
ShopButtonEvents* ShopButtonAbstract::Events() {
  if (!_events)
    vz::LogError("ShopButtonAbstract: no ShopButtonEvents in the scene for \"" + gameObject().name() + "\"");
  return _events.get();
}

void ShopButtonAbstract::RaisePowerUp() {
  if (ZervEvents* hub = vz::FindObjectOfType<ZervEvents>()) {
    hub->PowerUpEvent();
  } else {
    vz::LogError("ShopButtonAbstract: no ZervEvents in the scene; the power-up of \"" + gameObject().name() +
                 "\" is not raised");
  }
}

}  // namespace Zerv::ShopButtons
