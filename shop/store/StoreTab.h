#pragma once
// What the model store's three tabs share: a model button's highlight frame (the image
// on its parent), its lock look, and the highlight pass.
#include <vector>

#include "platform/core/object.h"

namespace vz {
class Button;
}

namespace store_tab {

using Buttons = std::vector<vz::Ref<vz::Button>>;

void SetFrame(vz::Button* button, bool highlighted);
// Interactable when unlocked; the first child (the lock) shows when locked, the second
// when unlocked.
void LockLook(vz::Button* button, bool unlocked);
void SetInteractable(vz::Button* button, bool on);
// The frames of the interactable buttons go off; a non-interactable one keeps its frame.
void ClearFrames(const Buttons& buttons);
// The button at `index`, or null (logged) when the tab has none there.
vz::Button* At(const Buttons& buttons, int index, const char* tab);
// Model button K writes index K-1 and the tab as the choice, then shows it.
void StoreChoice(const char* indexKey, int index, int category);

}  // namespace store_tab
