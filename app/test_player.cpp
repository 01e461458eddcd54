#include "app/test_player.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include "gameplay/core/GameLayers.h"
#include "gameplay/core/Globals.h"
#include "gameplay/core/SaveKeys.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/hammer/HammerTables.h"
#include "gameplay/hammer/VarovazuMovement.h"
#include "gameplay/level/Builder.h"
#include "gameplay/ui/UIdirection.h"
#include "interface/reward/MenuManager.h"
#include "interface/stamina/ContinueButton.h"
#include "interface/stamina/WarningImageController.h"
#include "interface/upgrades/PowerButton.h"
#include "interface/upgrades/RadiusAndScaleButton.h"
#include "interface/upgrades/StaminaButton.h"
#include "interface/wallet/PointPopUpManager.h"
#include "platform/ads/ad_service.h"
#include "platform/app/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/input/input_script.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/storage/prefs.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "scenes/parts/offers.h"
#include "scenes/parts/settings.h"

namespace varovazu {
namespace {

// The scene's objects the player looks at every frame, found once per scene: a handle
// reads as null once its scene is gone, and the next look finds the new one.
template <class T>
T* Cached(vz::Ref<T>& handle) {
  if (!handle) handle = vz::Ref<T>(vz::FindObjectOfType<T>());
  return handle.get();
}

vz::Ref<Builder> gBuilder;
vz::Ref<VarovazuMovement> gMovement;
vz::Ref<WarningImageController> gWarning;
vz::Ref<MenuManager> gMenu;

bool LevelStands() {
  Builder* builder = Cached(gBuilder);
  GameManager* gm = GameManager::Instance();
  return builder && builder->_isLoaded && gm && gm->startPanel && gm->startPanel->activeInHierarchy() &&
         UIdirection::Instance() && !UIdirection::Instance()->brickTrs.empty();
}

VarovazuMovement* Movement() { return Cached(gMovement); }

// The middle of the standing bricks; the origin when none stands.
vz::Vector3 BuildingCentre() {
  vz::Vector3 sum{0, 0, 0};
  int n = 0;
  if (UIdirection* pointer = UIdirection::Instance()) {
    for (const auto& ref : pointer->brickTrs) {
      if (ref && ref->gameObject().layer() == game_layers::kStandingBrick) {
        sum += ref->position();
        ++n;
      }
    }
  }
  return n > 0 ? sum / static_cast<float>(n) : sum;
}

constexpr int kStandingLayer = game_layers::kStandingBrick;

// Where a throw from `from` toward `target` first meets a standing brick (the hammer
// explodes at its first contact); the target itself when nothing is in the way.
vz::Vector3 FirstHit(const vz::Vector3& from, const vz::Vector3& target) {
  vz::RaycastHit hit;
  vz::Vector3 dir = target - from;
  const float length = vz::vec3::Magnitude(dir) + 1.0f;
  if (vz::Physics::Raycast(from, vz::vec3::Normalize(dir), hit, length, 1 << kStandingLayer)) {
    return hit.point;
  }
  return target;
}

// The standing brick whose throw explodes among the most standing bricks, within the
// explosion radius of the hammer's upgrade levels.
vz::Transform* PickTarget(const vz::Vector3& from, float radius) {
  UIdirection* pointer = UIdirection::Instance();
  if (!pointer) return nullptr;
  std::vector<vz::Transform*> standing;
  std::vector<vz::Vector3> at;
  for (const auto& ref : pointer->brickTrs) {
    // Knocked-off bricks stay listed until the pool takes them back.
    if (ref && ref->gameObject().activeInHierarchy() && ref->gameObject().layer() == kStandingLayer) {
      standing.push_back(ref.get());
      at.push_back(ref->position());
    }
  }
  const float reach = radius * radius;
  // Every few bricks is enough of a sample to aim well.
  const std::size_t step = std::max<std::size_t>(1, standing.size() / 120);
  vz::Transform* best = nullptr;
  int bestCount = -1;
  for (std::size_t i = 0; i < at.size(); i += step) {
    vz::Vector3 burst = FirstHit(from, at[i]);
    int count = 0;
    for (const vz::Vector3& other : at) count += vz::vec3::SqrMagnitude(other - burst) < reach ? 1 : 0;
    if (count > bestCount) {
      bestCount = count;
      best = standing[i];
    }
  }
  return best;
}

bool AdOnScreen() {
  return vz::ads::AdService::IsFullScreenAdShowing() || vz::ads::AdService::IsMediationDebuggerShowing();
}

// Like a player: sit through an advertisement, then tap its close button.
vz::Routine PassAdvertisements() {
  while (true) {
    co_await vz::until([] { return vz::ads::AdService::CloseButtonOnScreen() != nullptr; });
    vz::ads::AdService::CloseButtonOnScreen()->Press();
    co_await vz::next_frame();
  }
}

// A big offer's "no thanks" while its panel shows.
vz::Button* OfferDecline() {
  WarningImageController* warning = Cached(gWarning);
  if (!warning) return nullptr;
  for (const vz::Ref<vz::GameObject>& panel : {warning->bigGoldenHammerPanel, warning->bigStaminaPanel}) {
    if (!panel || !panel->activeInHierarchy()) continue;
    vz::Transform* card = panel->transform().Find(scenes::kOfferCard);
    vz::Transform* decline = card ? card->Find(scenes::kOfferDecline) : nullptr;
    vz::Button* button = decline ? decline->gameObject().GetComponent<vz::Button>() : nullptr;
    if (button && button->gameObject().activeInHierarchy() && button->interactable()) return button;
  }
  return nullptr;
}

// The rate-us pop-up's "later", when the pop-up shows at the start of a level.
vz::Routine DeclineRating() {
  co_await vz::next_frame();
  for (vz::Button* button : vz::FindObjectsOfType<vz::Button>()) {
    if (button->gameObject().name() != scenes::kRateUsLaterButton) continue;
    if (!button->gameObject().activeInHierarchy() || !button->interactable()) continue;
    button->Press();
    co_await vz::next_frame();
  }
}

// What a sensible player buys next: of the upgrades the wallet affords, the one at the
// lowest level (the cheaper on a tie), so the points spread across the three tracks.
UpgradeButton* NextUpgrade() {
  UpgradeButton* buttons[] = {vz::FindObjectOfType<PowerButton>(), vz::FindObjectOfType<RadiusAndScaleButton>(),
                              vz::FindObjectOfType<StaminaButton>()};
  UpgradeButton* best = nullptr;
  for (UpgradeButton* b : buttons) {
    if (!b || b->_max || !b->gameObject().activeInHierarchy() || !b->CanAfford()) continue;
    if (!best || b->Index() < best->Index() || (b->Index() == best->Index() && b->Price() < best->Price())) best = b;
  }
  return best;
}

// Before the start tap: taps the upgrade buttons while the points last.
vz::Routine BuyUpgrades() {
  constexpr int kMostTaps = 40;  // every track to a high bound, with room to spare
  for (int i = 0; i < kMostTaps; ++i) {
    vz::Ref<UpgradeButton> next(NextUpgrade());
    if (!next) co_return;
    const int before = next->Index();
    vz::Vector3 corners[4];
    next->gameObject().GetComponent<vz::RectTransform>()->GetWorldCorners(corners);
    const vz::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    vz::input::Play(vz::input::Script().Press({centre.x, centre.y}).Wait().Release());
    co_await vz::until([] { return vz::input::pendingScriptFrames() == 0; });
    co_await vz::next_frame();
    // A tap that missed (a screen scaled oddly) still buys it.
    if (next && next->Index() == before) {
      if (vz::Button* b = next->gameObject().GetComponent<vz::Button>()) b->Press();
    }
  }
}

// The reward screen's plain "no, thanks" once it shows and can be pressed.
vz::Button* RewardNextButton() {
  MenuManager* menu = Cached(gMenu);
  if (!menu || !menu->noTnxButton || !menu->noTnxButton->gameObject().activeInHierarchy()) return nullptr;
  vz::Button* button = menu->noTnxButton->gameObject().GetComponent<vz::Button>();
  return button && button->interactable() ? button : nullptr;
}

// A shown button of the bonus-level progress panel (it leads on to the reward screen).
vz::Button* ProgressPanelButton() {
  GameManager* gm = GameManager::Instance();
  if (!gm || !gm->levelProcessPanel || !gm->levelProcessPanel->activeInHierarchy()) return nullptr;
  for (vz::Button* button : gm->levelProcessPanel->GetComponentsInChildren<vz::Button>()) {
    if (button->interactable()) return button;
  }
  return nullptr;
}

// The out-of-stamina card's continue by advertisement, once it shows and can be pressed
// (it is spent after one watched continue in a level).
bool OutOfStaminaShown() {
  GameManager* gm = GameManager::Instance();
  return gm && gm->failPanelWithAd && gm->failPanelWithAd->activeInHierarchy();
}

vz::Button* ContinueOffer() {
  if (!OutOfStaminaShown()) return nullptr;
  for (ContinueButton* offer : GameManager::Instance()->failPanelWithAd->GetComponentsInChildren<ContinueButton>()) {
    vz::Button* button = offer->continueButton.get();
    if (button && button->gameObject().activeInHierarchy() && button->interactable()) return button;
  }
  return nullptr;
}

// Taps a button where it shows; a tap that missed (a screen scaled oddly) presses it.
vz::Routine TapButton(vz::Ref<vz::Button> button, std::function<bool()> stillWaiting) {
  vz::Vector3 corners[4];
  button->gameObject().GetComponent<vz::RectTransform>()->GetWorldCorners(corners);
  const vz::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  vz::input::Play(vz::input::Script().Press({centre.x, centre.y}).Wait().Release());
  co_await vz::until([] { return vz::input::pendingScriptFrames() == 0; });
  co_await vz::next_frame();
  if (button && stillWaiting()) button->Press();
}

// Takes the plain reward the way a player would: on past the bonus-level panel, then
// "no, thanks" on the reward screen.
vz::Routine TakePlainReward() {
  constexpr float kPatience = 40.0f;  // game seconds; the screen comes about 9 s after a win
  const float from = vz::Time::time();
  auto waiting = [from] { return !RewardNextButton() && vz::Time::time() - from <= kPatience; };
  while (waiting()) {
    if (vz::Button* next = ProgressPanelButton()) {
      co_await TapButton(next, [] { return ProgressPanelButton() != nullptr; });
    }
    co_await vz::next_frame();
  }
  vz::Button* button = RewardNextButton();
  if (!button) {
    vz::LogError("test player: no reward screen after the win; leaving through the level flow");
    if (GameManager* gm = GameManager::Instance()) gm->RestartWithDelay();
    co_return;
  }
  co_await TapButton(button, [] { return RewardNextButton() != nullptr; });
}

}  // namespace

void TestPlayer::Start() {
  StartCoroutine(PassAdvertisements());
  StartCoroutine(Play());
}

vz::Routine TestPlayer::Tap(float x, float y) {
  vz::input::Play(vz::input::Script().Press({x, y}).Wait().Release());
  co_await vz::until([] { return vz::input::pendingScriptFrames() == 0; });
}

// A press on the hero, where the camera shows it, kept inside the play between the
// interface's top and bottom bars.
vz::Vector2 ThrowStart() {
  const float w = static_cast<float>(vz::Screen::width());
  const float h = static_cast<float>(vz::Screen::height());
  VarovazuMovement* m = Movement();
  vz::Camera* camera = vz::Camera::main();
  if (!m || !m->vuviPelvisTr || !camera) return {w * 0.5f, h * 0.35f};
  const vz::Vector3 at = camera->WorldToScreenPoint(m->vuviPelvisTr->position());
  return {std::clamp(at.x, w * 0.2f, w * 0.8f), std::clamp(at.y, h * 0.2f, h * 0.6f)};
}

std::optional<vz::Vector2> AimedDragEnd(vz::Vector2 start) {
  VarovazuMovement* m = Movement();
  if (!m || !m->centerTr) return std::nullopt;
  const float radius = m->_s ? hammer_tables::ExplosionRadius(*m->_s) : 2.4f;
  vz::Transform* target = PickTarget(m->centerTr->position(), radius);
  if (!target) return std::nullopt;
  // The drag's direction is the throw's; a tenth of the screen reaches full length.
  const vz::Vector3 toTarget = target->position() - m->centerTr->position();
  const vz::Vector3 u = vz::vec3::Normalize({toTarget.x, toTarget.y, 0});
  return vz::Vector2{start.x + u.x * 0.12f * static_cast<float>(vz::Screen::width()),
                     start.y + u.y * 0.12f * static_cast<float>(vz::Screen::height())};
}

// The hammer can be picked up again: held, or lying still, or long enough in flight.
// Pressing brings the hero to the hammer, so a hammer bouncing away from the building is
// taken again at the building's edge, as a player would, before it flies far to the side.
bool HammerReady(float thrownAt) {
  VarovazuMovement* m = Movement();
  if (!m || m->_isSlowed) return false;
  if (m->isCatch) return true;
  float since = vz::Time::time() - thrownAt;
  vz::Rigidbody* body = m->_rb.get();
  if (!body) return since > 3.0f;
  const bool still = vz::vec3::Magnitude(body->velocity()) < 0.5f;
  const vz::Vector3 away = m->transform().position() - BuildingCentre();
  const float distance = vz::vec3::Magnitude(away);
  const bool leaving = glm::dot(body->velocity(), away) > 0.0f && distance > 12.0f && distance < 16.0f;
  return (still && since > 0.8f) || leaving || since > 3.0f;
}

vz::Routine TestPlayer::Throw() {
  const vz::Vector2 start = ThrowStart();
  vz::input::Play(vz::input::Script().Press(start));
  co_await vz::until([] { return vz::input::pendingScriptFrames() == 0; });
  co_await vz::next_frame();
  co_await vz::next_frame();
  const std::optional<vz::Vector2> end = AimedDragEnd(start);
  if (!end) {
    vz::input::Play(vz::input::Script().Release());
    co_return;
  }
  vz::input::Play(vz::input::Script().MoveTo((start + *end) * 0.5f).Wait().MoveTo(*end).Wait().Wait().Release());
  co_await vz::until([] { return vz::input::pendingScriptFrames() == 0; });
}

vz::Routine TestPlayer::PlayLevel(LevelReport& report) {
  const float askedAt = vz::Time::unscaledTime();
  co_await vz::until([&] { return LevelStands() || vz::Time::unscaledTime() - askedAt > levelWaitLimit; });
  report.level = vz::PlayerPrefs::GetInt(save_keys::kLevelIndex) + 1;
  if (!LevelStands()) {
    report.failure = "no level stood within " + std::to_string(static_cast<int>(levelWaitLimit)) + " s";
    co_return;
  }
  report.standing = Globals::currentLevelBrickCount;
  co_await vz::until([] { return !AdOnScreen(); });
  co_await DeclineRating();
  co_await BuyUpgrades();
  const float startedAt = vz::Time::time();
  co_await Tap(vz::Screen::width() * 0.5f, vz::Screen::height() * 0.5f);
  co_await vz::next_frame();
  co_await vz::next_frame();
  float thrownAt = -10.0f;
  float outOfStaminaSince = -1.0f;
  // The card's buttons come 1.5 s after it; a continue that never comes is a loss.
  constexpr float kContinuePatience = 4.0f;
  while (true) {
    VarovazuMovement* m = Movement();
    if (m && m->success) {
      report.won = true;
      break;
    }
    if (OutOfStaminaShown()) {
      // As a player would: the continue by advertisement, while the card offers it.
      if (vz::Button* offer = ContinueOffer()) {
        if (m) report.throws += m->throwCount;  // the continue starts the count again
        co_await TapButton(vz::Ref<vz::Button>(offer), [] { return ContinueOffer() != nullptr; });
        ++report.continues;
        co_await vz::until([] { return !OutOfStaminaShown() && !AdOnScreen(); });
        thrownAt = -10.0f;
        continue;
      }
      if (outOfStaminaSince < 0.0f) outOfStaminaSince = vz::Time::time();
      if (vz::Time::time() - outOfStaminaSince > kContinuePatience) {
        report.failure = "out of stamina";
        break;
      }
      co_await vz::next_frame();
      continue;
    }
    outOfStaminaSince = -1.0f;
    if (vz::Time::time() - startedAt > levelTimeLimit) {
      report.failure = "took over " + std::to_string(static_cast<int>(levelTimeLimit)) + " s of game time";
      break;
    }
    if (vz::Button* decline = OfferDecline()) {
      decline->Press();
      co_await vz::next_frame();  // pointer input returns a frame after the decline
    }
    if (!AdOnScreen() && HammerReady(thrownAt)) {
      vz::LogVerbose("test player: throw with " + std::to_string(Globals::activatedBrickCount) + " of " +
                     std::to_string(report.standing) + " bricks down");
      co_await Throw();
      thrownAt = vz::Time::time();
    }
    co_await vz::next_frame();
  }
  if (VarovazuMovement* m = Movement()) report.throws += m->throwCount;
  report.bricks = Globals::activatedBrickCount;
  if (PointPopUpManager* wallet = PointPopUpManager::Instance()) report.points = wallet->point;
}

vz::Routine TestPlayer::Play() {
  bool allWon = true;
  for (int i = 0; i < levelsToPlay; ++i) {
    LevelReport report;
    co_await PlayLevel(report);
    if (onLevel) onLevel(report);
    if (!report.won) {
      allWon = false;
      break;
    }
    // On to the next level through the reward screen.
    co_await TakePlainReward();
    co_await vz::until([] { return !LevelStands(); });
  }
  finished_ = true;
  if (onFinished) onFinished(allWon);
}

void StartAutoplay(int levels) {
  vz::GameObject& go = vz::CreateGameObject("Test Player");
  vz::DontDestroyOnLoad(go);
  TestPlayer& player = go.AddComponent<TestPlayer>();
  player.levelsToPlay = levels;
  player.onLevel = [](const LevelReport& r) {
    if (r.won) {
      std::printf("level %d won in %d throws, %d bricks, %d points%s\n", r.level, r.throws, r.bricks, r.points,
                  r.continues > 0 ? " (continued by advertisement)" : "");
    } else {
      std::printf("level %d lost after %d throws, %d of %d bricks: %s\n", r.level, r.throws, r.bricks, r.standing,
                  r.failure.c_str());
    }
    std::fflush(stdout);
  };
  player.onFinished = [](bool allWon) { vz::Application::Quit(allWon ? 0 : 1); };
}

}  // namespace varovazu
