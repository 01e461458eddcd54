/*
 * Lays out the reward card and hands its widgets to a MenuManager on that card, which runs the
 * screen. BuildRewardScreen calls the helpers one after another; CoinTarget comes last because it
 * may fall back on the total label that Earnings makes. The finished panel is switched off and
 * given to the GameManager as its leaderboard panel, and a cue on a separate object opens it when
 * the progress panel stays away. The claim and the plain next each close the other, so the player
 * leaves by one of them.
 */
#include "scenes/parts/reward.h"

#include <cmath>
#include <string>
#include <vector>

#include "gameplay/core/ZervEvents.h"
#include "gameplay/flow/GameManager.h"
#include "interface/leaderboard/DashBoard.h"
#include "interface/reward/MenuManager.h"
#include "interface/wallet/PointPopUpManager.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/ui_object.h"
#include "scenes/parts/drawn_sprites.h"
#include "scenes/parts/leaderboard.h"
#include "scenes/parts/palette.h"
#include "scenes/parts/reward_art.h"
#include "scenes/parts/ui_kit.h"

namespace scenes {
namespace {

using vz::Color;
using namespace palette;

// One entry per zone, from left to right. kZoneColours, kZoneInk and kZoneCentres follow the same
// order and need the same length, and kZoneBorders has one entry fewer; change them together.
const std::vector<int> kFactors{2, 3, 5, 3, 2};
const std::vector<Color> kZoneColours{Color::FromBytes(90, 170, 235), Color::FromBytes(120, 200, 110),
                                      Color::FromBytes(255, 190, 50), Color::FromBytes(120, 200, 110),
                                      Color::FromBytes(90, 170, 235)};
const Color kZoneInk[] = {Color::FromBytes(40, 110, 190), Color::FromBytes(60, 150, 70), Color::FromBytes(220, 130, 20),
                          Color::FromBytes(60, 150, 70), Color::FromBytes(40, 110, 190)};
constexpr float kGaugeSpan = 22.0f;  // a little wider than the needle's 20 degrees
// Degrees from straight up, positive to the left. Neighbouring borders enclose a zone: 12 and 4
// bound the second one, whose label stands at their middle, 8.
const std::vector<float> kZoneBorders{12.0f, 4.0f, -4.0f, -12.0f};
constexpr float kZoneCentres[] = {16.5f, 8.0f, 0.0f, -8.0f, -16.5f};
// Long enough for the plain reward's coins to reach the wallet before the map takes over.
constexpr float kPlainExitDelay = 1.0f;

// After a normal win the bonus-level progress panel comes first and leads on to this
// screen; where no such panel opened, the screen opens as soon as the flow would show it.
class RewardScreenCue : public vz::Component {
 public:
  vz::Ref<GameManager> gameManager;

  void Start() override { ZervEvents::PopProgressPanel.Add(this, &RewardScreenCue::OnProgressPanel); }
  // The event isn't owned by this component, so the cue has to take itself off it or it would be
  // called after it is gone.
  void OnDisable() override { ZervEvents::PopProgressPanel.Remove(this, &RewardScreenCue::OnProgressPanel); }

  void OnProgressPanel() { StartCoroutine(OpenUnlessTheProgressPanelShows()); }

 private:
  // The progress panel shows itself in its own handler of the same event: one frame on,
  // it has.
  vz::Routine OpenUnlessTheProgressPanelShows() {
    co_await vz::next_frame();
    // Tested after the wait, since the manager may have been destroyed during that frame.
    if (!gameManager) co_return;
    const vz::Ref<vz::GameObject>& progress = gameManager->levelProcessPanel;
    // Asks for the state in the hierarchy: a panel switched on below an inactive parent can't be
    // seen, so it doesn't hold this screen back.
    if (progress && progress->activeInHierarchy()) co_return;
    gameManager->leaderboardactivate();
  }
};

void Header(vz::RectTransform& card, MenuManager& menu) {
  ui::Title("Title", card, {ui::kTop, {0, -30}, {900, 120}}, "YOUR REWARD", 90, kGold, kGoldDeep);
  ui::Label("Leaderboard Title", card, {ui::kTop, {0, -140}, {800, 56}}, "LEADERBOARD", 44, kInk);
  menu.leaderboard = &BuildLeaderboard(card, {ui::kCentre, {0, 335}, {820, 420}});
}

// The level's points on the left of the dial, the wallet total on its right.
void Earnings(vz::RectTransform& card, MenuManager& menu) {
  vz::Image& chip =
      ui::RoundedPanel("Earned", card, {ui::kCentre, {-320, -170}, {270, 110}}, Color::FromBytes(255, 240, 200), 40);
  // The coin beside the level's points also marks where the flying coins set out; CoinTarget sets
  // the other end.
  menu.coinIconFirstPoint =
      &ui::Picture("Coin", chip.rectTransform(), {{0.0f, 0.5f}, {18, 0}, {72, 72}}, reward_art::Coin()).rectTransform();
  menu.pointText = &ui::Label("Points", chip.rectTransform(), {{1.0f, 0.5f}, {-20, 0}, {160, 100}}, "0", 58, kInk,
                              vz::TextAlignment::Right);
  vz::Image& total =
      ui::RoundedPanel("Total", card, {ui::kCentre, {320, -170}, {270, 110}}, Color::FromBytes(230, 236, 250), 40);
  ui::Label("Total Caption", total.rectTransform(), {ui::kTop, {0, 24}, {270, 44}}, "TOTAL", 32, kInk);
  menu.totalPointTMP =
      &ui::Label("Total Points", total.rectTransform(), {ui::kCentre, {0, 0}, {250, 100}}, "0", 58, kGoldDeep);
}

// Builds the dial around one point, the centre of a small rectangle: the needle turns about it,
// the gauge is shifted to fit it, and the labels stand on a circle around it. Moving the rectangle
// moves them all together.
void Needle(vz::RectTransform& card, MenuManager& menu) {
  reward_art::GaugeShape shape;
  shape.span = kGaugeSpan;
  shape.inner = 250.0f;
  shape.outer = 420.0f;
  shape.borders = kZoneBorders;
  shape.colours = kZoneColours;
  vz::RectTransform& dial = ui::Rect("Dial", card, {ui::kCentre, {0, -395}, {10, 10}});
  vz::Image& gauge = ui::Picture("Gauge", dial, {ui::kCentre, {0, 0}, {10, 10}}, reward_art::Gauge(shape));
  gauge.SetNativeSize();
  gauge.rectTransform().set_pivot({0.5f, 0.0f});
  // Puts the sprite's own pivot on the dial's centre, with the image held by its bottom edge. For
  // a picture 200 high with a pivot y of -0.5, the pivot lies 100 below the picture, so the bottom
  // edge goes 100 above the centre.
  gauge.rectTransform().set_anchoredPosition({0.0f, -gauge.sprite->pivot.y * gauge.sprite->rect.height});
  for (std::size_t i = 0; i < kFactors.size(); ++i) {
    // A positive angle turns to the left, hence the minus before the sine. The first zone, at 16.5
    // degrees on a radius of 452, gets its label at about (-128, 433), 32 beyond the band's outer
    // edge.
    const float a = kZoneCentres[i] * vz::mathf::kDeg2Rad;
    // Just outside the band, where each zone is wide enough for its label.
    const vz::Vector2 at{-std::sin(a) * 452.0f, std::cos(a) * 452.0f};
    vz::Text& label = ui::Label("Zone " + std::to_string(i), dial, {ui::kCentre, at, {90, 50}}, "", 38, kZoneInk[i]);
    label.rectTransform().set_localRotation(vz::quat::Euler(0, 0, kZoneCentres[i]));
    // Added in zone order, so a label's index matches its factor in ADVmultiple.
    menu.ADVmultipleText.emplace_back(&label);
  }
  menu.ADVmultiple = kFactors;
  constexpr int kNeedleLength = 400;
  // The width is twice the hub's radius and the height is the length the sprite is drawn for, so
  // the picture isn't stretched.
  vz::Image& needle =
      ui::Panel("Needle", dial, {ui::kCentre, {0, 0}, {2 * reward_art::kNeedleHub, kNeedleLength}}, Color::White());
  needle.sprite = reward_art::Needle(kNeedleLength);
  needle.raycastTarget = false;
  // With the sprite's pivot as the rectangle's, a rotation turns the needle about its hub; the
  // position is then set to zero to lay that pivot on the dial's centre.
  needle.rectTransform().set_pivot(needle.sprite->pivot);
  needle.rectTransform().set_anchoredPosition({0, 0});
  menu.needle = &needle.rectTransform();
  vz::RectTransform& reward = ui::Rect("Multiplied", card, {ui::kCentre, {0, -458}, {300, 90}});
  ui::Picture("Coin", reward, {{0.0f, 0.5f}, {10, 0}, {64, 64}}, reward_art::Coin());
  menu.pointADVtext =
      &ui::Label("Reward", reward, {{1.0f, 0.5f}, {0, 0}, {216, 90}}, "0", 64, kInk, vz::TextAlignment::Left);
}

// The claim through a rewarded advertisement, and the plain next that leads to the map.
void Buttons(vz::RectTransform& card, MenuManager& menu, GameManager& gm, RewardedPlacements* rewarded) {
  vz::RectTransform& collect = ui::Rect("Button Collect Panel", card, {ui::kCentre, {0, -573}, {600, 160}});
  // The claim button is a child of this panel, so it stays hidden until buttonCollectPanel is
  // switched on.
  collect.gameObject().SetActive(false);
  menu.buttonCollectPanel = &collect.gameObject();
  vz::Button& claim =
      ui::RoundedButton("ADV Button", collect, {ui::kCentre, {0, 0}, {580, 140}}, kGreen, "CLAIM", 66, 0.45f);
  vz::RectTransform& claimRect = *claim.gameObject().GetComponent<vz::RectTransform>();
  vz::Image& badge =
      ui::RoundedPanel("Ad Badge", claimRect, {{0.0f, 0.5f}, {30, 0}, {96, 64}}, Color(1, 1, 1, 0.9f), 20);
  ui::Label("Ad", badge.rectTransform(), {ui::kCentre, {0, 0}, {96, 64}}, "AD", 34, kGreen);
  menu.ADVButton = &claimRect;
  // The press itself pays nothing here; the multiplied reward comes from the placement's callback
  // below.
  claim.onClick.Add(&menu, &MenuManager::AdvertiesmentNextButton);

  vz::Button& decline =
      ui::RoundedButton("No Thanks Button", card, {ui::kCentre, {0, -702}, {400, 80}}, kGrey, "No, thanks", 44, 0.45f);
  menu.noTnxButton = decline.gameObject().GetComponent<vz::RectTransform>();
  // The callbacks outlast this call, so they hold references that turn empty when an object is
  // destroyed, and test each before use.
  vz::Ref<MenuManager> menuRef(&menu);
  vz::Ref<GameManager> gmRef(&gm);
  vz::Ref<vz::Button> declineRef(&decline);
  vz::Ref<vz::GameObject> collectRef(&collect.gameObject());
  decline.AddListener(&decline, [menuRef, gmRef, declineRef, collectRef] {
    // One way out: the plain reward closes the claim.
    if (declineRef) declineRef->set_interactable(false);
    if (collectRef) collectRef->SetActive(false);
    if (menuRef) menuRef->NextButton();
    // The exit is delayed, not immediate, because NextButton has just started paying out.
    if (gmRef) gmRef->Invoke(&GameManager::OnRestartButtonClicked, kPlainExitDelay);
  });
  // Without a placement list the screen is complete, but the claim has no reward or failure
  // callback.
  if (!rewarded) return;
  vz::Ref<vz::Button> claimRef(&claim);
  rewarded->push_back({kRewardPlacement, &claim,
                       [menuRef, declineRef] {
                         // One way out: the claim closes the plain next, shown or due.
                         if (declineRef) declineRef->gameObject().SetActive(false);
                         if (!menuRef) return;
                         // The plain next may still be waiting for its delayed opening; hiding it
                         // alone would be undone when that call came due.
                         menuRef->CancelInvoke(&MenuManager::OpenNoThxButton);
                         menuRef->AdvNextButtonWithMultiply();
                       },
                       [claimRef] {
                         // After a failure the claim can be pressed again. The plain next wasn't
                         // touched, so both ways stay open.
                         if (claimRef) claimRef->set_interactable(true);
                       }});
}

// Looks the wallet up in the scene, so the wallet has to be built before this screen.
void CoinTarget(MenuManager& menu) {
  PointPopUpManager* wallet = vz::FindObjectOfType<PointPopUpManager>();
  vz::RectTransform* icon =
      wallet && wallet->pointImageGO ? wallet->pointImageGO->GetComponent<vz::RectTransform>() : nullptr;
  if (!icon) {
    vz::LogError("reward screen: no wallet icon for the coins to fly to; they fly to the screen's total");
    // The fallback keeps the coins' flight on the card; the target is null just when there is no
    // total label either.
    icon = menu.totalPointTMP ? &menu.totalPointTMP->rectTransform() : nullptr;
  }
  menu.coinIconTargetPoint = icon;
}

}  // namespace

// The game manager, the canvas and the canvas's RectTransform are used without a test, so all of
// them must exist; the placement list may be null.
RewardParts BuildRewardScreen(const RewardOptions& options) {
  GameManager& gm = *options.gameManager;
  vz::RectTransform& root = *options.canvas->GetComponent<vz::RectTransform>();
  vz::Image& shade = ui::FullScreenShade("Reward Panel", root, kShade);
  vz::RectTransform& panel = shade.rectTransform();
  vz::Image& card = ui::RoundedPanel("Card", panel, {ui::kCentre, {0, -50}, {960, 1520}}, kCard, 60);
  MenuManager& menu = card.gameObject().AddComponent<MenuManager>();
  vz::RectTransform& cardRect = card.rectTransform();
  Header(cardRect, menu);
  Earnings(cardRect, menu);
  Needle(cardRect, menu);
  Buttons(cardRect, menu, gm, options.rewarded);
  CoinTarget(menu);
  panel.gameObject().SetActive(false);
  // The flow opens its leaderboard panel after a won bonus level and from the progress
  // panel; this screen carries the leaderboard.
  gm.leaderboardPanel = &panel.gameObject();
  // The cue can't sit on the panel: that starts inactive, so Start would not run and the event
  // would go unheard.
  vz::CreateGameObject("Reward Screen Cue").AddComponent<RewardScreenCue>().gameManager = &gm;
  return {&panel.gameObject(), &menu};
}

}  // namespace scenes
