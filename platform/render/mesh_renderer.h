#pragma once
// Draws a mesh with its materials: sub-mesh i with material i (extra materials draw the
// last sub-mesh again). Renderers of the same mesh and the same material object are
// drawn together in one instanced batch.
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace vz {

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> material);
  ~MeshRenderer() override;

  std::shared_ptr<Mesh> mesh;
  std::vector<std::shared_ptr<Material>> sharedMaterials;

  // The first shared material (null when there is none).
  std::shared_ptr<Material> sharedMaterial() const;
  void set_sharedMaterial(std::shared_ptr<Material> m);

  // This renderer's own copies: the first call copies the shared materials so that a
  // change no longer reaches the other renderers that shared them.
  std::shared_ptr<Material> material();
  std::vector<std::shared_ptr<Material>> materials();
  void set_material(std::shared_ptr<Material> m) { set_sharedMaterial(std::move(m)); }
  void set_materials(std::vector<std::shared_ptr<Material>> m) { sharedMaterials = std::move(m); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class>
  friend class RenderList;
  std::shared_ptr<Material> OwnCopy(std::size_t slot);

  std::vector<const Material*> ownCopies_;
  std::size_t registrySlot_ = static_cast<std::size_t>(-1);
};

}  // namespace vz
