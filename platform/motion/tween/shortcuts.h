#pragma once
// Ready-made tweens of a transform's pose and of anything with a colour or an alpha.
// Each targets what it moves, so destroying that object ends the tween silently.
#include <type_traits>

#include "platform/core/transform.h"
#include "platform/math/color.h"
#include "platform/motion/tween/tween.h"

namespace vz {

Tween DOMove(Transform& t, const Vector3& end, float duration);
Tween DOMoveX(Transform& t, float end, float duration);
Tween DOMoveY(Transform& t, float end, float duration);
Tween DOMoveZ(Transform& t, float end, float duration);
Tween DOLocalMove(Transform& t, const Vector3& end, float duration);
Tween DOLocalMoveX(Transform& t, float end, float duration);
Tween DOLocalMoveY(Transform& t, float end, float duration);
Tween DOLocalMoveZ(Transform& t, float end, float duration);
Tween DOScale(Transform& t, const Vector3& end, float duration);
Tween DOScale(Transform& t, float uniformEnd, float duration);
Tween DORotate(Transform& t, const Quaternion& end, float duration);
Tween DORotate(Transform& t, const Vector3& endEuler, float duration);
Tween DOLocalRotate(Transform& t, const Quaternion& end, float duration);
Tween DOLocalRotate(Transform& t, const Vector3& endEuler, float duration);

// Anything with `color()` and `set_color(Color)`: a material, an image, a label.
template <class T>
concept HasColor = requires(T& t, Color c) {
  { t.color() } -> std::convertible_to<Color>;
  t.set_color(c);
};
// Anything with `alpha()` and `set_alpha(float)`: a canvas group, a fader.
template <class T>
concept HasAlpha = requires(T& t, float a) {
  { t.alpha() } -> std::convertible_to<float>;
  t.set_alpha(a);
};

namespace detail {
template <class T>
Tween Targeted(Tween tween, T& target) {
  if constexpr (std::is_base_of_v<Object, T>) tween.SetTarget(target);
  return tween;
}
}  // namespace detail

template <HasColor T>
Tween DOColor(T& target, const Color& end, float duration) {
  T* p = &target;
  return detail::Targeted(
      Tween::To([p] { return Color(p->color()); }, [p](const Color& c) { p->set_color(c); }, end, duration), target);
}

// Only the alpha moves; the colour channels stay as they are at each step.
template <HasColor T>
Tween DOFade(T& target, float endAlpha, float duration) {
  T* p = &target;
  return detail::Targeted(Tween::To([p] { return Color(p->color()).a; },
                                    [p](float a) {
                                      Color c = p->color();
                                      c.a = a;
                                      p->set_color(c);
                                    },
                                    endAlpha, duration),
                          target);
}

template <HasAlpha T>
requires(!HasColor<T>) Tween DOFade(T& target, float endAlpha, float duration) {
  T* p = &target;
  return detail::Targeted(
      Tween::To([p] { return static_cast<float>(p->alpha()); }, [p](float a) { p->set_alpha(a); }, endAlpha, duration),
      target);
}

}  // namespace vz
