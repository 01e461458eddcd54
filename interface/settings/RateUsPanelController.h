#pragma once
// The rate-us pop-up: shown at the start of the scene that follows every third level won
// in a run, until the player has opened the store page from it once ("rfRated").
#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace vz {
class GameObject;
}

class RateUsPanelController : public vz::Component {
 public:
  static constexpr const char* pfRated = "rfRated";
  static constexpr int kWinsPerAsk = 3;
  static constexpr const char* kStoreHost = "https://play.google.com";
  static constexpr const char* kStorePath = "/store/apps/details";

  int rated = 0;
  vz::Ref<vz::GameObject> popUpGO;  // scene

  void Start() override;
  void OnApplicationQuit() override;

  void RateUsButton();
  void ExitButton();

  // The application-details page of this game in the store.
  static std::string StorePageUrl();

 private:
  void OnGameSuccess();
};
