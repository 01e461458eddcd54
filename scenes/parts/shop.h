#pragma once
// The shop: its button on the game interface (before the start tap only), its own
// canvas with the colour, hammer and gear tabs, each a page of item cards with arrows,
// the point total and the exit; the cosmetics the items put on the hero and the hammer;
// and the advertisement placements that unlock the items.
#include "platform/core/object.h"
#include "scenes/parts/rewarded.h"

namespace Zerv::ShopButtons {
class ShopButtonController;
}
namespace vz {
class Button;
class GameObject;
}  // namespace vz

namespace scenes {

struct HammerParts;
struct HeroParts;

struct ShopOptions {
  vz::GameObject* mainCanvas = nullptr;  // hidden while the shop shows
  const HeroParts* hero = nullptr;
  const HammerParts* hammer = nullptr;
  RewardedPlacements* rewarded = nullptr;  // one placement per item card is added
};

struct ShopParts {
  vz::Ref<Zerv::ShopButtons::ShopButtonController> controller;
  vz::Ref<vz::GameObject> shopCanvas;
  vz::Ref<vz::Button> shopButton, exitButton;
};

// Call inside the scene's BuildScope, after the hero, the hammer and the level interface.
ShopParts BuildShop(const ShopOptions& options);

}  // namespace scenes
