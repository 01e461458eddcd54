/*
 * Declares the single entry point that builds the whole game scene.
 */
#pragma once
namespace scenes {
void BuildGameScene();
}
