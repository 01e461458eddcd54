#pragma once
// One level's building: the picture, how finely it is sampled, the brick size and the
// palette its colours are matched against.
#include "gameplay/level/MaterialHolderInfo.h"
#include "platform/core/data_asset.h"
#include "platform/core/field_table.h"
#include "platform/storage/asset_ref.h"
#include "platform/storage/texture.h"

class BuildSettings : public vz::DataAsset {
 public:
  vz::AssetRef<MaterialHolderInfo> materialHolderInfo;
  float brickSize = 1.0f;
  vz::AssetRef<vz::Texture2D> textureMap;
  int pixelStep = 1;
  float materialCheatBound = 0.15f;

  float _brickSize() const { return brickSize; }
  vz::Texture2D* _textureMap() const { return textureMap.get(); }
  int _pixelStep() const { return pixelStep; }

  static const vz::FieldTable<BuildSettings>& Fields();
};
