#pragma once
// What the hammer looks like, of primitive meshes: a wooden handle from the grip (the
// hammer's origin) along +z and a steel head across its end, with the three parts of
// the radius-and-scale upgrade (gold caps, iron bands, spikes), hidden until earned.
// Also the aim arrow's mesh and the explosion's glow.
#include <memory>

#include "platform/math/color.h"

namespace vz {
class GameObject;
class Material;
class Mesh;
class Transform;
}  // namespace vz

namespace scenes::hammer {

// The plain model's wood and steel, which the walker's small hammer on the level map wears
// too.
inline constexpr vz::Color kWood{0.55f, 0.33f, 0.16f};
inline constexpr vz::Color kSteel{0.62f, 0.67f, 0.74f};

// Along the handle, from the grip to the head's centre.
inline constexpr float kHeadDistance = 1.05f;

struct ModelParts {
  vz::GameObject* hummer2 = nullptr;  // the gold caps
  vz::GameObject* iron = nullptr;     // the iron bands
  vz::GameObject* x = nullptr;        // the spikes
};

// The colours of one hammer model; a member left null keeps the plain model's.
struct Paint {
  std::shared_ptr<vz::Material> wood, grip, steel;
};

// The model's meshes under `model`.
ModelParts DressHammer(vz::Transform& model, const Paint& paint = {});

// A four-sided arrowhead whose tip points along its local -z (back along the line it
// ends, whose start its forward axis looks at).
std::shared_ptr<vz::Mesh> ArrowMesh();

std::shared_ptr<vz::Material> AimMaterial();
std::shared_ptr<vz::Material> ExplosionGlowMaterial();

}  // namespace scenes::hammer
