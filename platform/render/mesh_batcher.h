#pragma once
// Groups the enabled mesh renderers a camera sees into instanced batches: one batch per
// mesh, material object and sub-mesh, holding the world matrix of every instance. Plain
// CPU work, kept apart from GL so it can be measured and tested alone. Internal to
// platform/render.
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/math/math.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace vz {

class MeshRenderer;

struct MeshBatch {
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  int subMesh = 0;
  std::vector<Matrix4x4> models;
  Vector3 centre{0};  // of the first instance, for sorting blended batches
};

class MeshBatcher {
 public:
  // Rebuilds the batches from the renderers on the layers in `cullingMask`.
  void Build(const std::vector<MeshRenderer*>& renderers, int cullingMask);

  // Opaque batches first, then blended ones from far to near `eye`.
  std::vector<MeshBatch*> Ordered(const Vector3& eye);
  int batchCount() const { return static_cast<int>(used_); }
  int instanceCount() const { return instances_; }

 private:
  struct Key {
    const Mesh* mesh;
    const Material* material;
    int subMesh;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const noexcept;
  };
  MeshBatch& BatchFor(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material, int subMesh);

  std::vector<MeshBatch> batches_;  // reused frame to frame, so their vectors keep their capacity
  std::size_t used_ = 0;
  int instances_ = 0;
  std::unordered_map<Key, std::size_t, KeyHash> index_;
  Key lastKey_{nullptr, nullptr, -1};
  std::size_t lastIndex_ = 0;
};

}  // namespace vz
