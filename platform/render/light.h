#pragma once
// A directional light: it shines along its transform's forward axis. The brightest
// enabled one lights the lit materials, together with the scene's ambient light.
#include "platform/core/component.h"
#include "platform/math/color.h"

namespace vz {

enum class LightType { Directional };

class Light : public Component {
 public:
  ~Light() override;

  LightType type = LightType::Directional;
  Color color = Color::White();
  float intensity = 1.0f;

  // The enabled directional light with the highest intensity (the first made on a tie).
  static Light* mainDirectional();

  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class>
  friend class RenderList;
  std::size_t registrySlot_ = static_cast<std::size_t>(-1);
};

}  // namespace vz
