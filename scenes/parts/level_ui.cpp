#include "scenes/parts/level_ui.h"

#include "gameplay/core/ZervEvents.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/ui/UIdirection.h"
#include "interface/effects/ColorGradient_UI.h"
#include "interface/effects/ImageScaleIncreaseUI.h"
#include "interface/effects/TapToPlay.h"
#include "interface/progress/LevelPanel.h"
#include "interface/progress/ProgressBarManager.h"
#include "interface/wallet/PointPopUpManager.h"
#include "platform/core/game_object.h"
#include "platform/render/particle_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_object.h"
#include "scenes/parts/layout.h"
#include "scenes/parts/palette.h"
#include "scenes/parts/reward_art.h"
#include "scenes/parts/ui_kit.h"

namespace scenes {
namespace {

using vz::Color;
using namespace palette;
using ui::Place;

void BindStart(vz::Button& button, GameManager& gm) { button.onClick.Add(&gm, &GameManager::StartPanelClicked); }

vz::GameObject& StartPanel(vz::RectTransform& canvas, GameManager& gm) {
  vz::RectTransform& panel = ui::Fill("Start Panel", canvas);
  // The whole screen is the start button: any tap starts the level.
  vz::Image& hit = panel.gameObject().AddComponent<vz::Image>();
  hit.color = Color::Clear();
  BindStart(panel.gameObject().AddComponent<vz::Button>(), gm);
  // Between the upgrade cards and the hero on his pad.
  ui::Title("Tap", panel, {ui::kBottom, {0, 325}, {900, 130}}, "TAP TO THROW", 88, Color::White(), kGold)
      .gameObject()
      .AddComponent<TapToPlay>();
  ui::Label("Hint", panel, {ui::kBottom, {0, 262}, {900, 66}}, "press, drag to aim, release", 42,
            Color(1, 1, 1, 0.85f));
  return panel.gameObject();
}

// The shade is the panel itself, so switching this one object on or off takes the title and the
// cheer with it.
vz::GameObject& SuccessPanel(vz::RectTransform& canvas) {
  vz::Image& shade = ui::FullScreenShade("Success Panel", canvas, Color(0.05f, 0.12f, 0.08f, 0.35f));
  vz::RectTransform& panel = shade.rectTransform();
  ui::Title("Title", panel, {ui::kCentre, {0, 360}, {1000, 200}}, "LEVEL COMPLETE!", 110, kGold, kGoldDeep)
      .gameObject()
      .AddComponent<ImageScaleIncreaseUI>();
  // The way on is the bonus panel and the reward screen that follow, not a button here.
  vz::Text& cheer = ui::Label("Cheer", panel, {ui::kCentre, {0, 160}, {900, 120}}, "SMASHING!", 84);
  cheer.enableVertexGradient = true;  // the reveal works through the corner colours
  cheer.gameObject().AddComponent<ColorGradient_UI>().thisTMP = &cheer;
  return panel.gameObject();
}

// Plain pointers into the scene, which owns the objects. The button is a child of the withAd card,
// so it can be shown later than the card but not without it.
struct FailPanels {
  vz::GameObject* withAd;
  vz::GameObject* plain;
  vz::GameObject* button;
};

FailPanels OutOfStaminaPanels(vz::RectTransform& canvas, GameManager& gm) {
  vz::Image& shade = ui::FullScreenShade("Out Of Stamina Panel", canvas, kShade);
  vz::RectTransform& panel = shade.rectTransform();
  ui::RoundedPanel("Card", panel, {ui::kCentre, {0, 40}, {880, 800}}, Color::FromBytes(250, 246, 236), 60);
  vz::Text& title = ui::Title("Title", panel, {ui::kCentre, {0, 340}, {820, 120}}, "OUT OF THROWS", 80, kRed,
                              Color::FromBytes(170, 40, 50));
  title.enableWordWrapping = false;
  ui::Label("Text", panel, {ui::kCentre, {0, 220}, {800, 100}}, "The hammer is tired.", 54, kInk);
  // The continue by advertisement goes on this card (the offers part). Shown 3 s after the
  // pop-up, declining is the one way to end the level, so its loss is always reported.
  vz::Button& decline = ui::RoundedButton("No Thanks", panel, {ui::kCentre, {0, -170}, {420, 100}},
                                          Color::FromBytes(150, 150, 160), "give up", 48);
  decline.AddListener(&decline, [&gm] {
    ZervEvents::OutOfStaminaPanelClosed.Raise();
    gm.OnRetryButtonClicked_WithoutAd();
  });

  // The plain fail panel: the level flow only ever hides it.
  vz::Image& plain = ui::FullScreenShade("Fail Panel", canvas, kShade);
  return {&panel.gameObject(), &plain.gameObject(), &decline.gameObject()};
}

vz::Text& TopBar(vz::RectTransform& canvas, GameManager& gm) {
  vz::Text& level = ui::Title("Level", canvas, {ui::kTop, {0, -70}, {900, 110}}, "Level 1", 80, Color::White(),
                              Color::FromBytes(210, 226, 255));
  // The manager keeps the label so that it can replace the "Level 1" placeholder.
  gm.levelTMP = &level;
  return level;
}

// The coin on the left; the total fills the rest of the chip and shrinks to fit, so no
// total covers the coin. Both pulse about their middles, away from each other.
void Wallet(vz::RectTransform& canvas) {
  constexpr float kCoin = 84.0f, kPad = 10.0f, kGap = 16.0f;
  const vz::Vector2 size{320, 100};
  vz::Image& chip = ui::RoundedPanel("Wallet", canvas, {ui::kTopRight, {-30, -40}, size}, Color(0, 0, 0, 0.35f), 50);
  const float coinX = -size.x * 0.5f + kPad + kCoin * 0.5f;
  vz::Image& coin =
      ui::Picture("Point Icon", chip.rectTransform(), {ui::kCentre, {coinX, 0}, {kCoin, kCoin}}, reward_art::Coin());
  const float textLeft = kPad + kCoin + kGap, textWidth = size.x - textLeft - 2 * kPad;
  vz::Text& total = ui::Label("Points", chip.rectTransform(),
                              {ui::kCentre, {-size.x * 0.5f + textLeft + textWidth * 0.5f, 0}, {textWidth, 90}}, "$0",
                              60, Color::White(), vz::TextAlignment::Center);
  total.enableWordWrapping = false;
  total.enableAutoSizing = true;
  total.fontSizeMin = 26.0f;
  total.fontSizeMax = 60.0f;
  PointPopUpManager& wallet = chip.gameObject().AddComponent<PointPopUpManager>();
  wallet.pointTMP = &total;
  wallet.pointTextGO = &total.gameObject();
  wallet.pointImageGO = &coin.gameObject();
  // Little sparks where a knocked-off brick earns its point.
  vz::GameObject& pops = vz::CreateGameObject("Point Pop Ups");
  for (int i = 0; i < 6; ++i) {
    vz::GameObject& go = vz::CreateGameObject("Pop", &pops.transform());
    vz::ParticleSystem& ps = go.AddComponent<vz::ParticleSystem>();
    ps.main.playOnAwake = false;
    ps.main.loop = false;
    ps.main.duration = 0.6f;
    ps.main.startLifetime = {0.35f, 0.6f};
    ps.main.startSpeed = {2.0f, 4.0f};
    ps.main.startSize = {0.12f, 0.22f};
    ps.main.startColor = kGold;
    ps.main.startColorMax = Color::White();
    ps.main.simulationSpace = vz::ParticleSpace::World;
    ps.emission.rateOverTime = 0.0f;
    ps.emission.bursts = {vz::ParticleBurst{0.0f, 8, 12, 1, 0.01f}};
    ps.shape.shapeType = vz::ParticleShape::Sphere;
    ps.shape.radius = 0.2f;
    ps.sizeOverLifetime.enabled = true;
    wallet.popUps.emplace_back(&ps);
  }
}

void ProgressBar(vz::RectTransform& canvas) {
  // Managers sit outside the interface, which goes away while the shop shows.
  vz::GameObject& holder = vz::CreateGameObject("Progress Bar Manager");
  vz::Slider& bar = ui::Bar("Progress Bar", canvas, {ui::kTop, {0, -170}, {640, 42}}, Color(0, 0, 0, 0.35f), kGold);
  vz::RectTransform& barRect = *bar.gameObject().GetComponent<vz::RectTransform>();
  vz::Text& percent = ui::Label("Percentage", barRect, {ui::kCentre, {0, -52}, {300, 60}}, "%0", 40);
  ProgressBarManager& manager = holder.AddComponent<ProgressBarManager>();
  manager.progressBarGo = &bar.gameObject();
  manager.progressBar = &bar;
  manager.percentageTMP = &percent;
}

void LevelGroupPanel(vz::RectTransform& canvas) {
  vz::Image& groupPanel =
      ui::Panel("Level Slider Panel", canvas, {ui::kTop, {0, -250}, {700, 70}}, Color(0, 0, 0, 0.25f));
  vz::Image& fill = ui::Panel("Level Slider", groupPanel.rectTransform(), {ui::kCentre, {0, 0}, {680, 16}}, kGreen);
  fill.type = vz::ImageType::Filled;
  fill.fillMethod = vz::FillMethod::Horizontal;
  vz::GameObject& holder = vz::CreateGameObject("Level Panel");
  LevelPanel& panel = holder.AddComponent<LevelPanel>();
  panel.levelSliderPanel = &groupPanel.rectTransform();
  panel.levelSlider = &fill;
  for (int i = 0; i < 5; ++i) {
    float x = -280.0f + 140.0f * static_cast<float>(i);
    ui::Panel("Dot", groupPanel.rectTransform(), {ui::kCentre, {x, 0}, {62, 62}}, Color::White());
    panel.levelSliderText.emplace_back(
        &ui::Label("Number", groupPanel.rectTransform(), {ui::kCentre, {x, 0}, {62, 62}}, "", 34, kInk));
  }
  // Once play starts: the level's number in a badge on the progress bar's left end.
  vz::RectTransform& progress = ui::Rect("Level Progress Panel", canvas, {ui::kTop, {-330, -170}, {80, 80}});
  vz::Image& badge = ui::Panel("Badge", progress, {ui::kCentre, {0, 0}, {80, 80}}, kGold);
  badge.sprite = sprites::Disc();
  badge.raycastTarget = false;
  panel.levelProgressPanel = &progress;
  panel.levelText = &ui::Label("Level Text", progress, {ui::kCentre, {0, 0}, {80, 80}}, "", 40, kInk);
}

// A white badge at the screen's edge with a red arrow in it, turned toward the brick.
void BrickPointer(vz::RectTransform& canvas, vz::Transform* origin) {
  vz::RectTransform& area = ui::Fill("Pointer Area", canvas);
  vz::Image& badge = ui::Panel("Brick Pointer", area, {ui::kCentre, {0, 0}, {110, 110}}, Color(1, 1, 1, 0.95f));
  badge.sprite = sprites::Disc();
  vz::Image& arrow = ui::Panel("Arrow", badge.rectTransform(), {ui::kCentre, {0, 0}, {96, 96}}, Color::White());
  arrow.sprite = sprites::DownArrow();
  badge.raycastTarget = false;
  arrow.raycastTarget = false;
  UIdirection& pointer = badge.gameObject().AddComponent<UIdirection>();
  pointer.arrowRectTr = &arrow.rectTransform();
  pointer.playerTr = origin;
  pointer.firstImageScale = 0.0f;
  // Starts hidden, so the first hide has nothing to shrink.
  pointer.isVisible = false;
  badge.rectTransform().set_localScale({0, 0, 1});
}

}  // namespace

vz::GameObject& BuildLevelUi(const LevelUiOptions& options) {
  GameManager& gm = *options.gameManager;
  vz::Canvas& canvas = vz::CreateCanvas("Canvas");
  // The canvas takes its rectangle at its creation step, after the scene is built.
  vz::RectTransform& screen = *canvas.gameObject().GetComponent<vz::RectTransform>();
  BrickPointer(screen, options.pointerOrigin);

  // The rest of the interface keeps clear of the advertising banner's strip.
  vz::RectTransform& root = ui::Fill("Safe Area", screen);
  root.set_pivot({0.5f, 1.0f});
  root.set_sizeDelta({0.0f, -layout::kBannerStrip});

  TopBar(root, gm);
  Wallet(root);
  ProgressBar(root);
  LevelGroupPanel(root);
  ui::Fill(kHintLayer, root);

  gm.startPanel = &StartPanel(root, gm);
  gm.storePanel = &ui::Rect("Store Panel", root, {ui::kBottom, {0, 40}, {200, 200}}).gameObject();
  gm.successPanel = &SuccessPanel(root);
  FailPanels fail = OutOfStaminaPanels(root, gm);
  gm.failPanelWithAd = fail.withAd;
  gm.failPanel = fail.plain;
  gm.failButtonGO = fail.button;
  gm.successButtonGO = &ui::Rect("Success Button", root, {ui::kBottom, {0, 0}, {10, 10}}).gameObject();
  return root.gameObject();
}

}  // namespace scenes
