#pragma once
// Shows the chosen hammer model at the hammer, and the golden model instead while the
// golden hammer lasts. The choice is stored by name and created again at every scene
// start ("1" when nothing is stored); shop selections reach it from the first opening of
// the shop in the scene on.
#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace vz {
class GameObject;
}

namespace Zerv::ShopButtons {

class HammerModelController : public vz::Component {
 public:
  std::string _hammerModelName;
  std::string modelAdress = "Buttons/Hammer Models/";
  static constexpr const char* pfHammerModel = "hammerModelIndex";
  // The golden model is the template of this name in the same folder.
  static constexpr const char* kGoldenModel = "-1";
  vz::Ref<vz::GameObject> _currentHammer;
  vz::Ref<vz::GameObject> _goldenHammer;

  void ChangeHammer(std::string modelName);
  vz::GameObject* CreateHammer(const std::string& modelName);
  void ChangeToGolden();
  void GoldenTimeEnd();
  bool IsAlreadySelected(const std::string& modelName) const;
  void ShopButtonClickedOneTime();
  void SubscribeEvents();
  void UnsubscribeEvents();

  void Start() override;
  void Update() override;
  void OnDisable() override { UnsubscribeEvents(); }

 private:
  vz::GameObject* Instantiate(const std::string& modelName);
};

}  // namespace Zerv::ShopButtons
