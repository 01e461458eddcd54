#pragma once
// Shows the banner at its start step. With `persist` it is one per run and kept across
// scene loads (a later copy destroys itself); without, it lives with its scene and asks
// for the banner again at each load.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "services/ads/BannerAdUnit.h"

namespace Obrix::Ads {

class BannerGameObject : public vz::Component {
 public:
  BannerAdUnit* adUnit = nullptr;
  bool persist = true;
  static inline vz::Ref<BannerGameObject> _instance;

  void Awake() override;
  void Start() override;
};

}  // namespace Obrix::Ads
