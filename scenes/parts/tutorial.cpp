#include "scenes/parts/tutorial.h"

#include "interface/tutorial/TapPlay.h"
#include "interface/tutorial/TutorialImageController.h"
#include "interface/tutorial/TutorialManager.h"
#include "interface/tutorial/swipeHand.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_object.h"
#include "scenes/parts/drawn_sprites.h"
#include "scenes/parts/palette.h"
#include "scenes/parts/ui_kit.h"

namespace scenes {
namespace {

using vz::Color;
using namespace palette;

const Color kPlate = Color(0.08f, 0.09f, 0.2f, 0.4f);

// The plate's lower edge on the reference screen: the hero stands about 440 to 540
// units up when the level starts, so the swiping hand crosses him.
constexpr vz::Vector2 kOverHero{0.0f, 380.0f};

// The tutorial fades only its picture; what is drawn over the picture follows its alpha.
class FadeWithPicture : public vz::Component {
 public:
  vz::Ref<vz::Image> picture;
  vz::Ref<vz::CanvasGroup> group;
  void LateUpdate() override {
    if (picture && group) group->alpha = picture->color.a;
  }
};

vz::Image& Hand(const char* name, vz::RectTransform& parent, const ui::Place& place) {
  vz::Image& hand = ui::Panel(name, parent, place, Color::White());
  hand.sprite = sprites::PointingHand();
  hand.raycastTarget = false;
  return hand;
}

vz::Text& Caption(const char* name, vz::RectTransform& parent, float y, const char* text) {
  vz::Text& label = ui::Title(name, parent, {ui::kCentre, {0, y}, {780, 80}}, text, 52, Color::White(), kGold);
  label.enableWordWrapping = false;
  return label;
}

// The swipe: the hand swings along x under a pivot that it rocks.
void BuildSwipe(vz::RectTransform& content) {
  vz::RectTransform& pivot = ui::Rect("Hand Pivot", content, {ui::kCentre, {0, -40}, {10, 10}});
  vz::Image& hand = Hand("Swipe Hand", pivot, {ui::kCentre, {0, -70}, {170, 170}});
  swipeHand& swipe = hand.gameObject().AddComponent<swipeHand>();
  swipe.moveFactors = 1.5f;
  swipe.moveSpeed = 2.4f;
  swipe.rotateSpeed = 0.6f;
  for (float x : {-230.0f, 230.0f}) {
    vz::Image& dot = ui::Panel("Track", content, {ui::kCentre, {x, -40}, {34, 34}}, Color(1, 1, 1, 0.7f));
    dot.sprite = sprites::Disc();
    dot.raycastTarget = false;
  }
  vz::Image& track = ui::Panel("Track Line", content, {ui::kCentre, {0, -40}, {460, 10}}, Color(1, 1, 1, 0.45f));
  track.raycastTarget = false;
}

vz::GameObject& BuildPicture(vz::RectTransform& holder) {
  vz::Image& picture = ui::Panel("Tutorial Image", holder, {ui::kBottom, kOverHero, {820, 420}}, Color(1, 1, 1, 0));
  // The tutorial keeps its picture white, so the plate's colour is the sprite's own.
  picture.sprite = sprites::SlicedRoundedRect({820, 420}, 80, sprites::kFullDetail, kPlate);
  picture.type = vz::ImageType::Sliced;
  picture.raycastTarget = false;
  vz::RectTransform& content = ui::Fill("Content", picture.rectTransform());
  vz::CanvasGroup& group = content.gameObject().AddComponent<vz::CanvasGroup>();
  group.alpha = 0.0f;
  group.blocksRaycasts = false;
  group.interactable = false;
  FadeWithPicture& fade = content.gameObject().AddComponent<FadeWithPicture>();
  fade.picture = &picture;
  fade.group = &group;
  Caption("Hold", content, 180, "HOLD AND DRAG TO AIM");
  Caption("Release", content, 100, "RELEASE TO THROW");
  BuildSwipe(content);
  return picture.gameObject();
}

vz::GameObject& BuildTapHint(vz::RectTransform& root) {
  vz::RectTransform& hint = ui::Rect("Tap Hint", root, {ui::kBottom, {300, 560}, {200, 200}});
  vz::Image& ring = ui::Panel("Ring", hint, {ui::kCentre, {0, 40}, {120, 120}}, Color(1, 1, 1, 0.35f));
  ring.sprite = sprites::Disc();
  ring.raycastTarget = false;
  Hand("Tap Hand", hint, {ui::kCentre, {20, -30}, {170, 170}});
  hint.gameObject().AddComponent<TutorialManager>();
  TapPlay& pulse = hint.gameObject().AddComponent<TapPlay>();
  pulse.scaleFactor = 3.0f;
  pulse.scaleSpeed = 3.0f;
  return hint.gameObject();
}

}  // namespace

TutorialParts BuildTutorial(const TutorialOptions& options) {
  TutorialParts parts;
  vz::RectTransform* root = options.canvas ? options.canvas->GetComponent<vz::RectTransform>() : nullptr;
  if (!root) {
    vz::LogError("BuildTutorial: no canvas; the tutorial is left out");
    return parts;
  }
  vz::RectTransform& holder = ui::Fill("Tutorial", *root);
  TutorialImageController& controller = holder.gameObject().AddComponent<TutorialImageController>();
  vz::GameObject& picture = BuildPicture(holder);
  controller.tutorialImageGO = &picture;
  parts.controller = &controller;
  parts.picture = &picture;
  parts.tapHint = &BuildTapHint(*root);
  return parts;
}

}  // namespace scenes
