#pragma once
// The shop's looks on the game objects: the colour controller and the (unworn) equipment
// controller on the hero, and the hammer-model controller in place of the hammer's
// plain model, with the hammer models as templates painted from "Buttons/Hammer Models/".
namespace scenes {

struct HammerParts;
struct HeroParts;

// Call inside the scene's BuildScope, after the hero and the hammer.
void DressCosmetics(const HeroParts& hero, const HammerParts& hammer);

}  // namespace scenes
