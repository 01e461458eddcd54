#pragma once
// Materials made in scene code.
#include <memory>

#include "platform/render/material.h"

namespace scenes {

// A named opaque lit material.
inline std::shared_ptr<vz::Material> LitMaterial(const char* name, float r, float g, float b) {
  auto m = std::make_shared<vz::Material>(vz::Color(r, g, b, 1.0f), vz::ShaderKind::Lit);
  m->name = name;
  return m;
}

}  // namespace scenes
