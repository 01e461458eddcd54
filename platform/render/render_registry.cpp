/*
 * Provides the single registry and compiles RenderList for each component type, here where the
 * full classes are known and Slot can reach their registrySlot_.
 */
#include "platform/render/render_registry.h"

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"

namespace vz {

template <class T>
std::size_t& RenderList<T>::Slot(T* item) {
  return item->registrySlot_;
}

// A new kind of listed component needs its own line here.
template class RenderList<MeshRenderer>;
template class RenderList<Camera>;
template class RenderList<Light>;
template class RenderList<LineRenderer>;
template class RenderList<TrailRenderer>;
template class RenderList<ParticleSystem>;

RenderRegistry& RenderRegistry::Get() {
  static RenderRegistry registry;
  return registry;
}

}  // namespace vz
