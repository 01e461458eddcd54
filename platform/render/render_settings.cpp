/*
 * Keeps the ambient colour and the sky material in one shared object built on first use, which the
 * accessors read and write directly.
 */
#include "platform/render/render_settings.h"

#include "platform/core/reset.h"

namespace vz {
namespace {

struct Settings {
  Color ambient{0.45f, 0.45f, 0.5f, 1.0f};
  std::shared_ptr<Material> skybox;
};

Settings& S() {
  static Settings s;
  return s;
}

[[maybe_unused]] const bool kReset =
    EngineReset::Add(ResetStage::Modules, "render settings", [] { RenderSettings::Reset(); });

}  // namespace

Color RenderSettings::ambientLight() { return S().ambient; }
void RenderSettings::set_ambientLight(const Color& c) { S().ambient = c; }
std::shared_ptr<Material> RenderSettings::skybox() { return S().skybox; }
void RenderSettings::set_skybox(std::shared_ptr<Material> sky) { S().skybox = std::move(sky); }
// Assigning a default-built value restores the starting ambient colour and lets go of this
// reference to the sky.
void RenderSettings::Reset() { S() = Settings{}; }

}  // namespace vz
