#pragma once
// The notice box of the connectivity checker: it pops in and out by its scale, in real
// time, so it moves while the game is paused.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/motion/tween/tween.h"

namespace vz {
class RectTransform;
}

class InternetConnectionUIBox : public vz::Component {
 public:
  static constexpr float kPopTime = 0.25f;

  vz::Ref<vz::RectTransform> _rectTransform;

  void Start() override;

  void Show();
  void Close();

 private:
  void ScaleTo(float scale, vz::Ease ease);
  vz::Tween tween_;
};
