/*
 * Builds the three upgrade cards on the start panel and wires them to the game's upgrade
 * components. For each card, Upgrade makes the rim, adds the component, lets Card and AdBadge
 * create the visuals and store pointers to them in the component, then connects the paid click
 * and, if the caller gave a list, the rewarded one. The icons are drawn once from
 * inside-or-outside tests and kept in function statics. The component must exist before Card and
 * AdBadge run, since both write into its fields.
 */
#include "scenes/parts/upgrades.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/flow/GameManager.h"
#include "interface/upgrades/PowerButton.h"
#include "interface/upgrades/RadiusAndScaleButton.h"
#include "interface/upgrades/StaminaButton.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/math/color.h"
#include "platform/storage/texture.h"
#include "platform/ui/sprite.h"
#include "scenes/parts/drawn_sprites.h"
#include "scenes/parts/palette.h"
#include "scenes/parts/ui_kit.h"

namespace scenes {
namespace {

using vz::Color;
using namespace palette;
using ui::Place;
using vz::Vector2;

const Color kGreyRim = Color::FromBytes(104, 108, 122);
const Color kAdFace = Color::FromBytes(178, 86, 232);
// Black at 28 per cent, so the price pill is a darker shade of whichever face lies under it.
const Color kPill = Color(0.0f, 0.0f, 0.0f, 0.28f);

constexpr Vector2 kCardSize{310, 224};
// From centre to centre: cards 310 wide leave gaps of 40, and the three span 1010 units of the
// 1080-wide reference screen.
constexpr float kCardSpacing = 350.0f;
constexpr float kCardBottom = 26.0f;  // below the start panel's hint
constexpr float kCorner = 40.0f;

// --- sprites drawn here: white shapes, tinted by the images that show them -------------

using Shape = std::function<bool(float x, float y)>;  // x, y in 0..1, y up

// Four by four samples a pixel keep the edges smooth.
std::shared_ptr<vz::Sprite> Draw(const std::string& name, int w, int h, const Shape& inside) {
  std::vector<vz::Color32> pixels(static_cast<std::size_t>(w * h));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int hits = 0;
      for (int s = 0; s < 16; ++s) {
        // The samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel; s % 4 picks the column and s / 4
        // the row.
        const float sx = (static_cast<float>(x) + (static_cast<float>(s % 4) + 0.5f) / 4.0f) / static_cast<float>(w);
        const float sy = (static_cast<float>(y) + (static_cast<float>(s / 4) + 0.5f) / 4.0f) / static_cast<float>(h);
        hits += inside(sx, sy) ? 1 : 0;
      }
      // Coverage goes into alpha alone: 8 hits of 16 give 127, and 16 give 255. The colour stays
      // white even where nothing is covered, so a tint comes out unchanged along the edges.
      pixels[static_cast<std::size_t>(y * w + x)] = {255, 255, 255, static_cast<std::uint8_t>(hits * 255 / 16)};
    }
  }
  auto texture = std::make_shared<vz::Texture2D>(w, h, std::move(pixels));
  texture->name = name;
  return vz::Sprite::Create(texture);
}

// Even-odd test: counts the edges crossed to the right of the point, and an odd count means
// inside. For PlayIcon's triangle, (0.5, 0.5) lies left of only one crossing, at x = 0.86, so it
// is inside. An empty list gives false.
bool InPolygon(const std::vector<Vector2>& p, float x, float y) {
  bool in = false;
  for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
    // The first test passes only when the edge's ends lie on different sides of y, so the division
    // never meets a level edge. The strict comparison makes a corner shared by two edges count
    // consistently.
    if ((p[i].y > y) != (p[j].y > y) && x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x) in = !in;
  }
  return in;
}

// A lightning bolt: the power of the blast.
std::shared_ptr<vz::Sprite> BoltIcon() {
  static auto sprite = Draw("Power Icon", 96, 96, [](float x, float y) {
    // Static, because the test runs 147,456 times for one icon (96 x 96 pixels, 16 samples each)
    // and would otherwise build the list each time.
    static const std::vector<Vector2> bolt = {{0.56f, 0.96f}, {0.14f, 0.42f}, {0.48f, 0.42f}, {0.40f, 0.04f},
                                              {0.86f, 0.60f}, {0.52f, 0.60f}, {0.62f, 0.96f}};
    return InPolygon(bolt, x, y);
  });
  return sprite;
}

// Rings around a core: the blast's reach.
std::shared_ptr<vz::Sprite> RingsIcon() {
  static auto sprite = Draw("Radius Icon", 96, 96, [](float x, float y) {
    const float r = std::hypot(x - 0.5f, y - 0.5f);
    // A solid core and two rings; the outer one ends at 0.48, just inside the sprite's edge at
    // 0.5.
    return r < 0.15f || (r > 0.25f && r < 0.33f) || (r > 0.41f && r < 0.48f);
  });
  return sprite;
}

// A heart: the hero's stamina.
std::shared_ptr<vz::Sprite> HeartIcon() {
  static auto sprite = Draw("Stamina Icon", 96, 96, [](float x, float y) {
    // Maps the sprite to about -1.3..1.3 across for the heart curve below. The centre is at 0.44,
    // under the middle, because the lobes rise further above it than the tip falls: the tip is at
    // about 0.055 and the notch at about 0.825.
    const float hx = (x - 0.5f) * 2.6f, hy = (y - 0.44f) * 2.6f;
    const float a = hx * hx + hy * hy - 1.0f;
    return a * a * a - hx * hx * hy * hy * hy <= 0.0f;
  });
  return sprite;
}

std::shared_ptr<vz::Sprite> PlayIcon() {
  static auto sprite = Draw("Play Icon", 64, 64, [](float x, float y) {
    static const std::vector<Vector2> play = {{0.22f, 0.12f}, {0.22f, 0.88f}, {0.86f, 0.5f}};
    return InPolygon(play, x, y);
  });
  return sprite;
}

// --- one button ------------------------------------------------------------------------

struct TrackLook {
  const char* name;
  const char* caption;
  // Handed on with the badge in the rewarded list, to name the placement.
  const char* placement;
  Color face, rim;
  // A function rather than a sprite, so the icon is drawn when a card first asks for it.
  std::shared_ptr<vz::Sprite> (*icon)();
  float x;
};

// Keeps decoration out of pointer input, so a press anywhere on it falls through to the rim, which
// carries the button. Returns the same image so that calls can be nested.
vz::Image& Decor(vz::Image& image) {
  image.raycastTarget = false;
  return image;
}

// The free-upgrade badge: it covers the price when the player cannot pay it.
vz::Button& AdBadge(vz::RectTransform& card, UpgradeButton& button) {
  // The same place and size as the "Cost" pill in Card, so the badge hides the price exactly. The
  // two must change together.
  const Place place{ui::kCentre, {0, -64}, {272, 70}};
  // Not passed through Decor: the badge has to catch its own presses instead of letting them reach
  // the card's button.
  vz::Image& face = ui::RoundedPanel("Ad Image", card, place, kAdFace, 35, sprites::kFullDetail);
  vz::Button& badge = face.gameObject().AddComponent<vz::Button>();
  vz::Image& icon = Decor(ui::Panel("Play", face.rectTransform(), {ui::kCentre, {-84, 0}, {44, 44}}, Color::White()));
  icon.sprite = PlayIcon();
  ui::Label("Caption", face.rectTransform(), {ui::kCentre, {22, 2}, {180, 64}}, "FREE", 44);
  // The component gets the object to show or hide; it starts hidden.
  button.adImageGO = &face.gameObject();
  face.gameObject().SetActive(false);
  return badge;
}

// The card's rim carries the button; the face, the grey look and the labels lie on it.
vz::Button& Card(vz::RectTransform& card, const TrackLook& look, UpgradeButton& button) {
  // Ten units shorter than the card and hung from its top, so a strip of the rim shows along the
  // bottom like the side of a raised key.
  const Place facePlace{ui::kTop, {0, 0}, {kCardSize.x, kCardSize.y - 10}};
  button.upgradeImage =
      &Decor(ui::RoundedPanel("Upgrade Image", card, facePlace, look.face, kCorner, sprites::kFullDetail));
  // The grey look covers the coloured rim too.
  vz::Image& gray = Decor(
      ui::RoundedPanel("Gray Image", card, {ui::kCentre, {0, 0}, kCardSize}, kGreyRim, kCorner, sprites::kFullDetail));
  // The grey rim has the card's size, so the same place gives the same ten-unit strip. As a child,
  // this face appears and disappears with the rim.
  Decor(ui::RoundedPanel("Gray Face", gray.rectTransform(), facePlace, kGrey, kCorner, sprites::kFullDetail));
  button.grayImageGO = &gray.gameObject();
  gray.gameObject().SetActive(false);

  vz::Image& tag =
      Decor(ui::RoundedPanel("Level", card, {ui::kCentre, {-86, 72}, {112, 46}}, kInk, 23, sprites::kFullDetail));
  // Made after the grey look, so the labels stay readable over it. The level, percentage and cost
  // texts start empty and are reached through the component's pointers.
  button.levelTMP = &ui::Label("Level Text", tag.rectTransform(), {ui::kCentre, {0, 1}, {110, 44}}, "", 30);
  ui::Label("Name", card, {ui::kCentre, {58, 72}, {186, 50}}, look.caption, 32);
  vz::Image& icon = Decor(ui::Panel("Icon", card, {ui::kCentre, {-98, 4}, {70, 70}}, Color::White()));
  icon.sprite = look.icon();
  button.increasePercentageTMP =
      &ui::Label("Increase Percentage", card, {ui::kCentre, {44, 4}, {200, 56}}, "", 32, kGold);
  vz::Image& pill =
      Decor(ui::RoundedPanel("Cost", card, {ui::kCentre, {0, -64}, {272, 70}}, kPill, 35, sprites::kFullDetail));
  button.costTMP = &ui::Label("Cost Text", pill.rectTransform(), {ui::kCentre, {0, 2}, {260, 66}}, "", 48);

  // Added to the card itself, whose image is the rim, so the whole 310 x 224 area takes the press.
  return card.gameObject().AddComponent<vz::Button>();
}

// B is the upgrade component and must derive from UpgradeButton, since Card and AdBadge take it as
// one. `paid` runs on a press of the card, `byAd` as the reward of the badge.
template <class B>
B& Upgrade(vz::RectTransform& panel, const TrackLook& look, const UpgradesOptions& options, void (B::*paid)(),
           void (B::*byAd)()) {
  vz::Image& rim = ui::RoundedPanel(look.name, panel, {ui::kBottom, {look.x, kCardBottom}, kCardSize}, look.rim,
                                    kCorner, sprites::kFullDetail);
  B& button = rim.gameObject().AddComponent<B>();
  button._s = options.settings;
  button._sLevel1 = options.level1Costs;
  vz::Button& click = Card(rim.rectTransform(), look, button);
  click.onClick.Add(&button, paid);
  // Called after Card, so the badge is a later sibling and draws over the price.
  vz::Button& badge = AdBadge(rim.rectTransform(), button);
  // Without a list the badge is still built, but nothing is attached to it here.
  if (options.rewarded) {
    // The callback outlives this function and may run after the card is gone, so it holds a Ref
    // and does nothing once that is empty.
    vz::Ref<B> target(&button);
    options.rewarded->push_back({look.placement, &badge,
                                 [target, byAd] {
                                   if (target) (target.get()->*byAd)();
                                 },
                                 [] {}});
  }
  return button;
}

}  // namespace

UpgradesParts BuildUpgrades(const UpgradesOptions& options) {
  UpgradesParts parts;
  GameManager* gm = options.gameManager;
  // Null when the manager, its start panel or the panel's RectTransform is absent; the three cases
  // end in the same log line and an empty result.
  vz::RectTransform* panel = gm && gm->startPanel ? gm->startPanel->GetComponent<vz::RectTransform>() : nullptr;
  if (!panel) {
    vz::LogError("upgrades: no start panel to hold the upgrade buttons; the level starts without them");
    return parts;
  }
  const TrackLook power{
      "Power Button", "POWER",      "UPGRADE_POWER", Color::FromBytes(240, 96, 64), Color::FromBytes(176, 56, 40),
      &BoltIcon,      -kCardSpacing};
  const TrackLook radius{"Radius And Scale Button",
                         "RADIUS",
                         "UPGRADE_RADIUS_AND_SCALE",
                         Color::FromBytes(70, 146, 240),
                         Color::FromBytes(40, 92, 176),
                         &RingsIcon,
                         0};
  const TrackLook stamina{
      "Stamina Button", "STAMINA",   "UPGRADE_STAMINA", Color::FromBytes(72, 192, 104), Color::FromBytes(40, 134, 70),
      &HeartIcon,       kCardSpacing};
  // The member pointers decide which component Upgrade creates, so both must belong to the same
  // class.
  parts.power = &Upgrade(*panel, power, options, &PowerButton::UpdatePower, &PowerButton::UpdatePowerADV);
  parts.radius =
      &Upgrade(*panel, radius, options, &RadiusAndScaleButton::UpdateRadius, &RadiusAndScaleButton::UpdateRadiusADV);
  parts.stamina = &Upgrade(*panel, stamina, options, &StaminaButton::UpdateStamina, &StaminaButton::UpdateStaminaADV);
  return parts;
}

}  // namespace scenes
