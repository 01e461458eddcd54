#pragma once
// The character store's two effects, as templates: the sparkles and confetti that greet
// a model as it appears in the preview, and the burst of sparkles that opens the gift.
#include "platform/core/prefab.h"

namespace scenes {

// World particles around a model about two units tall; the store puts them on the
// preview's layer.
vz::Prefab ModelAppearanceEffect();
// Interface sparkles that fly out from their parent's middle, fade and go.
vz::Prefab GiftBurstEffect();

}  // namespace scenes
