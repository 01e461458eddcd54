#include "scenes/parts/tutorial.h"

#include "interface/tutorial/TapPlay.h"
#include "interface/tutorial/TutorialImageController.h"
#include "interface/tutorial/TutorialManager.h"
#include "interface/tutorial/swipeHand.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_object.h"
#include "scenes/parts/drawn_sprites.h"
#include "scenes/parts/level_ui.h"
#include "scenes/parts/palette.h"
#include "scenes/parts/ui_kit.h"

namespace scenes {
namespace {

using vz::Color;
using namespace palette;

const Color kPlate = Color(0.08f, 0.09f, 0.2f, 0.45f);

// On the reference screen, from the top: the captions sit under the level panel, over the
// sky above the first level's house. From the bottom of the area over the banner: the
// swiping hand swings over the hero's pad, under his feet and above the stamina meter.
constexpr float kCaptionsTop = 392.0f;
constexpr float kSwipeFromBottom = 346.0f;

// The tutorial fades only its picture; what is drawn over the picture follows its alpha.
class FadeWithPicture : public vz::Component {
 public:
  vz::Ref<vz::Image> picture;
  vz::Ref<vz::CanvasGroup> group;
  // Runs after the frame's ordinary updates, so an alpha changed there reaches the captions and
  // hand in the same frame. If either object is gone, nothing is done.
  void LateUpdate() override {
    if (picture && group) group->alpha = picture->color.a;
  }
};

vz::Image& Hand(const char* name, vz::RectTransform& parent, const ui::Place& place) {
  vz::Image& hand = ui::Picture(name, parent, place, sprites::PointingHand());
  return hand;
}

vz::Text& Caption(const char* name, vz::RectTransform& parent, float y, const char* text) {
  vz::Text& label = ui::Title(name, parent, {ui::kCentre, {0, y}, {740, 66}}, text, 48, Color::White(), kGold);
  label.enableWordWrapping = false;
  return label;
}

// The swipe: the hand swings along x under a pivot that it rocks.
void BuildSwipe(vz::RectTransform& content) {
  vz::RectTransform& swipe = ui::Rect("Swipe", content, {ui::kBottom, {0, kSwipeFromBottom}, {520, 10}});
  vz::RectTransform& pivot = ui::Rect("Hand Pivot", swipe, {ui::kCentre, {0, 0}, {10, 10}});
  vz::Image& hand = Hand("Swipe Hand", pivot, {ui::kCentre, {0, -70}, {170, 170}});
  swipeHand& swipeMotion = hand.gameObject().AddComponent<swipeHand>();
  swipeMotion.moveFactors = 1.5f;
  swipeMotion.moveSpeed = 2.4f;
  swipeMotion.rotateSpeed = 0.6f;
  vz::Image& track = ui::Panel("Track Line", swipe, {ui::kCentre, {0, 0}, {460, 10}}, Color(1, 1, 1, 0.45f));
  track.raycastTarget = false;
  for (float x : {-230.0f, 230.0f}) {
    vz::Image& dot = ui::Panel("Track", swipe, {ui::kCentre, {x, 0}, {34, 34}}, Color(1, 1, 1, 0.7f));
    dot.sprite = sprites::Disc();
    dot.raycastTarget = false;
  }
}

// The picture the tutorial fades covers the screen but draws nothing itself: the caption
// plate and the swipe on it follow its alpha, and leave the hero and the building clear.
vz::GameObject& BuildPicture(vz::RectTransform& holder) {
  vz::Image& picture = ui::FullScreenShade("Tutorial Image", holder, Color(1, 1, 1, 0));
  picture.sprite = sprites::RoundedRect(4, 4, 0, Color::Clear());
  picture.raycastTarget = false;
  vz::RectTransform& content = ui::Fill("Content", picture.rectTransform());
  vz::CanvasGroup& group = content.gameObject().AddComponent<vz::CanvasGroup>();
  group.alpha = 0.0f;
  group.blocksRaycasts = false;
  group.interactable = false;
  FadeWithPicture& fade = content.gameObject().AddComponent<FadeWithPicture>();
  fade.picture = &picture;
  fade.group = &group;
  const vz::Vector2 plateSize{760, 140};
  vz::Image& plate = ui::Panel("Caption Plate", content, {ui::kTop, {0, -kCaptionsTop}, plateSize}, Color::White());
  plate.sprite = sprites::SlicedRoundedRect(plateSize, 50, sprites::kQuarterDetail, kPlate);
  plate.type = vz::ImageType::Sliced;
  plate.raycastTarget = false;
  Caption("Hold", plate.rectTransform(), 32, "HOLD AND DRAG TO AIM");
  Caption("Release", plate.rectTransform(), -32, "RELEASE TO THROW");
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

// Over the play, under the level interface, on the level canvas's area: a canvas of its
// own, since the level interface goes away while the shop shows, and the controller's
// start and the hand's swing must run on.
vz::RectTransform& PictureLayer(const vz::RectTransform& levelArea) {
  vz::Canvas& canvas = vz::CreateCanvas("Tutorial Canvas");
  canvas.sortingOrder = -1;
  vz::RectTransform& layer = ui::Fill("Tutorial", *canvas.gameObject().GetComponent<vz::RectTransform>());
  layer.SetAnchors(levelArea.anchorMin(), levelArea.anchorMax());
  layer.set_pivot(levelArea.pivot());
  layer.set_sizeDelta(levelArea.sizeDelta());
  return layer;
}

}  // namespace

TutorialParts BuildTutorial(const TutorialOptions& options) {
  TutorialParts parts;
  vz::RectTransform* root = options.canvas ? options.canvas->GetComponent<vz::RectTransform>() : nullptr;
  if (!root) {
    vz::LogError("BuildTutorial: no canvas; the tutorial is left out");
    return parts;
  }
  vz::RectTransform& holder = PictureLayer(*root);
  TutorialImageController& controller = holder.gameObject().AddComponent<TutorialImageController>();
  vz::GameObject& picture = BuildPicture(holder);
  controller.tutorialImageGO = &picture;
  parts.controller = &controller;
  parts.picture = &picture;
  // Hints go under the panels, so a pop-up over the play covers them.
  vz::Transform* layer = root->transform().Find(kHintLayer);
  vz::RectTransform* hints = layer ? layer->gameObject().GetComponent<vz::RectTransform>() : nullptr;
  parts.tapHint = &BuildTapHint(hints ? *hints : *root);
  return parts;
}

}  // namespace scenes
