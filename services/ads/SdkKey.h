#pragma once
// The asset that holds the advertising service's key ("Ads/SdkKey"), so that the key
// lives in configuration and never in code.
#include <string>

#include "platform/core/data_asset.h"
#include "platform/core/field_table.h"

namespace Obrix::Ads {

struct SdkKey : vz::DataAsset {
  std::string sdkKey;

  static const vz::FieldTable<SdkKey>& Fields() {
    static const auto table = vz::FieldTable<SdkKey>().Add("sdkKey", &SdkKey::sdkKey);
    return table;
  }
  // The key of the asset at `path`; empty (logged) when the asset is missing.
  static std::string Read(const std::string& path = "Ads/SdkKey");
};

}  // namespace Obrix::Ads
