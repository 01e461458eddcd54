#pragma once
// The real game for tests that walk a player's path: the start-up scene, then the game
// scene built from the shipped assets, headless, in a fresh data folder. The test drives
// it the way a player does, with the primary pointer at screen points (pixels, origin at
// the bottom left) through the real input module, and reads what the scene holds.
//
//   scenario::Game game;
//   ASSERT_TRUE(game.WaitForLevel());
//   ASSERT_TRUE(game.Click("Shop Button"));       // its centre, if nothing covers it
//   game.Drag({270, 330}, {300, 400});
//   ASSERT_TRUE(game.RunUntil([] { return ...; }));
//
// Widgets are named by their object's name, or by the names of the last few objects of
// its chain ("Settings Panel/Card/Close"), so that a name shared by many finds one.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/input/input_script.h"
#include "platform/math/math.h"
#include "tests/support/temp_dir.h"

namespace scenario {

struct Options {
  // The game's screen; the window opens at 540 x 960 by default.
  int width = 540;
  int height = 960;
  unsigned seed = 7;
  // Full-screen advertisements put up their overlay (countdown, then a CLOSE button
  // that must be clicked) instead of running out unseen and closing by themselves.
  bool showAds = false;
  // How long each full-screen advertisement runs before it can be closed (real time).
  float adSeconds = 1.0f;
};

class Game {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  explicit Game(const Options& options = {});
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  const std::filesystem::path& dataDir() const { return dataDir_.path(); }

  // --- time ---------------------------------------------------------------------------
  // Frames of 1/60 s of real time each.
  void Frames(int n = 1);
  void RealSeconds(float seconds);
  // Until the game's scaled clock has moved on by `seconds`; a clock that stands still
  // (paused behind a panel or an advertisement) fails the test after `realLimit`.
  bool GameSeconds(float seconds, float realLimit = 60.0f);
  // Frames until `done` holds, at most `realLimit` seconds of real time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& done, float realLimit = 20.0f);
  // Until a level stands behind its start panel, ready for the start tap.
  [[nodiscard]] bool WaitForLevel(float realLimit = 30.0f);
  // Waits for the level, taps the start panel and lets the play begin.
  [[nodiscard]] bool StartLevel();

  // --- pointer ------------------------------------------------------------------------
  // Each runs the frames it takes: a press or a release one frame, a move one frame, a
  // click two (press, release a frame later), a drag one per step plus the press.
  void Press(vz::Vector2 at);
  void MoveTo(vz::Vector2 to);
  void Release();
  void Drag(vz::Vector2 from, vz::Vector2 to, int steps = 8);
  void Click(vz::Vector2 at);
  // A key down and up within one frame.
  void PressKey(vz::KeyCode key);
  // Clicks the centre of the named widget; fails the test (and returns false) when it is
  // not shown or something else is the topmost element there.
  bool Click(const std::string& widget);
  // The widget's object when it is shown and is (or holds) the topmost element at its
  // centre; null, with the reason in `why`, otherwise.
  vz::GameObject* Clickable(const std::string& widget, std::string* why = nullptr) const;
  // Everything drawn of the shown widget `upper` lies over everything drawn of the shown
  // widget `lower` (both with their children); false when either draws nothing.
  bool DrawnOver(const std::string& upper, const std::string& lower) const;
  // The centre of an interface element's rectangle, in screen pixels.
  static vz::Vector2 CentreOf(const vz::GameObject& widget);
  vz::Vector2 ScreenCentre() const;
  // The screen takes a new size, as a resized window letterboxes it.
  void Resize(int windowWidth, int windowHeight);

  // --- playing ------------------------------------------------------------------------
  // Where a throw's press goes: on the hero, as the test player presses.
  vz::Vector2 ThrowStart() const;
  // One throw: a press at ThrowStart, two frames for the hero to come to the hammer, a
  // drag by `drag` (its direction is the throw's), a release.
  void Throw(vz::Vector2 drag);
  // One throw aimed as the built-in test player aims: toward the standing brick whose
  // hit knocks most down. False (the press released where it was) when none stands.
  bool ThrowAtBuilding();
  // Straight down at the floor, far from the bricks: throws that knock nothing off,
  // each as soon as the hammer can be taken again; false (the test failed) when it
  // cannot.
  bool ThrowAtTheFloor(int throws = 1);
  // Until the hammer can be taken again after the last throw.
  [[nodiscard]] bool WaitForHammer(float realLimit = 10.0f);
  // The out-of-stamina panel shows.
  bool OutOfThrows() const;
  enum class LevelEnd { Won, OutOfThrows, TimedOut };
  // Throws whenever the hammer can be taken again, until the level is won, the throws
  // run out (the out-of-stamina panel shows) or `gameLimit` seconds of play pass.
  LevelEnd ThrowUntilTheLevelEnds(float gameLimit = 120.0f);
  // Throws at the building until the level is won, taking the continue whenever the
  // throws run out; false (the test failed) when it is not won in time.
  bool WinTheLevel(float gameLimit = 240.0f);
  // The network as the connectivity guards see it.
  void SetOnline(bool online);

  // --- the scene ----------------------------------------------------------------------
  // The object of that name (or chain of names), shown or not; the first in creation
  // order when several match.
  vz::GameObject* Find(const std::string& name) const;
  // Every live object that matches, shown or not, in creation order; every live object
  // for an empty name.
  std::vector<vz::GameObject*> FindAll(const std::string& name) const;
  bool Shown(const std::string& name) const;  // found and active in the hierarchy
  // The first component of a type, on an object of that name when one is given; shown
  // or not.
  template <class T>
  T* Get(const std::string& name = "") const;
  template <class T>
  std::vector<T*> GetAll() const;
  // Stored preference, as the game reads it.
  int Stored(const std::string& key) const;
  // A returning player's save: before the game scene starts, the store holds it.
  void Store(const std::string& key, int value);

  // --- full-screen advertisements -----------------------------------------------------
  bool AdShowing() const;
  // With `showAds`: waits until the advertisement offers its close button, clicks it
  // and waits until the game is back; false (the test failed) when it does not come.
  bool CloseAd(float realLimit = 20.0f);

  // --- what the game wrote ------------------------------------------------------------
  std::string Events() const;  // the analytics lines of the data folder
  std::string TakeLog();       // the log since the last call
  // The application quits and starts again on the same data folder.
  void Relaunch();

 private:
  void Start();
  void ConfigureAds();
  void Play(const vz::input::Script& script);
  // A throw whose drag end `aim` picks once the hero is at the hammer; none: no throw.
  bool ThrowWith(const std::function<std::optional<vz::Vector2>(vz::Vector2 start)>& aim);

  Options options_;
  float lastThrowAt_ = -10.0f;  // game time
  test_support::TempDir dataDir_{"vz-scenario"};
};

// --- templates ------------------------------------------------------------------------

template <class T>
T* Game::Get(const std::string& name) const {
  for (vz::GameObject* go : FindAll(name)) {
    if (T* found = go->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Game::GetAll() const {
  std::vector<T*> out;
  for (vz::GameObject* go : FindAll("")) {
    for (T* t : go->GetComponents<T>()) out.push_back(t);
  }
  return out;
}

}  // namespace scenario
