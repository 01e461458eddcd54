#pragma once
// The game's layers: what each holds and what it meets; everything else stays on layer 0.
// The scene parts set the rules that skip contacts; the cameras draw by the same numbers.
namespace game_layers {

inline constexpr int kHero = 8;              // the physical hero's bodies; never meets itself nor a standing brick
inline constexpr int kStandingBrick = 9;     // a brick in the wall, kinematic
inline constexpr int kWall = 10;             // a surface that ends a throw: the play area's bounds, the pad, obstacles
inline constexpr int kHammer = 11;           // the hammer; it passes through the hero
inline constexpr int kCameraVolume = 12;     // the play cameras' volumes; they meet the hero only
inline constexpr int kKnockedOffBrick = 13;  // a loose, dynamic brick; it passes standing and loose bricks
inline constexpr int kExplosionSphere = 14;  // an explosion's reach; it meets standing bricks only
inline constexpr int kPlatform = 15;         // the building's platform; the hero and the hammer pass it
inline constexpr int kLevelMap = 20;         // the level map: all the map camera draws, none of the game camera's
inline constexpr int kModelPreview = 21;     // the model store's preview: all its camera draws

// The tag of every surface a hammer can come to rest on.
inline constexpr const char* kGroundTag = "Ground";

}  // namespace game_layers
