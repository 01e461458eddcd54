/*
 * Plays the real game headless, frame by frame, through its own pointer input, and reads the
 * outcome from the live scene, the preference store and the data folder. Waiting rests on
 * RunUntil, which ticks the frame loop until a condition holds; pointer actions become input
 * scripts that run for their own number of frames. Widgets are found by name chain, then checked
 * for visibility and cover before they are clicked. Throws build on both, and share the time of
 * the last release to tell when the hammer can be taken again. Construction must reset the game
 * and open the store before the first scene loads.
 */
#include "tests/support/scenario.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "app/test_player.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/hammer/VarovazuMovement.h"
#include "gameplay/level/Builder.h"
#include "gameplay/ui/UIdirection.h"
#include "platform/ads/ad_service.h"
#include "platform/ads/ad_service_options.h"
#include "platform/app/platform_setup.h"
#include "platform/core/frame_loop.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/services/reachability.h"
#include "platform/storage/prefs.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "platform/window/letterbox.h"
#include "platform/window/window.h"
#include "scenes/scenes.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/game_state.h"

namespace scenario {
namespace {

// "Card/Close" gives {"Card", "Close"}. An empty name gives an empty vector, which FindAll takes
// as a match for every object.
std::vector<std::string> SplitChain(const std::string& name) {
  std::vector<std::string> parts;
  std::stringstream in(name);
  for (std::string part; std::getline(in, part, '/');) parts.push_back(part);
  return parts;
}

// The object's name and the names of its parents, nearest first, end the chain.
bool Matches(vz::GameObject& go, const std::vector<std::string>& chain) {
  // The walk starts at the object with the last name and climbs one parent per name, so the chain
  // must name direct parents without gaps: "Card/Close" does not match a Close whose parent is a
  // Row inside Card. Running out of parents before names is a mismatch.
  vz::Transform* t = &go.transform();
  for (auto name = chain.rbegin(); name != chain.rend(); ++name) {
    if (!t || t->gameObject().name() != *name) return false;
    t = t->parent();
  }
  return true;
}

// Climbs from the object to its root, putting each parent's name in front. Null gives the word
// nothing, without quotes, so a failure message still reads well when a raycast hits no element.
std::string PathOf(const vz::GameObject* go) {
  std::string path;
  for (const vz::Transform* t = go ? &go->transform() : nullptr; t; t = t->parent()) {
    path = t->gameObject().name() + (path.empty() ? "" : "/" + path);
  }
  return path.empty() ? "nothing" : "\"" + path + "\"";
}

// An object counts as within itself, and null is within nothing. Clickable relies on both: a
// raycast may hit the widget, one of its children, or nothing at all.
bool IsWithin(const vz::GameObject* inner, const vz::GameObject& outer) {
  for (const vz::Transform* t = inner ? &inner->transform() : nullptr; t; t = t->parent()) {
    if (&t->gameObject() == &outer) return true;
  }
  return false;
}

std::string Describe(vz::Vector2 p) {
  return "(" + std::to_string(static_cast<int>(std::lround(p.x))) + ", " +
         std::to_string(static_cast<int>(std::lround(p.y))) + ")";
}

}  // namespace

// The order matters: the reset also points the data folder at this run's directory and empties the
// store, so the scene loaded by Start reads only what this run holds. The window and platform come
// up before that scene.
Game::Game(const Options& options) : options_(options) {
  test_support::ResetGame(options_.seed, dataDir_.path());
  vz::WindowOptions headless;
  headless.headless = true;
  headless.width = options_.width;
  headless.height = options_.height;
  vz::Window::Open(headless);
  vz::StartPlatform(vz::PlatformOptions{true});
  Start();
}

// The body runs before the members are destroyed, so the engine and game are reset while the
// temporary folder's object still exists.
Game::~Game() {
  test_support::ResetEngineAndGame();
  vz::SetLogCapture(false);
}

void Game::Start() {
  scenes::RegisterAll();
  vz::SceneManager::LoadSceneNow(scenes::kStartupScene);
  ConfigureAds();
}

// The start-up scene has just configured the service for a run nobody watches.
void Game::ConfigureAds() {
  // Without showAds the configuration made by the start-up scene stands. Otherwise the headless
  // options are taken and then overridden, because CloseAd needs an overlay that is shown and that
  // waits for its button.
  if (!options_.showAds) return;
  vz::ads::AdServiceOptions shown = vz::ads::AdServiceOptions::FromAsset().Headless();
  shown.showScreens = true;
  shown.closesByItself = false;
  shown.interstitialSeconds = options_.adSeconds;
  shown.rewardedSeconds = options_.adSeconds;
  vz::ads::AdService::Configure(shown);
}

// What the data folder holds stays: the store, the events, the remote values. The
// engine and the game start from what a new process has.
void Game::Relaunch() {
  // Quit handlers run first, while the scene's objects still exist, so that what they store is in
  // the preferences before Save. The store is then reopened without the DeleteAll that OpenRun
  // does, which is what lets a save survive. The same seed is set again.
  vz::World::RunApplicationQuit();
  vz::PlayerPrefs::Save();
  test_support::ResetEngineAndGame();
  vz::Random::InitState(options_.seed);
  vz::PlayerPrefs::Open(dataDir_.path() / test_support::kPrefsFile);
  Start();
}

// --- time -------------------------------------------------------------------------------

void Game::Frames(int n) { test_support::clock::Frames(n, kFrameSeconds); }

void Game::RealSeconds(float seconds) { test_support::clock::RealSeconds(seconds, kFrameSeconds); }

bool Game::GameSeconds(float seconds, float realLimit) {
  // Half a frame is taken off so that rounding in the summed clock does not cost an extra frame.
  // At time scale 1, one second from 0 gives a target of about 0.992: frame 59 stands at 0.983 and
  // frame 60 at 1.0, even if the sum falls slightly short.
  const float until = vz::Time::time() + seconds - kFrameSeconds * 0.5f;
  if (RunUntil([until] { return vz::Time::time() >= until; }, realLimit)) return true;
  ADD_FAILURE() << "game time did not move on by " << seconds << " s within " << realLimit
                << " s of real time (time scale " << vz::Time::timeScale() << ")";
  return false;
}

bool Game::RunUntil(const std::function<bool()>& done, float realLimit) {
  // The limit becomes a frame count, 20 s being 1200 frames; rounding keeps a quotient just under
  // 1200 from being cut to 1199. The condition is tested before each frame and once after the
  // last, so one that already holds costs no frame.
  return test_support::clock::RunUntil(done, static_cast<int>(std::lround(realLimit / kFrameSeconds)), kFrameSeconds);
}

bool Game::WaitForLevel(float realLimit) {
  return RunUntil(
      [] {
        // The objects are looked up again on each test, since they may not exist when the wait
        // begins. A loaded builder is not enough: the start panel must be active and the brick
        // list filled.
        Builder* builder = vz::FindObjectOfType<Builder>();
        GameManager* gm = GameManager::Instance();
        return builder && builder->_isLoaded && gm && gm->startPanel && gm->startPanel->activeInHierarchy() &&
               UIdirection::Instance() && !UIdirection::Instance()->brickTrs.empty();
      },
      realLimit);
}

bool Game::StartLevel() {
  if (!WaitForLevel() || !Click("Start Panel")) return false;
  Frames(2);  // pointer input joins the frame after the start
  return true;
}

// --- pointer ----------------------------------------------------------------------------

void Game::Play(const vz::input::Script& script) {
  // As many frames run as the script counts, so its input has been played by the time the call
  // returns and the next call can start its own script.
  vz::input::Play(script);
  Frames(script.frameCount());
}

void Game::Press(vz::Vector2 at) { Play(vz::input::Script().Press(at)); }
void Game::MoveTo(vz::Vector2 to) { Play(vz::input::Script().MoveTo(to)); }
void Game::Release() { Play(vz::input::Script().Release()); }
void Game::Drag(vz::Vector2 from, vz::Vector2 to, int steps) { Play(vz::input::Script().Drag(from, to, steps)); }
void Game::Click(vz::Vector2 at) { Play(vz::input::Script().Press(at).Wait().Release()); }
void Game::PressKey(vz::KeyCode key) { Play(vz::input::Script().KeyPress(key)); }

bool Game::Click(const std::string& widget) {
  std::string why;
  // No frame runs between this check and the click, and both use CentreOf, so the press goes to
  // the very point that was found uncovered.
  vz::GameObject* go = Clickable(widget, &why);
  if (!go) {
    ADD_FAILURE() << "cannot click \"" << widget << "\": " << why;
    return false;
  }
  Click(CentreOf(*go));
  return true;
}

// Tries each object that matches and returns the first that passes every check. When none does,
// the reason is that of the last candidate tried, as each one overwrites it.
vz::GameObject* Game::Clickable(const std::string& widget, std::string* why) const {
  std::string reason = "no object of that name";
  vz::GameObject* clickable = nullptr;
  // Centres are read from laid-out rectangles, so the layout is brought up to date here without
  // running a frame.
  vz::UiSystem::LayoutAll();
  for (vz::GameObject* go : FindAll(widget)) {
    if (!go->activeInHierarchy()) {
      reason = "it is not shown";
      continue;
    }
    if (!go->GetComponent<vz::RectTransform>()) {
      reason = "it is no interface element";
      continue;
    }
    const vz::Vector2 centre = CentreOf(*go);
    // The far edges are outside: on a 540 wide screen, x = 539.5 is on it and x = 540 is off.
    if (centre.x < 0 || centre.y < 0 || centre.x >= vz::Screen::width() || centre.y >= vz::Screen::height()) {
      reason = "its centre " + Describe(centre) + " is off the " + std::to_string(vz::Screen::width()) + " x " +
               std::to_string(vz::Screen::height()) + " screen";
      continue;
    }
    vz::GameObject* top = vz::EventSystem::Raycast(centre);
    if (!IsWithin(top, *go)) {
      reason = "the topmost element at its centre " + Describe(centre) + " is " + PathOf(top);
      continue;
    }
    clickable = go;
    break;
  }
  if (!clickable && why) *why = reason;
  return clickable;
}

bool Game::DrawnOver(const std::string& upper, const std::string& lower) const {
  vz::GameObject* top = Find(upper);
  vz::GameObject* bottom = Find(lower);
  if (!top || !bottom) return false;
  // Places in the drawing order: the first of `upper`, the last of `lower`.
  int index = 0, firstTop = -1, lastBottom = -1;
  // One pass numbers the graphics in drawing order. If `lower` holds places 2 to 4 and `upper` 5
  // and 6, then 5 > 4 and the answer is true; with `upper` at 3 it is false, as they interleave. A
  // place left at -1 means that nothing was drawn. An `upper` nested inside `lower` gives false,
  // since its graphics count for both.
  vz::UiSystem::ForEachGraphic([&](vz::Graphic& g, const vz::UiSystem::GroupState&) {
    if (firstTop < 0 && IsWithin(&g.gameObject(), *top)) firstTop = index;
    if (IsWithin(&g.gameObject(), *bottom)) lastBottom = index;
    ++index;
  });
  return firstTop >= 0 && lastBottom >= 0 && firstTop > lastBottom;
}

vz::Vector2 Game::CentreOf(const vz::GameObject& widget) {
  vz::RectTransform* rect = widget.GetComponent<vz::RectTransform>();
  if (!rect) return {0, 0};
  vz::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  // Corners 0 and 2 are diagonally opposite, so their midpoint is the centre even of a rotated
  // rectangle.
  const vz::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  return {centre.x, centre.y};
}

vz::Vector2 Game::ScreenCentre() const {
  return {static_cast<float>(vz::Screen::width()) * 0.5f, static_cast<float>(vz::Screen::height()) * 0.5f};
}

void Game::Resize(int windowWidth, int windowHeight) {
  const vz::PixelRect screen = vz::Letterbox(windowWidth, windowHeight);
  vz::Screen::SetSize(screen.width, screen.height);
}

// --- playing --------------------------------------------------------------------------

vz::Vector2 Game::ThrowStart() const { return varovazu::ThrowStart(); }

bool Game::ThrowWith(const std::function<std::optional<vz::Vector2>(vz::Vector2 start)>& aim) {
  const vz::Vector2 start = ThrowStart();
  // The press comes first and two frames pass before `aim` is asked, so the aim is worked out from
  // the scene as it stands with the hero at the hammer.
  Press(start);
  Frames(2);
  const std::optional<vz::Vector2> end = aim(start);
  if (!end) {
    // The pointer must not stay held when there is no target, or the next press would begin with
    // it down. The time of the last throw is left unchanged.
    Release();
    return false;
  }
  // The drag goes through its halfway point, so the pointer travels over two frames instead of
  // jumping to the end in one.
  MoveTo((start + *end) * 0.5f);
  MoveTo(*end);
  Frames(1);
  Release();
  // Taken after the release has been played, in game time; HammerReady is given this value to
  // judge whether the next throw may begin.
  lastThrowAt_ = vz::Time::time();
  return true;
}

void Game::Throw(vz::Vector2 drag) {
  ThrowWith([drag](vz::Vector2 start) { return std::optional<vz::Vector2>(start + drag); });
}

bool Game::ThrowAtBuilding() { return ThrowWith(&varovazu::AimedDragEnd); }

bool Game::ThrowAtTheFloor(int throws) {
  for (int i = 0; i < throws; ++i) {
    // The wait comes before each throw, not after it, so the call returns with the last throw
    // still under way.
    if (!WaitForHammer()) {
      ADD_FAILURE() << "the hammer could not be taken again for throw " << i + 1 << " of " << throws;
      return false;
    }
    // Scaled to the screen so the drag keeps its proportion: at a height of 960 it is 115.2 pixels
    // down.
    Throw({0.0f, -0.12f * static_cast<float>(vz::Screen::height())});
  }
  return true;
}

bool Game::WaitForHammer(float realLimit) {
  return RunUntil([this] { return varovazu::HammerReady(lastThrowAt_); }, realLimit);
}

bool Game::OutOfThrows() const {
  GameManager* gm = GameManager::Instance();
  return gm && gm->failPanelWithAd && gm->failPanelWithAd->activeInHierarchy();
}

Game::LevelEnd Game::ThrowUntilTheLevelEnds(float gameLimit) {
  const float until = vz::Time::time() + gameLimit;
  // A clock that stands still (a pause) must not hold the test for ever.
  const int frameLimit = static_cast<int>(3.0f * gameLimit / kFrameSeconds);
  const int firstFrame = vz::Time::frameCount();
  while (vz::Time::time() < until && vz::Time::frameCount() - firstFrame < frameLimit) {
    auto* movement = vz::FindObjectOfType<VarovazuMovement>();
    // The win is tested before the throws, so a level won with the last throw counts as Won even
    // if the panel shows too.
    if (movement && movement->success) return LevelEnd::Won;
    if (OutOfThrows()) return LevelEnd::OutOfThrows;
    // Evaluated left to right, so a throw is tried only with no advertisement showing and the
    // hammer ready. Either the throw runs its own frames or this line runs one, so each pass moves
    // the loop on.
    if (AdShowing() || !varovazu::HammerReady(lastThrowAt_) || !ThrowAtBuilding()) Frames(1);
  }
  return LevelEnd::TimedOut;
}

bool Game::WinTheLevel(float gameLimit) {
  const float until = vz::Time::time() + gameLimit;
  while (vz::Time::time() < until) {
    // Each round gets only what is left of the one deadline, so taking a continue does not extend
    // it. On a timeout the `break` leaves just the switch, and the one below it leaves the loop;
    // `continue` goes back to throwing.
    switch (ThrowUntilTheLevelEnds(until - vz::Time::time())) {
      case LevelEnd::Won: return true;
      case LevelEnd::TimedOut: break;
      case LevelEnd::OutOfThrows:
        // The panel may be active before its button can be clicked, so the button gets up to 5 s
        // of real time to become clickable.
        if (!RunUntil([this] { return Clickable("Out Of Stamina Panel/Continue") != nullptr; }, 5.0f) ||
            !Click("Out Of Stamina Panel/Continue")) {
          ADD_FAILURE() << "out of throws, and the continue could not be taken";
          return false;
        }
        continue;
    }
    break;
  }
  ADD_FAILURE() << "the level was not won within " << gameLimit << " s of play";
  return false;
}

void Game::SetOnline(bool online) {
  using vz::services::NetworkReachability;
  vz::services::Reachability::SetOverride(online ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                 : NetworkReachability::NotReachable);
}

// --- the scene --------------------------------------------------------------------------

std::vector<vz::GameObject*> Game::FindAll(const std::string& name) const {
  const std::vector<std::string> chain = SplitChain(name);
  std::vector<vz::GameObject*> found;
  for (vz::GameObject* go : vz::World::LiveObjects()) {
    // Objects already marked for destruction can still be in the live list; they are skipped so
    // that a test does not find or click something on its way out.
    if (go->destroyRequested()) continue;
    if (chain.empty() || Matches(*go, chain)) found.push_back(go);
  }
  return found;
}

vz::GameObject* Game::Find(const std::string& name) const {
  std::vector<vz::GameObject*> found = FindAll(name);
  return found.empty() ? nullptr : found.front();
}

bool Game::Shown(const std::string& name) const {
  // Looks at all matches, not just the first as Find does, so a hidden namesake created earlier
  // does not mask one that is shown.
  for (vz::GameObject* go : FindAll(name)) {
    if (go->activeInHierarchy()) return true;
  }
  return false;
}

int Game::Stored(const std::string& key) const { return vz::PlayerPrefs::GetInt(key); }

// Save is not called here; Relaunch calls it before it opens the store again.
void Game::Store(const std::string& key, int value) { vz::PlayerPrefs::SetInt(key, value); }

// --- advertisements ---------------------------------------------------------------------

bool Game::AdShowing() const { return vz::ads::AdService::IsFullScreenAdShowing(); }

bool Game::CloseAd(float realLimit) {
  // Fails at once instead of waiting out the limit for a button that would not come.
  if (!options_.showAds) {
    ADD_FAILURE() << "CloseAd needs Options::showAds: unseen advertisements close by themselves";
    return false;
  }
  if (!RunUntil([] { return vz::ads::AdService::CloseButtonOnScreen() != nullptr; }, realLimit)) {
    ADD_FAILURE() << "no advertisement offered its close button within " << realLimit << " s";
    return false;
  }
  if (!Click("Advertisement/Close")) return false;
  if (!RunUntil([this] { return !AdShowing(); }, 1.0f)) {
    ADD_FAILURE() << "the advertisement stayed after its close was clicked";
    return false;
  }
  Frames(1);  // the service reports the close on the frame after
  return true;
}

// --- what the game wrote ----------------------------------------------------------------

std::string Game::Events() const {
  // Reads the whole file afresh, so lines returned by an earlier call come again. If the file does
  // not exist, the result is an empty string.
  std::ifstream in(dataDir() / "events.jsonl");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Game::TakeLog() { return vz::TakeCapturedLog(); }

}  // namespace scenario
