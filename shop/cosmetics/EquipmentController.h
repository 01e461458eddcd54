#pragma once
// Can put equipment pieces on the hero at attachment points. Nothing calls it in play:
// the equipment items are chosen in the shop, but no selection reaches the hero.
#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace vz {
class GameObject;
class Transform;
}  // namespace vz

namespace Zerv::ShopButtons {

class EquipmentController : public vz::Component {
 public:
  vz::Ref<vz::Transform> hatTr, glassesTr, braceletTr, glovesTr;
  vz::Ref<vz::Transform> shoesLTr, shoesRTr;  // no piece goes there yet
  std::string hatAdress, glassesAdress, braceletAdress, glovesAdress;
  static constexpr const char* pfHat = "hatIndex";
  static constexpr const char* pfGlasses = "glassesName";
  static constexpr const char* pfBracelet = "braceletName";
  static constexpr const char* pfGloves = "glovesName";
  vz::Ref<vz::GameObject> _currentHat, _currentGlasses, _currentBracelet, _currentGloves;

  void ChangeEquipment(const std::string& hatN, const std::string& glassesN, const std::string& braceletN,
                       const std::string& glovesN);
  void ChangeHat(const std::string& modelName);
  void ChangeGlasses(const std::string& modelName);
  void ChangeBracelet(const std::string& modelName);
  void ChangeGloves(const std::string& modelName);
  vz::GameObject* CreateHat(const std::string& modelName);
  vz::GameObject* CreateGlasses(const std::string& modelName);
  vz::GameObject* CreateBracelet(const std::string& modelName);
  vz::GameObject* CreateGloves(const std::string& modelName);
  // Asked for every kind of equipment item, it answers by the hat alone.
  bool IsAlreadySelected(const std::string& modelName) const;
  void ShopButtonClickedOneTime() {}
  void SubscribeEvents();
  void UnsubscribeEvents() {}

 private:
  struct Piece {
    const char* key;
    const std::string& folder;
    vz::Ref<vz::Transform>& attachment;
    vz::Ref<vz::GameObject>& current;
  };
  Piece Hat() { return {pfHat, hatAdress, hatTr, _currentHat}; }
  Piece Glasses() { return {pfGlasses, glassesAdress, glassesTr, _currentGlasses}; }
  Piece Bracelet() { return {pfBracelet, braceletAdress, braceletTr, _currentBracelet}; }
  Piece Gloves() { return {pfGloves, glovesAdress, glovesTr, _currentGloves}; }
  static void Change(const Piece& piece, const std::string& modelName);
  static vz::GameObject* Create(const Piece& piece, const std::string& modelName);
};

}  // namespace Zerv::ShopButtons
