/*
 * Picks a spin cap from the stored power level and advances an attach point by one step. The
 * caller owns the speed, which carries over from step to step by reference.
 */
#include "gameplay/hero/HandAttachSpin.h"

#include <algorithm>
#include <string>

#include "gameplay/core/SaveKeys.h"
#include "gameplay/settings/VarovazuSettings.h"
#include "platform/core/log.h"
#include "platform/storage/prefs.h"

namespace hand_attach {

float SpinCap(const VarovazuSettings* settings, float fallback, const char* who) {
  if (!settings || settings->maxRotSpeedValues.empty()) {
    vz::LogError(std::string(who) + ": no maxRotSpeedValues in the hammer settings; the spin cap stays " +
                 vz::LogNumber(fallback));
    return fallback;
  }
  const std::vector<float>& table = settings->maxRotSpeedValues;
  int stored = vz::PlayerPrefs::GetInt(save_keys::kExpPowerIndex, 0);
  int last = static_cast<int>(table.size()) - 1;
  // The empty table has already returned, so last is at least 0 and the clamp range is valid. With
  // five entries a stored 7 reads entry 4.
  int index = std::clamp(stored, 0, last);
  if (index != stored) {
    vz::LogError(std::string(who) + ": stored \"" + save_keys::kExpPowerIndex + "\" " + std::to_string(stored) +
                 " is outside maxRotSpeedValues; using entry " + std::to_string(index));
  }
  return table[static_cast<std::size_t>(index)];
}

void FollowAndSpin(vz::Transform& self, const vz::Transform* target, float& currentSpeed, float cap, float incSpeed,
                   bool rotating, float dt) {
  if (target) {
    vz::Vector3 hand = target->position();
    self.set_position({hand.x, hand.y, kDepth});
  }
  // With a dt of 0.02 and an incSpeed of 500 each step adds 10, so a cap of 360 is reached after
  // 36 steps. When not rotating, the point still turns at the speed it has.
  if (rotating) currentSpeed = std::min(currentSpeed + dt * incSpeed, cap);
  self.Rotate(vz::Vector3(0, 0, dt * currentSpeed));
}

}  // namespace hand_attach
