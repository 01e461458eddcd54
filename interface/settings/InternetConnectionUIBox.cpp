#include "interface/settings/InternetConnectionUIBox.h"

#include "platform/core/game_object.h"
#include "platform/motion/tween/shortcuts.h"
#include "platform/ui/rect_transform.h"

void InternetConnectionUIBox::Start() {
  _rectTransform = GetComponent<vz::RectTransform>();
  transform().set_localScale({0, 0, 0});
}

void InternetConnectionUIBox::Show() { ScaleTo(1.0f, vz::Ease::InOutElastic); }

void InternetConnectionUIBox::Close() { ScaleTo(0.0f, vz::Ease::OutQuad); }

// The checker asks twice a second; the newer pop replaces the older so that the two
// never pull the scale both ways.
void InternetConnectionUIBox::ScaleTo(float scale, vz::Ease ease) {
  tween_.Kill();
  tween_ = vz::DOScale(transform(), scale, kPopTime).SetEase(ease).SetUpdate(true);
}
