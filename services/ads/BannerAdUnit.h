#pragma once
// The banner unit: created at the bottom centre in its background colour once the
// service has started and the banner settings have their remote values; a failed
// banner is logged and not asked for again.
#include <string>

#include "platform/ads/ad_types.h"
#include "platform/core/data_asset.h"
#include "platform/core/field_table.h"
#include "platform/math/color.h"
#include "services/ads/AssetLink.h"
#include "services/ads/BannerSettings.h"
#include "services/ads/Subscription.h"

namespace Obrix::Ads {

class BannerAdUnit : public vz::DataAsset {
 public:
  std::string adUnitId;
  vz::Color backgroundColor = vz::Color::Black();
  AssetLink<BannerSettings> settings;

  BannerAdUnit() = default;
  BannerAdUnit(const BannerAdUnit&) = delete;
  BannerAdUnit& operator=(const BannerAdUnit&) = delete;

  void OnEnable();
  void OnDisable();

  void Create();
  void Show();

  void OnSdkInitialized();
  void OnBannerAdLoadFailedEvent(const std::string& adUnit, const vz::ads::AdError& error);

  static const vz::FieldTable<BannerAdUnit>& Fields();

 private:
  bool Disabled();
  bool enabled_ = false;
  Lifeline lifeline_;
};

}  // namespace Obrix::Ads
