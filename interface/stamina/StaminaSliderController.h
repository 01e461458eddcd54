#pragma once
// The stamina meter: what is left of the level's throws, measured against the largest
// stamina of the table so that a lower stamina level starts partly filled. It turns
// golden while the golden hammer lasts and marks the end of the throws.
#include <memory>

#include "platform/core/component.h"
#include "platform/core/object.h"

class VarovazuSettings;
namespace vz {
class GameObject;
class Image;
class Slider;
class Sprite;
}  // namespace vz

class StaminaSliderController : public vz::Component {
 public:
  VarovazuSettings* _s = nullptr;  // scene
  vz::Ref<vz::GameObject> sliderGO;
  vz::Ref<vz::Slider> slider;  // 0 to 1
  vz::Ref<vz::GameObject> noStaminaGO;
  vz::Ref<vz::Image> fillAreaImage;
  std::shared_ptr<vz::Sprite> greenImage, goldenImage;
  int _maxStaminaCount = 1;
  bool _goldemHammerAdWatchedThisTurn = false;

  void Start() override;
  void OnDisable() override;

  // Redraws the meter with `value` throws used.
  void UpdateSlider(float value);
  int CurrentMaxStaminaCount() const;
  void OpenSliderHolder();
  void CloseSliderHolder();

  // Hub handlers.
  void OnGameStart();
  void OnHammerThrowed(int value);
  void GoldenHammerAdWatched();
  void GoldenHammerTmeEnd();
  void StaminaAdWatched();
  void InfiniteStaminaTimeEnd();
  void OutOfStaminaPanelAdWatched();
  void StaminaUpWithButton();

 private:
  void SetFill(const std::shared_ptr<vz::Sprite>& sprite);
};
