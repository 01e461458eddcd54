#pragma once
// The stamina meter at the foot of the screen with its low-stamina warning and boost
// countdown, the small and big offers of endless stamina and of the golden hammer, and
// the continue-by-advertisement button on the out-of-stamina panel. Their advertisement
// buttons are bound to the throw controller and added as rewarded placements.
#include "platform/core/object.h"
#include "scenes/parts/rewarded.h"

class GameManager;
class StaminaSliderController;
class VarovazuMovement;
class VarovazuSettings;
class WarningImageController;
namespace vz {
class Button;
class GameObject;
}  // namespace vz

namespace scenes {

// A big offer panel holds its card, which holds the decline button.
inline constexpr const char* kOfferCard = "Card";
inline constexpr const char* kOfferDecline = "No Thanks";

struct OffersOptions {
  vz::GameObject* canvas = nullptr;
  VarovazuSettings* settings = nullptr;
  VarovazuMovement* movement = nullptr;
  GameManager* gameManager = nullptr;  // its out-of-stamina panel takes the continue button
  RewardedPlacements* rewarded = nullptr;
};

struct OffersParts {
  vz::Ref<StaminaSliderController> meter;
  vz::Ref<WarningImageController> warning;
  vz::Ref<vz::Button> continueButton;
};

// Call inside the scene's BuildScope, after the level interface.
OffersParts BuildOffers(const OffersOptions& options);

}  // namespace scenes
