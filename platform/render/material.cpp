/*
 * Keeps a material's named colours and numbers in small lists searched from the front, and builds
 * gradient skies out of them. "_Color" is routed to the public colour field and never enters the
 * list, so both ways of reaching it agree.
 */
#include "platform/render/material.h"

#include <algorithm>

namespace vz {
namespace {

// The pointer aims into the vector, so it holds only until the next property is appended.
template <class V>
V* FindProperty(std::vector<std::pair<std::string, V>>& list, std::string_view name) {
  for (auto& [key, value] : list) {
    if (key == name) return &value;
  }
  return nullptr;
}

template <class V>
const V* FindProperty(const std::vector<std::pair<std::string, V>>& list, std::string_view name) {
  for (const auto& [key, value] : list) {
    if (key == name) return &value;
  }
  return nullptr;
}

}  // namespace

bool Material::blended() const {
  return shader == ShaderKind::Transparent || shader == ShaderKind::UnlitTransparent || shader == ShaderKind::Additive;
}

void Material::SetColor(std::string_view property, const Color& value) {
  if (property == "_Color") {
    color = value;
  } else if (Color* c = FindProperty(colors_, property)) {
    *c = value;
  } else {
    colors_.emplace_back(std::string(property), value);
  }
}

Color Material::GetColor(std::string_view property) const {
  if (property == "_Color") return color;
  const Color* c = FindProperty(colors_, property);
  // An unset name answers the clear colour; HasProperty tells that apart from a stored one.
  return c ? *c : Color::Clear();
}

// Numbers have their own list, so a colour and a number may share a name.
void Material::SetFloat(std::string_view property, float value) {
  if (float* f = FindProperty(floats_, property)) {
    *f = value;
  } else {
    floats_.emplace_back(std::string(property), value);
  }
}

float Material::GetFloat(std::string_view property, float fallback) const {
  const float* f = FindProperty(floats_, property);
  return f ? *f : fallback;
}

bool Material::HasProperty(std::string_view property) const {
  return property == "_Color" || FindProperty(colors_, property) || FindProperty(floats_, property);
}

std::shared_ptr<Material> Material::GradientSky(const Color& top, const Color& horizon, const Color& bottom,
                                                float exponent) {
  auto sky = std::make_shared<Material>(horizon, ShaderKind::Skybox);
  sky->name = "Gradient Sky";
  sky->SetColor("_TopColor", top);
  sky->SetColor("_HorizonColor", horizon);
  sky->SetColor("_BottomColor", bottom);
  // The sky shader raises the view direction's height to this power, and GLSL leaves pow(0, 0)
  // undefined, which would hit the horizon. An exponent of 0 or less becomes 0.01. At height 0.5,
  // exponent 2 mixes in a quarter of the top colour, exponent 1 half.
  sky->SetFloat("_Exponent", std::max(exponent, 0.01f));
  return sky;
}

}  // namespace vz
