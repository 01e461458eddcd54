/*
 * Builds the bonus-level progress panel and fills in the fields of its controller, which drives
 * the panel afterwards. Small helpers make the pictures, the plates, the sparkles and the exit
 * buttons; BuildBonusPanel lays them out on a card and hides the finished panel. Creation order
 * matters, because later siblings are drawn over earlier ones. The level flow gets the panel
 * object, and the caller gets references to the main pieces.
 */
#include "scenes/parts/bonus_panel.h"

#include <array>

#include "gameplay/flow/GameManager.h"
#include "interface/bonus/LevelProcessSliderPanelController.h"
#include "interface/effects/LevelProcessSliderImageScaleIncreaseUI.h"
#include "interface/effects/UIElementBoing.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/ui_object.h"
#include "scenes/parts/drawn_sprites.h"
#include "scenes/parts/palette.h"
#include "scenes/parts/ui_kit.h"

namespace scenes {
namespace {

using vz::Color;
using namespace palette;
using Controller = Zerv::UI::LevelProcessSlider::LevelProcessSliderPanelController;

const Color kFrame = Color::FromBytes(222, 216, 242);

constexpr float kPicture = 520.0f;  // the bonus pictures are square

// Centred in its parent and tinted white, so a sprite keeps its own colours. It takes no raycasts,
// so a tap is not caught by a decoration. The sprite itself is set elsewhere.
vz::Image& Picture(const char* name, vz::RectTransform& parent, float size) {
  vz::Image& image = ui::Panel(name, parent, {ui::kCentre, {0, 0}, {size, size}}, Color::White());
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

vz::Image& Rounded(const char* name, vz::RectTransform& parent, const ui::Place& place, Color color, int radius) {
  vz::Image& image = ui::RoundedPanel(name, parent, place, color, static_cast<float>(radius), sprites::kFullDetail);
  image.raycastTarget = false;
  return image;
}

// The bar is the picture itself: a dark silhouette that the grey picture fills from the
// bottom, with the full-colour picture on top for the reveal.
void BuildBar(Controller& c, vz::RectTransform& frame) {
  vz::Image& background = Picture("Slider Background", frame, kPicture);
  vz::Slider& bar = background.gameObject().AddComponent<vz::Slider>();
  bar.direction = vz::SliderDirection::BottomToTop;
  // The bar only displays progress; the player must not be able to drag it.
  bar.set_interactable(false);
  // A child of the background, while the full-colour picture below is a sibling made after it and
  // so covers both.
  vz::Image& gray = Picture("Slider Fill Gray", background.rectTransform(), kPicture);
  gray.type = vz::ImageType::Filled;
  gray.fillMethod = vz::FillMethod::Vertical;
  gray.fillOrigin = 0;
  bar.fillRect = &gray.rectTransform();
  vz::Image& original = Picture("Slider Fill Original", frame, kPicture);
  c.levelProcessSlider = &bar;
  c._sliderBackgroundImg = &background;
  c._sliderFillImgGray = &gray;
  c._sliderFillImgOriginal = &original;
  c.originalImageGO = &original.gameObject();
}

// Each entry holds a position in x and y and a size in z: {-300, 250, 90} is a star 90 units
// square, 300 left of the frame's centre and 250 above it. The frame reaches 300 units from its
// centre, so the stars sit around its edge.
void BuildSparkles(Controller& c, vz::RectTransform& frame) {
  vz::RectTransform& sparkles = ui::Fill("Full Particles", frame);
  constexpr std::array<vz::Vector3, 8> kAt{{{-300, 250, 90},
                                            {290, 270, 70},
                                            {-320, -40, 60},
                                            {320, 10, 100},
                                            {-250, -300, 80},
                                            {260, -290, 64},
                                            {0, 330, 56},
                                            {40, -340, 50}}};
  // Raised by 0.7 per star, from 3.0 for the first to 7.9 for the eighth, so that they do not
  // pulse in step.
  float speed = 3.0f;
  for (const vz::Vector3& at : kAt) {
    vz::Image& star = ui::Panel("Sparkle", sparkles, {ui::kCentre, {at.x, at.y}, {at.z, at.z}}, kGold);
    star.sprite = sprites::Sparkle();
    star.raycastTarget = false;
    auto& boing = star.gameObject().AddComponent<Zerv::UI::UIElementBoing>();
    boing.incSpeed = speed;
    boing.maxScaleFactor = 0.5f;
    speed += 0.7f;
  }
  c.fullParticleGO = &sparkles.gameObject();
}

// A button that pops in when shown. Both buttons lead on to the reward screen, which is
// the level flow's leaderboard panel.
vz::Button& ExitButton(const char* name, vz::RectTransform& card, Color color, const char* caption, GameManager* gm) {
  // Both exit buttons get this same place on the card, so they overlap if shown together. The
  // controller holds both objects and can switch them separately.
  vz::Button& button = ui::Button(name, card, {ui::kBottom, {0, 70}, {560, 150}}, color, caption, 64);
  button.gameObject().GetComponent<vz::Image>()->sprite = sprites::RoundedRect(560, 150, 60);
  auto& pop = button.gameObject().AddComponent<Zerv::UI::LevelProcessSlider::ImageScaleIncreaseUI>();
  pop.duration = 0.35f;
  // Without a level flow the button is still built, but a press does nothing.
  if (gm) button.onClick.Add(gm, &GameManager::ContinueAndClaimButtonClick);
  return button;
}

}  // namespace

// Without a canvas it logs an error and returns empty references, so callers must check them
// before use.
BonusPanelParts BuildBonusPanel(const BonusPanelOptions& options) {
  BonusPanelParts parts;
  vz::RectTransform* root = options.canvas ? options.canvas->GetComponent<vz::RectTransform>() : nullptr;
  if (!root) {
    vz::LogError("BuildBonusPanel: no canvas; the bonus panel is left out");
    return parts;
  }
  // The controller sits on its own object beside the panel, not inside it, so hiding the panel
  // does not deactivate the controller.
  Controller& c = vz::CreateUIObject("Level Process Slider", *root).gameObject().AddComponent<Controller>();
  vz::Image& shade = ui::FullScreenShade("Level Process Panel", *root, Color(0.05f, 0.07f, 0.15f, 0.6f));
  vz::RectTransform& panel = shade.rectTransform();
  c.panel = &panel.gameObject();

  vz::RectTransform& card = Rounded("Card", panel, {ui::kCentre, {0, 0}, {900, 1180}}, kCard, 70).rectTransform();
  ui::Title("Title", card, {ui::kTop, {0, -40}, {860, 130}}, "BONUS LEVEL", 96, kGold, kGoldDeep);
  ui::Label("Subtitle", card, {ui::kTop, {0, -165}, {820, 70}}, "every win builds a fifth of it", 44, kInk);

  vz::RectTransform& frame = Rounded("Frame", card, {ui::kCentre, {0, 40}, {600, 600}}, kFrame, 56).rectTransform();
  BuildBar(c, frame);
  vz::Image& mark = Picture("Question Mark", frame, 190);
  mark.sprite = sprites::QuestionMark();
  c.questionMarkImg = &mark;
  BuildSparkles(c, frame);

  // The frame's lower edge is at 40 - 300 = -260 and the plate's top at -330 + 48 = -282, which
  // leaves a gap of 22. A radius of 48 on a height of 96 makes the ends half circles.
  vz::RectTransform& pill =
      Rounded("Percent Plate", card, {ui::kCentre, {0, -330}, {260, 96}}, kViolet, 48).rectTransform();
  c.percentTMP = &ui::Label("Percent", pill, {ui::kCentre, {0, 0}, {260, 96}}, "%0", 60);

  vz::Button& next = ExitButton("Continue Button", card, kGreen, "CONTINUE", options.gameManager);
  vz::Button& claim = ExitButton("Claim Button", card, kGoldDeep, "CLAIM", options.gameManager);
  c.continueButtonGO = &next.gameObject();
  c.claimButtonGO = &claim.gameObject();

  // Hidden once its contents are complete; it stays so until something activates it.
  panel.gameObject().SetActive(false);
  if (options.gameManager) options.gameManager->levelProcessPanel = &panel.gameObject();
  parts.controller = &c;
  parts.panel = &panel.gameObject();
  parts.continueButton = &next;
  parts.claimButton = &claim;
  return parts;
}

}  // namespace scenes
