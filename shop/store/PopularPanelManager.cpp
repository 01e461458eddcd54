/*
 * Runs one store tab and the pop-up that unlocks its model 0. advFunction opens the panel, puts a
 * copy of the picture in it and starts setImageFill, a timed sequence that either closes the
 * pop-up or brings up the claim and lose buttons. claimAdv then stores the unlock and makes model
 * 0 the current choice, while loseitButton just closes. _picture holds the copy between these
 * steps so that ClosePopUp can destroy it. Selecting a button also reruns the highlight passes of
 * the other tabs.
 */
#include "shop/store/PopularPanelManager.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/storage/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_object.h"
#include "shop/store/ModelSelector.h"
#include "shop/store/NewPanelManager.h"
#include "shop/store/StoreKeys.h"
#include "shop/store/StoreManager.h"
#include "shop/store/starPanelManager.h"

namespace {

using namespace store_keys;

void SetActive(const vz::Ref<vz::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

vz::Image* ImageOf(vz::Transform* tr) { return tr ? tr->gameObject().GetComponent<vz::Image>() : nullptr; }

// The engine clones templates, not live objects: the picture is copied image by image.
vz::GameObject& CopyImageTree(const vz::Image& source, vz::Transform& parent) {
  // Copies the image and then its children recursively, in their order; a child without an Image
  // is left out together with all below it.
  vz::RectTransform& copy = vz::CreateUIObject(source.gameObject().name(), &parent);
  const vz::RectTransform& from = source.rectTransform();
  copy.SetAnchors(from.anchorMin(), from.anchorMax());
  copy.set_pivot(from.pivot());
  copy.set_sizeDelta(from.sizeDelta());
  copy.set_anchoredPosition(from.anchoredPosition());
  auto& image = copy.gameObject().AddComponent<vz::Image>();
  image.sprite = source.sprite;
  image.color = source.color;
  image.type = source.type;
  image.fillMethod = source.fillMethod;
  image.fillAmount = source.fillAmount;
  // A disabled layer has to start disabled in the copy, because setImageFill may switch one on
  // later.
  image.set_enabled(source.enabled());
  for (vz::Transform* child : source.transform().children()) {
    if (const vz::Image* childImage = ImageOf(child)) CopyImageTree(*childImage, copy.transform());
  }
  return copy.gameObject();
}

}  // namespace

void PopularPanelManager::Start() {
  SetActive(fillImagePanel, false);
  SetActive(claimButtonAdv, false);
  SetActive(loseButton, false);
  HighlightPass();
}

void PopularPanelManager::HighlightPass() {
  store_tab::ClearFrames(popularButtons);
  if (vz::PlayerPrefs::GetInt(kCategory) == kPopularTab) {
    store_tab::SetFrame(store_tab::At(popularButtons, vz::PlayerPrefs::GetInt(kPopularModel), "popular"), true);
  }
}

void PopularPanelManager::selectCheckButton(vz::Button* button) {
  store_tab::ClearFrames(popularButtons);
  store_tab::SetFrame(button, true);
  // The preferences must already name this tab: NewPanelManager's pass would otherwise frame its
  // own stored model as well.
  if (NewPanelManager* fresh = NewPanelManager::Instance()) fresh->HighlightPass();
  if (starPanelManager* star = starPanelManager::Instance()) star->HighlightPass();
}

void PopularPanelManager::ChooseModel(int k) {
  store_tab::StoreChoice(kPopularModel, k - 1, kPopularTab);
  selectCheckButton(store_tab::At(popularButtons, k - 1, "popular"));
}

void PopularPanelManager::checkButtons() {
  for (std::size_t i = 0; i < popularButtons.size(); ++i) {
    store_tab::LockLook(popularButtons[i].get(), vz::PlayerPrefs::GetInt(PopularButton(static_cast<int>(i))) == 1);
  }
  HighlightPass();
}

void PopularPanelManager::createModel() {
  if (ModelSelector* selector = ModelSelector::Instance()) selector->creatPlayer();
}

void PopularPanelManager::advFunction() {
  SetActive(fillImagePanel, true);
  if (fillImage.empty() || !fillImage[0] || !fillImagePoint) {
    // The pop-up still runs its course, so it never stays up without its buttons.
    vz::LogError("PopularPanelManager: no picture for the claim pop-up");
    StartCoroutine(setImageFill(nullptr));
    return;
  }
  // A second opening would otherwise drop the reference to the first copy and leave it in the
  // panel.
  if (_picture) vz::Destroy(_picture.get());
  vz::GameObject& copy = CopyImageTree(*fillImage[0], *fillImagePoint);
  // Overrides the anchored position copied from the source, so the picture sits at the point; its
  // children keep their offsets.
  copy.transform().set_position(fillImagePoint->position());
  _picture = &copy;
  // Children without an Image were not copied, so child 0 is the first that has one; with none,
  // the sequence runs without a picture change.
  vz::Transform* first = copy.transform().childCount() > 0 ? copy.transform().GetChild(0) : nullptr;
  StartCoroutine(setImageFill(ImageOf(first)));
}

void PopularPanelManager::ImageFill(vz::Image* img, int /*oldRatio*/) { StartCoroutine(setImageFill(img)); }

bool PopularPanelManager::FillSucceeds() const {
  if (fillFactorImage == 0) {
    vz::LogError("PopularPanelManager: fillFactorImage is 0; the claim pop-up closes");
    return false;
  }
  // The remainder is 0 for any divisor, so a factor of 1 passes (0 == 0) and 3 does not (0 == 2).
  return 0 % fillFactorImage == fillFactorImage - 1;
}

// Counted from the start, a failed fill closes the pop-up after 3 seconds; a successful one brings
// the claim button after 3 and the lose button after 5.
vz::Routine PopularPanelManager::setImageFill(vz::Ref<vz::Image> img) {
  co_await vz::seconds(2.0f);
  if (!FillSucceeds()) {
    co_await vz::seconds(1.0f);
    ClosePopUp();
    co_return;
  }
  // Tested after the wait, since the picture may have been destroyed meanwhile. The image and its
  // parent are hidden, and the layer inside it takes their place.
  if (img) {
    img->set_enabled(false);
    if (vz::Image* parent = ImageOf(img->transform().parent())) parent->set_enabled(false);
    if (img->transform().childCount() > 0) {
      if (vz::Image* child = ImageOf(img->transform().GetChild(0))) child->set_enabled(true);
    }
  }
  if (fxParticle && fxParticlePoint) {
    vz::Instantiate(fxParticle, fxParticlePoint->position(), vz::quat::Identity(), fxParticlePoint.get());
  }
  co_await vz::seconds(1.0f);
  SetActive(claimButtonAdv, true);
  co_await vz::seconds(2.0f);
  SetActive(loseButton, true);
}

// The picture goes with the pop-up, so openings do not pile copies up.
void PopularPanelManager::ClosePopUp() {
  SetActive(fillImagePanel, false);
  if (_picture) vz::Destroy(_picture.get());
}

void PopularPanelManager::claimAdv() {
  ClosePopUp();
  vz::PlayerPrefs::SetInt(PopularButton(0), 1);
  if (StoreManager* store = StoreManager::Instance()) {
    store->StoreButton();
    store->popularButton();
  }
  vz::Button* first = store_tab::At(popularButtons, 0, "popular");
  store_tab::LockLook(first, true);
  // Written after the store calls, so this choice stands whatever they stored, and before
  // selectCheckButton, whose passes read it.
  vz::PlayerPrefs::SetInt(kPopularModel, 0);
  vz::PlayerPrefs::SetInt(kCategory, kPopularTab);
  selectCheckButton(first);
}

void PopularPanelManager::loseitButton() { ClosePopUp(); }
