#pragma once
// The physics layers and the tag the hammer's contacts and the explosion read.
namespace destruction_layers {

inline constexpr int kStandingBrick = 9;   // a brick in the wall, kinematic
inline constexpr int kWall = 10;           // a surface that ends a throw
inline constexpr int kKnockedOffBrick = 13;  // a loose, dynamic brick
inline constexpr const char* kGroundTag = "Ground";

}  // namespace destruction_layers
