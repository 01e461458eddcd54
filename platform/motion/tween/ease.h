#pragma once
// Easing curves by name: progress 0..1 in, eased progress out (0 at 0, 1 at 1, with
// overshoot for Back and Elastic). The usual Penner set plus Flash.
#include <optional>
#include <string_view>

namespace vz {

enum class Ease {
  // clang-format off
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  Flash, InFlash, OutFlash, InOutFlash,
  // clang-format on
};

// What a tween uses when no ease is named.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

struct EaseParams {
  // Back: how far past the ends the curve swings (10% overshoot at this value).
  float overshoot = 1.70158f;
  // Elastic: height of the swings, at least 1.
  float amplitude = 1.0f;
  // Elastic: length of one swing in units of the duration; 0 picks 0.3 (0.45 for InOut).
  float period = 0.0f;
  // Flash: sweeps between the two ends; an odd count ends on the end value, an even one
  // back on the start.
  int flashes = 3;
};

float Evaluate(Ease ease, float t, const EaseParams& params = {});

std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);
// For data: an unknown name is logged (naming `where`) and gives the default ease.
Ease EaseFromNameOr(std::string_view name, std::string_view where);

}  // namespace vz
