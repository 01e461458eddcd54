#pragma once
// Remote switch of the banner.
#include "services/gameops/VariableGroup.h"

namespace Obrix::Ads {

class BannerSettings : public GameOps::VariableGroupOf<BannerSettings> {
 public:
  bool disabled = false;  // no banner is created or shown

  static const vz::FieldTable<BannerSettings>& Fields();
};

}  // namespace Obrix::Ads
