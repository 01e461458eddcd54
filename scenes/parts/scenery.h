#pragma once
// What the game scene shows around the play, with nothing to touch: hills along the
// horizon, trees on the meadow behind the building, clouds in the sky.
namespace scenes {

void BuildScenery();

}  // namespace scenes
