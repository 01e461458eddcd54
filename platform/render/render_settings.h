#pragma once
// Scene-wide look: the ambient light and the sky material that cameras clearing to the
// sky draw behind everything (a level picks its sky by setting it).
#include <memory>

#include "platform/math/color.h"
#include "platform/render/material.h"

namespace vz {

class RenderSettings {
 public:
  static Color ambientLight();
  static void set_ambientLight(const Color& c);

  // Null: cameras that clear to the sky clear to their background colour instead.
  static std::shared_ptr<Material> skybox();
  static void set_skybox(std::shared_ptr<Material> sky);

  static void Reset();  // defaults (tests)
};

}  // namespace vz
