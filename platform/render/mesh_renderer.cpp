/*
 * Keeps a renderer on the registry's list while it is enabled and manages its materials. Both
 * material() and materials() go through OwnCopy, which puts a clone in the shared slot itself, so
 * later draws use the copy.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/render_registry.h"
#include "platform/render/renderer.h"

namespace vz {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> material) : mesh(std::move(m)) {
  if (material) sharedMaterials.push_back(std::move(material));
}

// Remove does nothing when OnDisable has already taken the renderer off the list.
MeshRenderer::~MeshRenderer() { RenderRegistry::Get().meshRenderers.Remove(this, registrySlot_); }

std::shared_ptr<Material> MeshRenderer::sharedMaterial() const {
  return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void MeshRenderer::set_sharedMaterial(std::shared_ptr<Material> m) {
  if (sharedMaterials.empty()) {
    sharedMaterials.push_back(std::move(m));
  } else {
    sharedMaterials.front() = std::move(m);
  }
}

std::shared_ptr<Material> MeshRenderer::OwnCopy(std::size_t slot) {
  std::shared_ptr<Material>& m = sharedMaterials[slot];
  if (!m) return nullptr;
  if (ownCopies_.size() < sharedMaterials.size()) ownCopies_.resize(sharedMaterials.size(), nullptr);
  // A slot counts as owned only while it still holds the clone made here. Assigning another
  // material to it makes the next call clone again, while repeated calls return the same copy.
  if (ownCopies_[slot] != m.get()) {
    m = m->Clone();
    m->name += " (Instance)";
    ownCopies_[slot] = m.get();
  }
  return m;
}

std::shared_ptr<Material> MeshRenderer::material() {
  if (sharedMaterials.empty()) return nullptr;
  return OwnCopy(0);
}

std::vector<std::shared_ptr<Material>> MeshRenderer::materials() {
  for (std::size_t i = 0; i < sharedMaterials.size(); ++i) OwnCopy(i);
  return sharedMaterials;
}

void MeshRenderer::OnEnable() {
  Renderer::Install();
  RenderRegistry::Get().meshRenderers.Add(this, registrySlot_);
}

void MeshRenderer::OnDisable() { RenderRegistry::Get().meshRenderers.Remove(this, registrySlot_); }

}  // namespace vz
