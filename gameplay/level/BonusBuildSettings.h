#pragma once
// A bonus level: its building and the three pictures the bonus progress panel shows.
// A settings group by kind, though nothing loads it remotely.
#include "gameplay/level/BuildSettings.h"
#include "gameplay/level/SpriteRef.h"
#include "platform/core/field_table.h"
#include "platform/storage/asset_ref.h"
#include "services/gameops/VariableGroup.h"

class BonusBuildSettings : public Obrix::GameOps::VariableGroupOf<BonusBuildSettings> {
 public:
  vz::AssetRef<BuildSettings> buildSettings;
  SpriteRef backgroundImage;
  SpriteRef fillImage;
  SpriteRef originalImage;

  static const vz::FieldTable<BonusBuildSettings>& Fields();
};
