/*
 * Game start loads the bonus pictures, hides the widgets and then subscribes to the pop event;
 * each pop stores the new fill and starts a chain of timed steps. The fill tween ends in OnFilled,
 * where _isFull picks the branch: the continue button after a delay, or the fade-in of the bonus
 * picture followed by the claim button. Each tween and delayed call has this component as its
 * target.
 */
#include "interface/bonus/LevelProcessSliderPanelController.h"

#include <cmath>

#include "gameplay/core/ZervEvents.h"
#include "gameplay/level/Builder.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/math/color.h"
#include "platform/motion/tween/tweens.h"
#include "platform/storage/prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Zerv::UI::LevelProcessSlider {
namespace {

void SetActive(const vz::Ref<vz::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

vz::Color White(float alpha) { return vz::Color(1.0f, 1.0f, 1.0f, alpha); }

void SetSprite(const vz::Ref<vz::Image>& image, const SpriteRef& picture, const char* field) {
  if (!image) return;
  if (auto sprite = picture.get()) {
    image->sprite = std::move(sprite);
  } else {
    vz::LogError(std::string("LevelProcessSliderPanelController: bonus picture ") + field + " \"" + picture.path +
                 "\" missing; the bar keeps its own");
  }
}

}  // namespace

void LevelProcessSliderPanelController::Start() {
  ZervEvents::GameStart.Add(this, &LevelProcessSliderPanelController::OnGameStart);
}

void LevelProcessSliderPanelController::OnDisable() {
  // StartProcessSlider only ever sets this flag, so without the reset a partly filled bar shown
  // after a full one would reveal the bonus picture again.
  _isFull = false;
  SetActive(panel, false);
}

void LevelProcessSliderPanelController::OnGameStart() {
  GetInfoFromBuilder();
  for (auto* object : {&panel, &continueButtonGO, &claimButtonGO, &originalImageGO, &fullParticleGO}) {
    SetActive(*object, false);
  }
  ZervEvents::PopProgressPanel.Add(this, &LevelProcessSliderPanelController::PopProgressPanel);
}

void LevelProcessSliderPanelController::GetInfoFromBuilder() {
  _builder = vz::Ref<Builder>(vz::FindObjectOfType<Builder>());
  if (!_builder || !_builder->bonusBuildSettings) {
    vz::LogError("LevelProcessSliderPanelController: no builder with bonusBuildSettings; the bar keeps its pictures");
    return;
  }
  const BonusBuildSettings& bonus = *_builder->bonusBuildSettings;
  SetSprite(_sliderBackgroundImg, bonus.backgroundImage, "backgroundImage");
  SetSprite(_sliderFillImgGray, bonus.fillImage, "fillImage");
  SetSprite(_sliderFillImgOriginal, bonus.originalImage, "originalImage");
}

void LevelProcessSliderPanelController::PopProgressPanel() {
  SetActive(panel, true);
  SetActive(continueButtonGO, false);
  SetActive(claimButtonGO, false);
  SetActive(originalImageGO, false);
  StartProcessSlider();
}

void LevelProcessSliderPanelController::UpdateProcessSlider(float val) {
  if (levelProcessSlider) levelProcessSlider->set_value(val);
}

// A stored fill this panel cannot have written starts the bar empty rather than never
// filling it.
float LevelProcessSliderPanelController::ReadSavedFill() {
  const float saved = vz::PlayerPrefs::GetFloat(pfSavedProcessValue);
  // 1 is refused too: a completed bar is stored as 0, so a fill written here stays below 1.
  if (std::isfinite(saved) && saved >= 0.0f && saved < 1.0f) return saved;
  vz::LogError(std::string("LevelProcessSliderPanelController: stored \"") + pfSavedProcessValue + "\" " +
               std::to_string(saved) + " is not a fill from 0 up to 1; the bar starts empty");
  return 0.0f;
}

void LevelProcessSliderPanelController::StartProcessSlider() {
  _savedProcessValue = ReadSavedFill();
  UpdateProcessSlider(_savedProcessValue);
  // With the default step of 0.2, a stored 0.5 gives 0.7, which is saved as it is. A stored 0.9
  // gives 1.1: the bar is drawn to 1, the store restarts at 0 and the surplus 0.1 is dropped.
  float end = _savedProcessValue + increasePercent;
  if (end >= 1.0f) {
    _isFull = true;
    vz::PlayerPrefs::SetFloat(pfSavedProcessValue, 0.0f);
    vz::PlayerPrefs::SetInt(pfIsOnBonusLevel, 1);
    end = 1.0f;
  } else {
    vz::PlayerPrefs::SetFloat(pfSavedProcessValue, end);
  }
  // Set before the tween is made, because its getter reads this field: the bar moves on from the
  // stored fill, not from where the last showing ended.
  shownFill_ = _savedProcessValue;
  fillTween_ = vz::Tween::To([this] { return shownFill_; }, [this](float v) { ShowFill(v); }, end, kFillTime)
                   .OnComplete([this] { OnFilled(); })
                   .SetTarget(*this);
}

void LevelProcessSliderPanelController::ShowFill(float value) {
  shownFill_ = value;
  UpdateProcessSlider(value);
  if (percentTMP) percentTMP->text = PercentText(value);
}

std::string LevelProcessSliderPanelController::PercentText(float value) {
  // nearbyint keeps the default rounding mode: halves go to the even neighbour.
  return "%" + std::to_string(static_cast<int>(std::nearbyint(value * 100.0f)));
}

void LevelProcessSliderPanelController::OnFilled() {
  if (!_isFull) {
    ShowAfter(continueButtonGO, kContinueDelay);
    return;
  }
  vz::Tweens::DelayedCall(
      kRevealDelay, [this] { MakeOriginalImageAlphaOneSlowly(); }, true)
      .SetTarget(*this);
}

void LevelProcessSliderPanelController::MakeOriginalImageAlphaOneSlowly() {
  SetActive(originalImageGO, true);
  // Made transparent in the same call that switches it on, so the picture does not flash up before
  // the fade.
  if (_sliderFillImgOriginal) _sliderFillImgOriginal->color = White(0.0f);
  revealTween_ = vz::Tween::To([this] { return _originalImgTransparency; }, [this](float t) { ShowReveal(t); }, 255.0f,
                               kRevealTime)
                     .OnComplete([this] { ShowAfter(claimButtonGO, kClaimDelay); })
                     .SetTarget(*this);
}

void LevelProcessSliderPanelController::ShowReveal(float transparency) {
  _originalImgTransparency = transparency;
  // Both alphas are floored to whole steps of 1/255. At 100.4 the picture gets 100/255, while the
  // question mark and percentage get 154/255 (from 154.6); at 255 they are 1 and 0.
  const float shown = std::floor(transparency) / 255.0f;
  const float hidden = std::floor(255.0f - transparency) / 255.0f;
  if (_sliderFillImgOriginal) _sliderFillImgOriginal->color = White(shown);
  if (questionMarkImg) questionMarkImg->color = White(hidden);
  if (percentTMP) percentTMP->color = White(hidden);
  SetActive(fullParticleGO, true);
}

// The reference is copied into the callback, which outlives this call; an unset object is skipped
// when the delay ends.
void LevelProcessSliderPanelController::ShowAfter(vz::Ref<vz::GameObject> object, float realSeconds) {
  vz::Tweens::DelayedCall(
      realSeconds, [object] { SetActive(object, true); }, true)
      .SetTarget(*this);
}

}  // namespace Zerv::UI::LevelProcessSlider
