#pragma once
// The brick colour palette: a fixed row of slot materials whose colours are claimed at
// run time, so bricks of like colour share one material. Slot 0 is never claimed; a
// slot is free while its colour's alpha is exactly 0. The asset lives for the run.
#include <deque>
#include <string>
#include <vector>

#include "gameplay/level/BrickMaterial.h"
#include "platform/core/data_asset.h"
#include "platform/core/field_table.h"
#include "platform/math/color.h"
#include "platform/storage/asset_ref.h"

class MaterialHolderInfo : public vz::DataAsset {
 public:
  std::vector<vz::AssetRef<BrickMaterial>> cachedMats;
  int index = 0;  // the last claimed slot; 0 when none is

  // A new level: nothing claimed, every slot (1, 1, 1, 0).
  void AtStart();
  // Frees every slot (alpha 0) before a scene reload.
  void SetAllMatsAplhasZero();
  // Claims the next slot for `newColor` and returns its number. With no free slot left
  // it returns the claimed slot nearest in colour (logged once per level).
  int AddNewColor(const vz::Color& newColor);
  BrickMaterial* GetMaterialWithIndex(int i);

  // The first claimed slot within `bound` of `pixel` on red, green and blue (inclusive),
  // or -1.
  int FindMatch(const vz::Color& pixel, float bound);
  // FindMatch, else AddNewColor. -1 only for a palette without slots.
  int MatchOrClaim(const vz::Color& pixel, float bound);

  int slotCount();

  static const vz::FieldTable<MaterialHolderInfo>& Fields();

 private:
  const std::vector<BrickMaterial*>& Slots();
  int NearestClaimed(const vz::Color& c);

  std::vector<BrickMaterial*> slots_;   // cachedMats resolved once
  std::deque<BrickMaterial> standIns_;  // for slot materials that failed to load
  bool resolved_ = false;
  bool loggedFull_ = false;
};
