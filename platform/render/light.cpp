/*
 * Keeps enabled lights in the render registry and picks the main one from that list. OnEnable adds
 * the light, OnDisable and the destructor remove it.
 */
#include "platform/render/light.h"

#include "platform/render/render_registry.h"
#include "platform/render/renderer.h"

namespace vz {

Light::~Light() { RenderRegistry::Get().lights.Remove(this, registrySlot_); }

void Light::OnEnable() {
  Renderer::Install();
  RenderRegistry::Get().lights.Add(this, registrySlot_);
}

void Light::OnDisable() { RenderRegistry::Get().lights.Remove(this, registrySlot_); }

Light* Light::mainDirectional() {
  Light* best = nullptr;
  for (Light* l : RenderRegistry::Get().lights.items()) {
    if (l->type != LightType::Directional) continue;
    // Equal intensities fall back to the lower order(), so the choice does not depend on list
    // order.
    if (!best || l->intensity > best->intensity || (l->intensity == best->intensity && l->order() < best->order())) {
      best = l;
    }
  }
  return best;
}

}  // namespace vz
