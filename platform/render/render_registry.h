#pragma once
// The lists of enabled render components that the renderer walks each frame. A
// component adds itself when it is enabled and takes itself off when it is disabled
// (a destroyed component is always disabled first), so the lists hold only live ones.
// Internal to platform/render.
#include <cstddef>
#include <vector>

namespace vz {

class MeshRenderer;
class Camera;
class Light;
class LineRenderer;
class TrailRenderer;
class ParticleSystem;

// Swap-remove list; each item remembers its slot so removal costs O(1).
template <class T>
class RenderList {
 public:
  void Add(T* item, std::size_t& slot) {
    if (slot != kNone) return;
    slot = items_.size();
    items_.push_back(item);
  }
  void Remove(T* item, std::size_t& slot) {
    if (slot >= items_.size() || items_[slot] != item) return;
    items_[slot] = items_.back();
    Slot(items_[slot]) = slot;
    items_.pop_back();
    slot = kNone;
  }
  const std::vector<T*>& items() const { return items_; }
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

 private:
  static std::size_t& Slot(T* item);
  std::vector<T*> items_;
};

struct RenderRegistry {
  RenderList<MeshRenderer> meshRenderers;
  RenderList<Camera> cameras;
  RenderList<Light> lights;
  RenderList<LineRenderer> lines;
  RenderList<TrailRenderer> trails;
  RenderList<ParticleSystem> particles;

  static RenderRegistry& Get();
};

}  // namespace vz
