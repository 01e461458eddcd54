/*
 * Keeps a palette slot's colour and its shared render material in step, whichever of the two is
 * asked for first.
 */
#include "gameplay/level/BrickMaterial.h"

#include "platform/math/color_json.h"
#include "platform/render/material.h"

void BrickMaterial::SetColor(const vz::Color& c) {
  color = c;
  if (material_) material_->color = c;
}

const std::shared_ptr<vz::Material>& BrickMaterial::material() {
  if (!material_) {
    // Picks up a colour set earlier, when SetColor had no material to update.
    material_ = std::make_shared<vz::Material>(color, vz::ShaderKind::Lit);
    material_->name = name;
  }
  return material_;
}

const vz::FieldTable<BrickMaterial>& BrickMaterial::Fields() {
  static const auto table = vz::FieldTable<BrickMaterial>().Add("color", &BrickMaterial::color);
  return table;
}
