#pragma once
// The character-model store, opened from the shop window: its new, popular, star and
// exclusive tabs of model buttons, the claim pop-up, the free-points flight, and the
// preview of the chosen model, spun on its own layer for a camera that sees only it.
namespace vz {
class RectTransform;
}

namespace scenes {

// Builds the store under the shop canvas and its opening button on the shop window.
void BuildModelStore(vz::RectTransform& shopCanvas, vz::RectTransform& shopWindow);

}  // namespace scenes
