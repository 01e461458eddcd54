#pragma once
// A shop item asset: where its icon is, its name (digits by convention, also the name of
// the colour material or hammer model it selects), how many watched rewarded
// advertisements own it, and the equipment it stands for. Nothing in the shop spends
// points: `cost` is kept for the assets only.
#include <string>

#include "platform/core/data_asset.h"
#include "platform/core/field_table.h"
#include "shop/items/Equipment.h"

namespace Zerv::ShopButtons {

class ShopButton_Info : public vz::DataAsset {
 public:
  std::string adress;
  std::string rewardNameAsNumber;
  int cost = 0;
  int numberOfAdsForReward = 0;
  Equipment equipment;

  // The preferences key of the watched count. The "/" is added even after an `adress`
  // that ends with one: the keys already stored are spelt so.
  std::string StoredKey() const { return adress + "/" + name; }
  std::string IconPath() const { return adress + rewardNameAsNumber; }

  static const vz::FieldTable<ShopButton_Info>& BaseFields() {
    static const auto table = vz::FieldTable<ShopButton_Info>()
                                  .Add("adress", &ShopButton_Info::adress)
                                  .Add("rewardNameAsNumber", &ShopButton_Info::rewardNameAsNumber)
                                  .Add("cost", &ShopButton_Info::cost)
                                  .Add("numberOfAdsForReward", &ShopButton_Info::numberOfAdsForReward)
                                  .Add("equipment", &ShopButton_Info::equipment);
    return table;
  }

 protected:
  ShopButton_Info() = default;
};

// The three kinds add no fields; the type tells which buttons show them.
template <class Kind>
class ShopItemInfo : public ShopButton_Info {
 public:
  static const vz::FieldTable<Kind>& Fields() {
    static const auto table = vz::FieldTable<Kind>().Inherit(BaseFields());
    return table;
  }
};

class CharacterColor_Info : public ShopItemInfo<CharacterColor_Info> {};
class EquipmentButton_Info : public ShopItemInfo<EquipmentButton_Info> {};
class HammerModel_Info : public ShopItemInfo<HammerModel_Info> {};

}  // namespace Zerv::ShopButtons
