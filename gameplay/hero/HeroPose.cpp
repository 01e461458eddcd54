/*
 * Walks a hierarchy into a flat list of transforms and copies their local poses to and from two
 * parallel arrays. Index i means the same transform in all three lists, so the list from Gather
 * must reach Record and Restore in unchanged order. The arrays belong to the caller.
 */
#include "gameplay/hero/HeroPose.h"

#include <algorithm>

#include "platform/core/game_object.h"

namespace hero_pose {
namespace {

void Walk(vz::Transform& t, std::vector<vz::Ref<vz::Transform>>& out) {
  // Checks the whole parent chain, so an inactive root gives an empty list.
  if (!t.gameObject().activeInHierarchy()) return;
  out.emplace_back(&t);
  for (vz::Transform* child : t.children()) Walk(*child, out);
}

}  // namespace

std::vector<vz::Ref<vz::Transform>> Gather(vz::Transform& root) {
  std::vector<vz::Ref<vz::Transform>> out;
  Walk(root, out);
  return out;
}

void Record(const std::vector<vz::Ref<vz::Transform>>& transforms, std::vector<vz::Vector3>& positions,
            std::vector<vz::Quaternion>& rotations) {
  // Every slot gets a value first, so a transform that is gone keeps zero and identity and the
  // later indices stay aligned.
  positions.assign(transforms.size(), vz::Vector3(0, 0, 0));
  rotations.assign(transforms.size(), vz::quat::Identity());
  for (std::size_t i = 0; i < transforms.size(); ++i) {
    if (!transforms[i]) continue;
    positions[i] = transforms[i]->localPosition();
    rotations[i] = transforms[i]->localRotation();
  }
}

void Restore(const std::vector<vz::Ref<vz::Transform>>& transforms, const std::vector<vz::Vector3>& positions,
             const std::vector<vz::Quaternion>& rotations) {
  // The shortest list sets the limit, so a restore before any record does nothing.
  std::size_t n = std::min({transforms.size(), positions.size(), rotations.size()});
  for (std::size_t i = 0; i < n; ++i) {
    vz::Transform* t = transforms[i].get();
    if (!t) continue;  // destroyed since the record
    t->set_localPosition(positions[i]);
    t->set_localRotation(rotations[i]);
  }
}

}  // namespace hero_pose
