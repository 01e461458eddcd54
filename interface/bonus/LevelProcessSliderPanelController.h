#pragma once
// The bonus-level progress panel: after every won normal level a bar drawn with the
// coming bonus level's pictures fills by `increasePercent`; when it becomes full the next
// level is a bonus level and the bonus picture is revealed. The fill is stored when the
// panel opens, before it animates, so a reload during the animation loses nothing.
#include <string>

#include "gameplay/core/SaveKeys.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/motion/tween/tween.h"

class Builder;
namespace vz {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace vz

namespace Zerv::UI::LevelProcessSlider {

class LevelProcessSliderPanelController : public vz::Component {
 public:
  static constexpr const char* pfSavedProcessValue = "savedProcessValue";
  static constexpr const char* pfIsOnBonusLevel = save_keys::kIsOnBonusLevel;
  static constexpr float kFillTime = 1.5f;
  static constexpr float kContinueDelay = 1.0f;  // real seconds
  static constexpr float kRevealDelay = 0.5f;    // real seconds
  static constexpr float kRevealTime = 1.0f;
  static constexpr float kClaimDelay = 1.0f;  // real seconds

  vz::Ref<Builder> _builder;  // found at GameStart
  vz::Ref<vz::GameObject> panel;
  vz::Ref<vz::Slider> levelProcessSlider;
  vz::Ref<vz::Image> _sliderBackgroundImg;
  vz::Ref<vz::Image> _sliderFillImgGray;
  vz::Ref<vz::Image> _sliderFillImgOriginal;
  vz::Ref<vz::Image> questionMarkImg;
  vz::Ref<vz::GameObject> originalImageGO;
  vz::Ref<vz::GameObject> continueButtonGO;
  vz::Ref<vz::GameObject> claimButtonGO;
  float _originalImgTransparency = 0.0f;  // 0..255
  float increasePercent = 0.2f;
  vz::Ref<vz::Text> percentTMP;
  float _savedProcessValue = 0.0f;
  bool _isFull = false;
  vz::Ref<vz::GameObject> fullParticleGO;

  void Start() override;
  void OnDisable() override;

  // Hub handlers.
  void OnGameStart();
  void PopProgressPanel();

  void UpdateProcessSlider(float val);
  void StartProcessSlider();
  void OnFilled();
  void MakeOriginalImageAlphaOneSlowly();

  // What the percentage reads for a fill of `value` (0..1): "%" and the whole percent,
  // halves to even.
  static std::string PercentText(float value);

 private:
  void GetInfoFromBuilder();
  float ReadSavedFill();
  void ShowFill(float value);
  void ShowReveal(float transparency);
  void ShowAfter(vz::Ref<vz::GameObject> object, float realSeconds);

  float shownFill_ = 0.0f;  // what the fill tween moves
  vz::Tween fillTween_;
  vz::Tween revealTween_;
};

}  // namespace Zerv::UI::LevelProcessSlider
