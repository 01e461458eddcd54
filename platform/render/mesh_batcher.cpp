/*
 * Groups the visible mesh renderers into batches that share mesh, material and sub-mesh, so each
 * batch can be drawn with one instanced call. Build refills the batches from the renderer list,
 * and Ordered then sorts them for drawing from a given eye point. Batch slots are reused between
 * builds and only the first used_ are live, so pointers from Ordered must not be kept past the
 * next Build.
 */
#include "platform/render/mesh_batcher.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/render/mesh_renderer.h"

namespace vz {

std::size_t MeshBatcher::KeyHash::operator()(const Key& k) const noexcept {
  std::size_t h = std::hash<const void*>{}(k.mesh);
  h ^= std::hash<const void*>{}(k.material) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h ^ static_cast<std::size_t>(k.subMesh);
}

MeshBatch& MeshBatcher::BatchFor(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material,
                                 int subMesh) {
  Key key{mesh.get(), material.get(), subMesh};
  // Renderers of one batch often come in runs (a wall built row by row), so the last
  // batch is tried before the map.
  if (key == lastKey_) return batches_[lastIndex_];
  // The map stores a position in batches_; a new key claims the next free slot.
  auto [it, added] = index_.try_emplace(key, used_);
  if (added) {
    if (used_ == batches_.size()) batches_.emplace_back();
    MeshBatch& b = batches_[used_++];
    b.mesh = mesh;
    b.material = material;
    b.subMesh = subMesh;
    b.models.clear();
  }
  lastKey_ = key;
  lastIndex_ = it->second;
  return batches_[it->second];
}

void MeshBatcher::Build(const std::vector<MeshRenderer*>& renderers, int cullingMask) {
  // Drops the old references, so an idle slot does not keep a mesh or material alive.
  for (std::size_t i = 0; i < used_; ++i) {
    batches_[i].mesh.reset();
    batches_[i].material.reset();
  }
  used_ = 0;
  instances_ = 0;
  index_.clear();
  // Real sub-mesh numbers start at 0, so -1 matches no key and the first lookup goes to the map.
  lastKey_ = {nullptr, nullptr, -1};
  for (MeshRenderer* r : renderers) {
    if (!r->mesh || r->sharedMaterials.empty()) continue;
    // The mask has one bit per layer: layer 3 is drawn only if bit value 8 is set.
    if (!(cullingMask & (1 << r->gameObject().layer()))) continue;
    const Matrix4x4& model = r->transform().localToWorldMatrix();
    const int lastSubMesh = std::max(r->mesh->subMeshCount() - 1, 0);
    for (std::size_t m = 0; m < r->sharedMaterials.size(); ++m) {
      const std::shared_ptr<Material>& material = r->sharedMaterials[m];
      if (!material) continue;
      // Extra materials draw the last sub-mesh again: three materials on two sub-meshes use 0, 1,
      // 1.
      MeshBatch& b = BatchFor(r->mesh, material, std::min(static_cast<int>(m), lastSubMesh));
      // The first instance's position stands for the whole batch when blended batches are sorted.
      if (b.models.empty()) b.centre = Vector3(model[3]);
      b.models.push_back(model);
    }
    ++instances_;
  }
}

std::vector<MeshBatch*> MeshBatcher::Ordered(const Vector3& eye) {
  std::vector<MeshBatch*> opaque, blended;
  for (std::size_t i = 0; i < used_; ++i) {
    MeshBatch* b = &batches_[i];
    (b->material->blended() ? blended : opaque).push_back(b);
  }
  // Farthest first, so nearer surfaces blend over those behind. Squared distances give the same
  // order without a square root.
  std::sort(blended.begin(), blended.end(), [&](const MeshBatch* a, const MeshBatch* b) {
    return vec3::SqrMagnitude(a->centre - eye) > vec3::SqrMagnitude(b->centre - eye);
  });
  opaque.insert(opaque.end(), blended.begin(), blended.end());
  return opaque;
}

}  // namespace vz
