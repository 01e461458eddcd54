/*
 * Pages a list of item infos through a fixed set of button slots. Enabling it shows page 1 a frame
 * later; the arrow handlers then step the page number and refill the slots. The arrows'
 * interactable state is what keeps the page within the list.
 */
#include "shop/items/InfoInserter.h"

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "shop/items/ShopButtonAbstract.h"

namespace Zerv::ShopButtons {

void InfoInserter::Start() {
  if (leftArrow) leftArrow->onClick.Add(this, &InfoInserter::OnLeftButtonClicked);
  if (rightArrow) rightArrow->onClick.Add(this, &InfoInserter::OnRightButtonClicked);
  // Do uses these counts as index bounds, so neither list may shrink after this point.
  _buttonInfosCount = static_cast<int>(buttonInfos.size());
  _maxButtonOnScreenCount = static_cast<int>(shopButtons.size());
}

void InfoInserter::OnEnable() { StartCoroutine(ShowFirstPage()); }

// One frame late, so the slots have looked up the shop events and started.
vz::Routine InfoInserter::ShowFirstPage() {
  co_await vz::next_frame();
  _iDontKnow = 1;
  Do(0, _maxButtonOnScreenCount);
  SetInteractable(leftArrow, false);
  if (_buttonInfosCount > _maxButtonOnScreenCount) SetInteractable(rightArrow, true);
}

void InfoInserter::Do(int startIndex, int maxIndex) {
  // With no slots there is nothing to page into.
  if (_maxButtonOnScreenCount <= 0) return;
  for (int i = startIndex; i < maxIndex; ++i) {
    ShopButtonAbstract* slot = shopButtons[static_cast<std::size_t>(i % _maxButtonOnScreenCount)].get();
    if (!slot) continue;
    if (i < _buttonInfosCount) {
      slot->gameObject().SetActive(true);
      slot->GetInfoFromInserter(buttonInfos[static_cast<std::size_t>(i)]);
    } else {
      slot->NotingComesFromInserter();
    }
  }
}

// Pages count from 1 and the end index is exclusive: with 6 slots, page 2 covers items 6 to 11,
// and the modulo in Do puts item 8 in slot 2.
void InfoInserter::ShowPage() { Do(_maxButtonOnScreenCount * (_iDontKnow - 1), _maxButtonOnScreenCount * _iDontKnow); }

// Relies on the arrow being off on page 1.
void InfoInserter::OnLeftButtonClicked() {
  --_iDontKnow;
  ShowPage();
  if (_iDontKnow == 1) SetInteractable(leftArrow, false);
  SetInteractable(rightArrow, true);
}

void InfoInserter::OnRightButtonClicked() {
  ++_iDontKnow;
  ShowPage();
  SetInteractable(leftArrow, true);
  // With 6 slots and 12 items the arrow goes off on page 2, as 12 > 12 is false.
  SetInteractable(rightArrow, _buttonInfosCount > _maxButtonOnScreenCount * _iDontKnow);
}

void InfoInserter::SetInteractable(vz::Ref<vz::Button>& arrow, bool on) {
  if (arrow) arrow->set_interactable(on);
}

}  // namespace Zerv::ShopButtons
