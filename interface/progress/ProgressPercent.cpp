#include "interface/progress/ProgressPercent.h"

#include <cmath>

namespace progress_percent {

float Share(int activatedBricks, int levelBricks) {
  if (levelBricks == 0) return 0.0f;
  return static_cast<float>(activatedBricks) / static_cast<float>(levelBricks);
}

std::string Text(float share) {
  const float percent = share * 100.0f;
  // nearbyint rounds halves to even under the default rounding mode.
  return "%" + std::to_string(static_cast<long long>(std::nearbyint(percent)));
}

}  // namespace progress_percent
