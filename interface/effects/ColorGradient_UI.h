#pragma once
// Reveals a white label through its corner opacities when enabled: the lower edge at
// once, the upper edge over 0.4 s; after 1 s it fades the whole label out in 0.3 s and
// 2 s after the enable it switches its own object off. Enabling it again replays it.
// The label's colour gradient must be switched on for it to show.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/time/routine.h"
#include "platform/ui/text.h"

class ColorGradient_UI : public vz::Component {
 public:
  static constexpr float kRevealTime = 0.4f;
  static constexpr float kHoldTime = 1.0f;
  static constexpr float kFadeTime = 0.3f;

  vz::Ref<vz::Text> thisTMP;  // scene
  vz::VertexGradient textGradient;
  float a = 0.0f;  // bottom-left opacity
  float b = 0.0f;  // bottom-right
  float c = 0.0f;  // top-left
  float d = 0.0f;  // top-right

  void OnEnable() override;
  void Update() override;

  // Opacity in whole steps of 1/255, as the label's 8-bit colours hold it.
  static float Quantize(float opacity);

 private:
  vz::Routine Close();
  void TweenCorner(float& corner, float to, float duration);
};
