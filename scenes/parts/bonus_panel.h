#pragma once
// The bonus-level progress panel on the level canvas: a card over a shade, the coming
// bonus level's picture filling from the bottom as its bar, a question mark over it, the
// percentage, the sparkles and the continue and claim buttons, which lead on to the
// reward screen through the level flow. It becomes the level flow's `levelProcessPanel`.
#include "platform/core/object.h"

class GameManager;
namespace Zerv::UI::LevelProcessSlider {
class LevelProcessSliderPanelController;
}
namespace vz {
class Button;
class GameObject;
}  // namespace vz

namespace scenes {

struct BonusPanelOptions {
  GameManager* gameManager = nullptr;
  vz::GameObject* canvas = nullptr;  // the level canvas
};

struct BonusPanelParts {
  vz::Ref<Zerv::UI::LevelProcessSlider::LevelProcessSliderPanelController> controller;
  vz::Ref<vz::GameObject> panel;
  vz::Ref<vz::Button> continueButton;
  vz::Ref<vz::Button> claimButton;
};

BonusPanelParts BuildBonusPanel(const BonusPanelOptions& options);

}  // namespace scenes
