#pragma once
// The game's scenes, built in code: the start-up scene and the game scene.
namespace scenes {

inline constexpr int kStartupScene = 0;
inline constexpr int kGameScene = 1;

// Registers both scenes with the scene manager.
void RegisterAll();

}  // namespace scenes
