#pragma once
// The hero's two effects: the lightning that strikes at his first deep fall (inactive
// until shown; it plays whenever it is activated) and the puff where a press puts him.
namespace vz {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace vz

namespace scenes::hero {

// A bolt standing on the floor at `floorY`, over x = 0 until the hero takes it along.
vz::GameObject& BuildLightning(vz::Transform& parent, float floorY);
vz::ParticleSystem& BuildTeleportPuff(vz::Transform& parent);

}  // namespace scenes::hero
