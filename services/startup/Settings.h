#pragma once
// The services' settings asset ("Settings/ObrixSettings"). The attribution token is
// configuration, kept in the asset and never logged.
#include <string>

#include "platform/core/data_asset.h"
#include "platform/core/field_table.h"

namespace Obrix {

class Settings : public vz::DataAsset {
 public:
  std::string gameId;           // not read by the game
  bool verboseLogging = false;  // not read by the game
  std::string attributionToken;
  bool debugMode = false;  // the attribution service's sandbox instead of production

  static const vz::FieldTable<Settings>& Fields();
};

}  // namespace Obrix
