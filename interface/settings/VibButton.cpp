#include "interface/settings/VibButton.h"

#include "gameplay/core/Globals.h"

void VibButton::OnPointerEnter(const vz::PointerEventData&) { Globals::vibrationButtonClicked = true; }

void VibButton::OnPointerExit(const vz::PointerEventData&) { Globals::vibrationButtonClicked = false; }

// An element hidden under the pointer never hears the pointer leave, and the throw
// input would stay blocked for good.
void VibButton::OnDisable() { Globals::vibrationButtonClicked = false; }
