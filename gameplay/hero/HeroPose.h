#pragma once
// The pose record shared by the physical hero's two components: the local position and
// rotation of a transform and of its active descendants, in hierarchy order (the root
// first, then depth first), so a restore puts every recorded bone back where it started.
#include <vector>

#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/math/math.h"

namespace hero_pose {

// The root and its active descendants; an inactive object's subtree is left out.
std::vector<vz::Ref<vz::Transform>> Gather(vz::Transform& root);

void Record(const std::vector<vz::Ref<vz::Transform>>& transforms, std::vector<vz::Vector3>& positions,
            std::vector<vz::Quaternion>& rotations);

// Position first, then rotation, index by index; velocities of bodies are not touched.
void Restore(const std::vector<vz::Ref<vz::Transform>>& transforms, const std::vector<vz::Vector3>& positions,
             const std::vector<vz::Quaternion>& rotations);

}  // namespace hero_pose
