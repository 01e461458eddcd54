/*
 * Walks the running game through its screens with scripted pointer input and saves a picture of
 * each. StartShotTour makes an object that survives scene loads, and its Start runs two coroutines
 * side by side: Tour follows the route while CloseAdvertisements taps ads away. The small helpers
 * poll the scene, and ShotWhen waits on them before taking a picture. Each stage starts from the
 * screen the one before it left, so their order matters. Failures collect in `missed`, which sets
 * the exit code at the end.
 */
#include "tools/shots/shot_tour.h"

#include <cstdio>
#include <sstream>

#include "app/test_player.h"
#include "gameplay/destruction/CollisionSphere.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/hammer/VarovazuMovement.h"
#include "gameplay/level/Builder.h"
#include "gameplay/ui/UIdirection.h"
#include "interface/reward/MenuManager.h"
#include "interface/stamina/WarningImageController.h"
#include "platform/ads/ad_service.h"
#include "platform/app/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/input/input_script.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/storage/prefs.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace shots {
namespace {

std::vector<std::string> Chain(const std::string& name) {
  std::vector<std::string> parts;
  std::stringstream in(name);
  for (std::string part; std::getline(in, part, '/');) parts.push_back(part);
  return parts;
}

// Compares from the last name upwards through direct parents, so no level may be left out:
// "Settings Panel/Card/Close" needs Card in between. Running out of parents before names is no
// match.
bool EndsWith(vz::Transform& t, const std::vector<std::string>& chain) {
  vz::Transform* at = &t;
  for (auto name = chain.rbegin(); name != chain.rend(); ++name, at = at->parent()) {
    if (!at || at->gameObject().name() != *name) return false;
  }
  return true;
}

// The shown widget of that name or chain of names, if any.
vz::RectTransform* Widget(const std::string& name) {
  const std::vector<std::string> chain = Chain(name);
  // The first match wins, so a name shared by several widgets needs parents in its chain to tell
  // them apart.
  for (vz::RectTransform* rect : vz::FindObjectsOfType<vz::RectTransform>()) {
    if (EndsWith(rect->transform(), chain)) return rect;
  }
  return nullptr;
}

bool Shown(const std::string& name) { return Widget(name) != nullptr; }

// The midpoint of two opposite corners, which Tap plays as a pointer position.
vz::Vector2 Centre(const vz::RectTransform& rect) {
  vz::Vector3 corners[4];
  rect.GetWorldCorners(corners);
  const vz::Vector3 c = (corners[0] + corners[2]) * 0.5f;
  return {c.x, c.y};
}

// Takes fractions of the screen, so the input points follow whatever size is in use: (0.5, 0.35)
// on 1000 by 2000 is (500, 700).
vz::Vector2 ScreenAt(float x, float y) {
  return {static_cast<float>(vz::Screen::width()) * x, static_cast<float>(vz::Screen::height()) * y};
}

// The start screen counts as ready only when the builder is loaded, the start panel is active and
// bricks are listed. Tour waits on this between stages, and Store uses it to confirm the way back.
bool LevelStands() {
  Builder* builder = vz::FindObjectOfType<Builder>();
  GameManager* gm = GameManager::Instance();
  return builder && builder->_isLoaded && gm && gm->startPanel && gm->startPanel->activeInHierarchy() &&
         UIdirection::Instance() && !UIdirection::Instance()->brickTrs.empty();
}

bool Active(const vz::Ref<vz::GameObject>& go) { return go && go->activeInHierarchy(); }

VarovazuMovement* Movement() { return vz::FindObjectOfType<VarovazuMovement>(); }

bool HammerReady() {
  VarovazuMovement* m = Movement();
  return m && !m->_isSlowed && !m->hammerCollActive;
}

// A sphere counts as exploding once its x scale passes 1.
bool Exploding() {
  for (CollisionSphere* sphere : vz::FindObjectsOfType<CollisionSphere>()) {
    if (sphere->transform().localScale().x > 1.0f) return true;
  }
  return false;
}

// The middle of the standing bricks.
vz::Vector3 BuildingMiddle() {
  vz::Vector3 sum{0, 0, 0};
  int n = 0;
  if (UIdirection* pointer = UIdirection::Instance()) {
    for (const auto& brick : pointer->brickTrs) {
      if (!brick) continue;
      sum += brick->position();
      ++n;
    }
  }
  // With no bricks the result is the origin, which also avoids dividing by zero.
  return n > 0 ? sum / static_cast<float>(n) : sum;
}

// Both the panel and its button must be active. This ends the throwing loop in Offers.
bool OutOfStaminaCard() {
  GameManager* gm = GameManager::Instance();
  return gm && Active(gm->failPanelWithAd) && Active(gm->failButtonGO);
}

bool AdOnScreen() { return vz::ads::AdService::IsFullScreenAdShowing(); }

bool MapShows() {
  vz::GameObject* camera = vz::GameObject::Find("Map Camera");
  return camera && camera->activeInHierarchy();
}

// Once the claim shows: the test player takes the plain reward as soon as it is offered,
// which closes the claim.
bool RewardScreen() {
  MenuManager* menu = vz::FindObjectOfType<MenuManager>();
  return menu && Active(menu->buttonCollectPanel);
}

}  // namespace

void ShotTour::Start() {
  // A player who has come back a few times: both big offers are due at low stamina.
  vz::PlayerPrefs::SetInt("goldenHammerInt", WarningImageController::kGoldenHammerGate);
  vz::PlayerPrefs::SetInt("staminaInt", WarningImageController::kEndlessStaminaGate);
  // The ad closer has to run beside the tour, because Tour only waits for an ad to go and does not
  // close it.
  StartCoroutine(CloseAdvertisements());
  StartCoroutine(Tour());
}

// A player sits through each advertisement and taps its close button.
vz::Routine ShotTour::CloseAdvertisements() {
  while (true) {
    co_await vz::until([] { return vz::ads::AdService::CloseButtonOnScreen() != nullptr; });
    // Looked up again after the wait, as the button may be gone by the time the coroutine resumes.
    if (vz::ads::AdService::CloseButtonOnScreen()) {
      co_await Tap(Centre(*vz::ads::AdService::CloseButtonOnScreen()->GetComponent<vz::RectTransform>()));
    }
    co_await vz::realtime(0.5f);
  }
}

// A failed save goes into `missed` and the tour carries on, so one bad picture still shows in the
// exit code.
void ShotTour::Shot(const std::string& name) {
  const std::filesystem::path file = folder / (name + ".png");
  if (vz::Renderer::SaveScreenshot(file)) {
    written.push_back(name);
    std::printf("wrote %s\n", file.c_str());
  } else {
    missed.push_back(name + " (no picture)");
  }
}

// `name` is a reference held across suspensions, so callers must co_await the call in the same
// expression that makes the string. Patience is counted in unscaled time.
vz::Routine ShotTour::ShotWhen(const std::string& name, std::function<bool()> shown, float settle, float patience) {
  const float from = vz::Time::unscaledTime();
  co_await vz::until([&] { return shown() || vz::Time::unscaledTime() - from > patience; });
  // The wait ends on success or on timeout, and this second check tells them apart. A timeout
  // records a miss and lets the tour go on.
  if (!shown()) {
    missed.push_back(name);
    vz::LogError("shots: the screen \"" + name + "\" did not come");
    co_return;
  }
  // Gives the screen time to finish appearing. The condition is not checked again before the
  // picture.
  co_await vz::realtime(settle);
  Shot(name);
}

vz::Routine ShotTour::Tap(vz::Vector2 at) {
  vz::input::Play(vz::input::Script().Press(at).Wait().Release());
  // Returns only after the script has drained and one more frame has passed, so the next step does
  // not overlap this tap.
  co_await vz::until([] { return vz::input::pendingScriptFrames() == 0; });
  co_await vz::next_frame();
}

vz::Routine ShotTour::Tap(const std::string& widget) {
  vz::RectTransform* rect = Widget(widget);
  // A missing widget is recorded and skipped, so later steps still run from whatever screen is
  // showing.
  if (!rect) {
    missed.push_back("tap on " + widget);
    vz::LogError("shots: no shown widget \"" + widget + "\" to tap");
    co_return;
  }
  co_await Tap(Centre(*rect));
  co_await vz::realtime(0.4f);
}

vz::Routine ShotTour::Tour() {
  co_await vz::until(LevelStands);
  co_await vz::until([] { return !AdOnScreen(); });
  co_await vz::realtime(1.5f);
  Shot("start");
  // The first play shows the tutorial; the menus come on the retry's start screen.
  co_await Play();
  co_await Offers();
  co_await vz::until(LevelStands);
  co_await vz::realtime(1.0f);
  co_await Menus();
  co_await Store();
  co_await Win();
  std::printf("%zu pictures in %s\n", written.size(), folder.c_str());
  for (const std::string& miss : missed) std::printf("missed: %s\n", miss.c_str());
  // The exit code is 0 only if nothing was missed.
  vz::Application::Quit(missed.empty() ? 0 : 1);
}

vz::Routine ShotTour::Menus() {
  co_await Tap("Settings Button");
  co_await ShotWhen(
      "settings", [] { return Shown("Settings Panel"); }, 0.6f, 5.0f);
  co_await Tap("Settings Panel/Card/Close");
  co_await Tap("Shop Button");
  // Each word names three things: "Colors" taps "Colors Tab", waits for "Colors Panel" and saves
  // "shop-colors.png". The shop is left open for Store to start from.
  for (const char* tab : {"Colors", "Hammers", "Gear"}) {
    co_await Tap(std::string(tab) + " Tab");
    std::string name = "shop-" + std::string(tab);
    for (char& c : name) c = static_cast<char>(std::tolower(c));
    co_await ShotWhen(
        name, [tab] { return Shown(std::string(tab) + " Panel"); }, 0.5f, 5.0f);
  }
}

vz::Routine ShotTour::Store() {
  co_await Tap("Store Button");
  for (const char* tab : {"NEW", "POPULAR", "STAR", "EXCLUSIVE"}) {
    co_await Tap(std::string(tab) + " Tab");
    std::string name = "store-" + std::string(tab);
    for (char& c : name) c = static_cast<char>(std::tolower(c));
    co_await ShotWhen(
        name, [tab] { return Shown(std::string(tab) + " Panel"); }, 0.8f, 5.0f);
  }
  // The loop above ends on EXCLUSIVE, so POPULAR is chosen again before the gift is tapped.
  co_await Tap("POPULAR Tab");
  co_await Tap("Gift");
  co_await ShotWhen(
      "store-gift", [] { return Shown("Claim Pop Up"); }, 0.5f, 5.0f);
  // The same pop-up is pictured in three states. Claim is never tapped; the tour waits for Lose to
  // appear and leaves through it.
  co_await ShotWhen(
      "store-gift-open", [] { return Shown("Claim Pop Up/Claim"); }, 0.3f, 8.0f);
  co_await ShotWhen(
      "store-gift-declined", [] { return Shown("Claim Pop Up/Lose"); }, 0.1f, 8.0f);
  co_await Tap("Claim Pop Up/Lose");
  co_await Tap("Store Panel/Close");
  co_await Tap("Exit");
  co_await ShotWhen(
      "start-after-store", [] { return LevelStands(); }, 0.8f, 5.0f);
}

// Drags from a fixed point towards the bricks and leaves the pointer pressed, so the caller must
// play the Release.
vz::Routine ShotTour::Throw() {
  const vz::Vector2 from = ScreenAt(0.5f, 0.35f);
  VarovazuMovement* m = Movement();
  vz::Vector3 toward{0, 1, 0};
  if (m && m->centerTr) toward = vz::vec3::Normalize(BuildingMiddle() - m->centerTr->position());
  // The world direction is used directly as a screen direction, with a reach of 12% of each side.
  // Straight up on a 1000 by 2000 screen goes from (500, 700) to (500, 940).
  const vz::Vector2 to{from.x + toward.x * 0.12f * static_cast<float>(vz::Screen::width()),
                       from.y + toward.y * 0.12f * static_cast<float>(vz::Screen::height())};
  vz::input::Play(vz::input::Script().Press(from).Wait().MoveTo((from + to) * 0.5f).Wait().MoveTo(to));
  co_await vz::until([] { return vz::input::pendingScriptFrames() == 0; });
}

vz::Routine ShotTour::Play() {
  co_await Tap(ScreenAt(0.5f, 0.55f));
  co_await vz::realtime(1.6f);
  Shot("tutorial");
  co_await Throw();
  co_await vz::seconds(0.5f);
  Shot("aim");
  // Throw left the pointer down for the aim picture; letting go launches the hammer.
  vz::input::Play(vz::input::Script().Release());
  // No settle time here, since the explosion could be over before the picture.
  co_await ShotWhen("explosion", Exploding, 0.0f, 5.0f);
}

// Keeps throwing to use up stamina, picturing each offer the first time it appears, until the
// out-of-stamina card shows or 120 seconds pass.
vz::Routine ShotTour::Offers() {
  bool warned = false, endless = false, golden = false;
  const float from = vz::Time::unscaledTime();
  while (!OutOfStaminaCard() && vz::Time::unscaledTime() - from < 120.0f) {
    WarningImageController* w = vz::FindObjectOfType<WarningImageController>();
    if (w && !warned && Active(w->warningImage)) {
      warned = true;
      co_await vz::realtime(0.6f);
      // No low-stamina picture is taken when a big offer is already up with the warning.
      if (!Active(w->bigStaminaPanel) && !Active(w->bigGoldenHammerPanel)) Shot("offer-low-stamina");
    }
    // The tuples carry pointers to the flags, so setting *done changes the locals outside the loop
    // and each offer is handled once. Without a controller both panels are null and get skipped.
    for (auto [panel, name, done] : {std::tuple{w ? w->bigGoldenHammerPanel : nullptr, "offer-golden-hammer", &golden},
                                     std::tuple{w ? w->bigStaminaPanel : nullptr, "offer-endless-stamina", &endless}}) {
      if (!Active(panel) || *done) continue;
      *done = true;
      co_await vz::realtime(1.0f);
      Shot(name);
      // The offer must be declined, or it would stay over the game during the next throws.
      co_await Tap(std::string(panel->name()) + "/Card/No Thanks");
      co_await vz::realtime(0.5f);
    }
    if (HammerReady() && !AdOnScreen()) {
      co_await Throw();
      vz::input::Play(vz::input::Script().Wait(3).Release());
      co_await vz::realtime(2.0f);
    }
    // Needed for rounds where nothing else waits: without a suspension here the loop would spin
    // and the game could never advance.
    co_await vz::next_frame();
  }
  if (!warned) missed.push_back("offer-low-stamina");
  if (!golden) missed.push_back("offer-golden-hammer");
  if (!endless) missed.push_back("offer-endless-stamina");
  co_await ShotWhen("out-of-stamina", OutOfStaminaCard, 0.8f, 10.0f);
  // Declining leads back to a start screen, which Tour waits for next.
  co_await Tap("Out Of Stamina Panel/No Thanks");
}

vz::Routine ShotTour::Win() {
  co_await vz::until(LevelStands);
  vz::GameObject& go = vz::CreateGameObject("Test Player");
  vz::DontDestroyOnLoad(go);
  // From here the test player does the playing, and the tour only watches and takes pictures.
  go.AddComponent<varovazu::TestPlayer>().levelsToPlay = 1;
  auto success = [] {
    GameManager* gm = GameManager::Instance();
    return gm && Active(gm->successPanel);
  };
  auto bonus = [] {
    GameManager* gm = GameManager::Instance();
    return gm && Active(gm->levelProcessPanel);
  };
  // The long patience covers a whole level being played. The waits below follow the order in which
  // the screens come after the win.
  co_await ShotWhen("success", success, 2.5f, 200.0f);
  co_await ShotWhen("bonus-panel", bonus, 1.0f, 20.0f);
  co_await ShotWhen("reward", RewardScreen, 0.3f, 30.0f);
  co_await ShotWhen("map", MapShows, 1.5f, 30.0f);
}

ShotTour& StartShotTour(const std::filesystem::path& folder) {
  vz::GameObject& go = vz::CreateGameObject("Shot Tour");
  vz::DontDestroyOnLoad(go);
  ShotTour& tour = go.AddComponent<ShotTour>();
  // Set after the component is added, which works because the folder is first read in Shot, after
  // Tour's opening waits.
  tour.folder = folder;
  return tour;
}

}  // namespace shots
