#pragma once
// Puts the chosen colour material on the hero. The choice is stored by name and applied
// again at every scene start ("1" when nothing is stored); shop selections reach it from
// the first opening of the shop in the scene on.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace vz {
class Material;
class MeshRenderer;
}  // namespace vz

namespace Zerv::ShopButtons {

class CharacterColorController : public vz::Component {
 public:
  std::string _characterMaterialName;
  std::string materialAdress = "Buttons/Character Colors/";
  static constexpr const char* pfCharacterMaterial = "characterMaterialIndex";
  std::shared_ptr<vz::Material> _currentMaterial;
  vz::Ref<vz::MeshRenderer> _smrHead;
  vz::Ref<vz::MeshRenderer> _smrBody;
  // Our hero's skin is several meshes, not one skinned body: these wear the body's colour.
  std::vector<vz::Ref<vz::MeshRenderer>> _smrSkin;

  void ChangeCharacterMaterial(std::string characterMaterialName);
  std::shared_ptr<vz::Material> CreateMaterial(const std::string& characterMaterialName);
  bool IsAlreadySelected(const std::string& modelName) const;
  void ShopButtonClickedOneTime();
  void SubscribeEvents();
  void UnsubscribeEvents();

  void Start() override;
  void Update() override;
  void OnDisable() override { UnsubscribeEvents(); }
};

}  // namespace Zerv::ShopButtons
