#pragma once
// A material: how a surface is shaded (its shader kind), its main colour (with alpha)
// and texture, and named colours and numbers for shaders that take more (the sky's
// gradient). Renderers hold materials by shared pointer: bricks of one colour share one
// material and are drawn together as one instanced batch, and changing that material's
// colour recolours all of them.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/color.h"

namespace vz {

class Texture2D;

enum class ShaderKind {
  Lit,               // directional light and ambient light; opaque
  Unlit,             // the colour as it is; opaque
  Transparent,       // lit, blended by alpha, drawn after the opaque ones
  UnlitTransparent,  // unlit, blended by alpha
  Additive,          // unlit, added to what is behind (glows, sparks)
  Skybox,            // the sky: a vertical gradient (see Material::GradientSky)
};

class Material {
 public:
  Material() = default;
  explicit Material(Color c, ShaderKind kind = ShaderKind::Lit) : color(c), shader(kind) {}

  std::string name;
  Color color = Color::White();
  ShaderKind shader = ShaderKind::Lit;
  std::shared_ptr<const Texture2D> mainTexture;  // multiplied by the colour; none: white

  bool blended() const;

  // Named properties. "_Color" is the main colour.
  void SetColor(std::string_view property, const Color& value);
  Color GetColor(std::string_view property) const;
  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property, float fallback = 0.0f) const;
  bool HasProperty(std::string_view property) const;

  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

  // A sky fading from the horizon colour up to `top` and down to `bottom`; `exponent`
  // sharpens the fade toward the horizon.
  static std::shared_ptr<Material> GradientSky(const Color& top, const Color& horizon, const Color& bottom,
                                               float exponent = 1.0f);

  // A material asset: "<path>.json" under the assets folder, for example
  //   {"shader": "Lit", "color": [1, 0.5, 0, 1], "texture": "Sprites/brick",
  //    "colors": {"_TopColor": [0.3, 0.5, 0.9, 1]}, "floats": {"_Exponent": 1.5}}
  // Cached by path. A missing or broken asset is logged and answers nullptr.
  static std::shared_ptr<Material> Load(std::string_view path);
  static void ClearLoaded();

 private:
  std::vector<std::pair<std::string, Color>> colors_;
  std::vector<std::pair<std::string, float>> floats_;
};

}  // namespace vz
