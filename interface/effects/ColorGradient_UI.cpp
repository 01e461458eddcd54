/*
 * Animates four corner floats and copies them in Update to the label as the alphas of a white
 * gradient. OnEnable zeroes the corners, then starts the reveal tweens and the Close coroutine,
 * which later fades the corners and deactivates the object.
 */
#include "interface/effects/ColorGradient_UI.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/motion/tween/tween.h"

void ColorGradient_UI::OnEnable() {
  if (thisTMP) textGradient = thisTMP->colorGradient;
  a = b = c = d = 0.0f;
  // Zero-length tweens: the lower corners reach 1 at the tweens' next update.
  TweenCorner(a, 1.0f, 0.0f);
  TweenCorner(b, 1.0f, 0.0f);
  TweenCorner(c, 1.0f, kRevealTime);
  TweenCorner(d, 1.0f, kRevealTime);
  StartCoroutine(Close());
}

vz::Routine ColorGradient_UI::Close() {
  co_await vz::seconds(kHoldTime);
  for (float* corner : {&a, &b, &c, &d}) TweenCorner(*corner, 0.0f, kFadeTime);
  co_await vz::seconds(kHoldTime);
  gameObject().SetActive(false);
}

void ColorGradient_UI::TweenCorner(float& corner, float to, float duration) {
  float* p = &corner;
  vz::Tween::To([p] { return *p; }, [p](float v) { *p = v; }, to, duration).SetTarget(*this);
}

void ColorGradient_UI::Update() {
  textGradient.topLeft = vz::Color(1, 1, 1, Quantize(c));
  textGradient.topRight = vz::Color(1, 1, 1, Quantize(d));
  textGradient.bottomLeft = vz::Color(1, 1, 1, Quantize(a));
  textGradient.bottomRight = vz::Color(1, 1, 1, Quantize(b));
  if (thisTMP) thisTMP->colorGradient = textGradient;
}

float ColorGradient_UI::Quantize(float opacity) {
  // The step wraps rather than clamps: 1.0 gives 255 and stays opaque, 0.5 gives 127, and -0.1
  // gives -25, which becomes 231 once 256 is added.
  const int step = static_cast<int>(opacity * 255.0f) % 256;
  return static_cast<float>(step < 0 ? step + 256 : step) / 255.0f;
}
