/*
 * Builds the scene that the level flow tests run in and records the analytics events it publishes.
 * SetUp() writes two small levels and registers BuildScene() with the scene manager; LoadGame()
 * then loads the scene and steps one frame. Assets, events, skies and the recorder belong to the
 * fixture and outlast a reload, while the scene's objects are made anew by BuildScene(). A test
 * therefore sets its options and stored counters before it calls LoadGame().
 */
#pragma once
// A game scene for the level flow: the hub, the GameManager with its panels, platforms,
// skies and level events (publishing to a recorder), a pool and a builder of one small
// level. The scene is registered as build index 1, so a reload builds it again.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gameplay/flow/GameManager.h"
#include "gameplay/flow/LevelEvents.h"
#include "interface/map/MapManager.h"
#include "platform/render/material.h"
#include "platform/render/render_settings.h"
#include "platform/ui/text.h"
#include "services/analytics/INativeEventStreamProxy.h"
#include "tests/gameplay/level/level_world.h"

namespace flow_test {

// An absent payload stays distinct from an empty one. The defaulted comparison lets a test match
// name and data in one check.
struct Published {
  std::string name;
  std::optional<std::string> data;
  friend bool operator==(const Published&, const Published&) = default;
};

class Recorder final : public Obrix::Analytics::INativeEventStreamProxy {
 public:
  void Publish(std::string_view eventName, std::optional<std::string_view> eventData) override {
    // The arguments are views that need not outlive the call, so both are copied into owned
    // strings.
    events.push_back({std::string(eventName), eventData ? std::optional<std::string>(eventData) : std::nullopt});
  }
  std::vector<Published> events;
};

class FlowWorld : public level_test::LevelWorld {
 protected:
  static constexpr int kGameScene = 1;

  void SetUp() override {
    LevelWorld::SetUp();
    assets.Palette("Levels/Palettes/P", 6);
    for (const char* name : {"First", "Second"}) {
      // The picture is 6 by 3, and the built level counts 18 bricks, a number the retry test
      // relies on. Changing the size here changes that count.
      assets.Png(std::string("Levels/Textures/") + name, level_test::Picture(6, 3, {200, 40, 40, 255}));
      assets.Level(std::string("Levels/") + name, "Levels/Palettes/P", std::string("Levels/Textures/") + name, 0.5f, 2);
    }
    settings.buildingOrder = {"First", "Second"};
    settings.obtacles_LevelOrder = {"", ""};
    // Five rows make the last valid index 4, so a stored counter of 9 is clamped to 4.
    hammer.levelBounds = {1, 2, 3, 4, 5};
    // One recorder serves the three events, so its list also shows their order relative to each
    // other.
    for (auto* e : std::initializer_list<Obrix::Analytics::Event<LevelEventData>*>{&started, &completed, &failed}) {
      e->eventStreamProxy = recorder;
    }
    started.eventType = "level_started";
    completed.eventType = "level_completed";
    failed.eventType = "level_failed";
    // The skies are made once here and not in BuildScene(), so a test can compare the active
    // skybox with them by pointer, whichever load set it.
    for (int i = 0; i < 3; ++i) skies.push_back(std::make_shared<vz::Material>(vz::Color(0.1f * i, 0, 0, 1)));
    // The lambda reads the fixture's members when a load runs it, so a change to platformCount or
    // withMap takes effect at the next load.
    vz::SceneManager::Register(kGameScene, "Game", [this] { BuildScene(); });
  }
  void BuildScene() {
    ++loads;
    vz::CreateGameObject("ZervEvents").AddComponent<ZervEvents>();
    MakePool(poolSize);
    MakePointer();
    vz::GameObject& go = vz::CreateGameObject("GameManager");
    GameManager& gm = go.AddComponent<GameManager>();
    gm._s = &hammer;
    gm.levelTMP = vz::Ref<vz::Text>(&vz::CreateGameObject("levelTMP").AddComponent<vz::Text>());
    for (auto* panel : {&gm.startPanel, &gm.successPanel, &gm.failPanel, &gm.failPanelWithAd, &gm.storePanel,
                        &gm.successButtonGO, &gm.failButtonGO, &gm.levelProcessPanel, &gm.leaderboardPanel}) {
      *panel = vz::Ref<vz::GameObject>(&vz::CreateGameObject("panel"));
    }
    gm.platforms.clear();
    for (int i = 0; i < platformCount; ++i) {
      vz::GameObject& p = vz::CreateGameObject("Platform " + std::to_string(i));
      // Platforms start hidden, so one found active after the load was switched on by the game's
      // own code.
      p.SetActive(false);
      gm.platforms.emplace_back(&p);
    }
    gm.changePlatformPerLevel = changePlatformPerLevel;
    gm.skyboxes = skies;
    gm.levelStartedEvent = &started;
    gm.levelCompletedEvent = &completed;
    gm.levelFailedEvent = &failed;
    MakeBuilder();
    // With no points left to walk to, the map asks for the reload as soon as it is started.
    if (withMap) vz::CreateGameObject("MapManager").AddComponent<MapManager>();
  }

  // The returned reference is to this load's manager. After a reload, go back to
  // GameManager::Instance() and do not reuse it.
  GameManager& LoadGame() {
    vz::SceneManager::LoadSceneNow(kGameScene);
    Frames(1);
    return *GameManager::Instance();
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const Published& p : recorder->events) out.push_back(p.name);
    return out;
  }

  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  LevelStartedEvent started;
  LevelCompletedEvent completed;
  LevelFailedEvent failed;
  std::vector<std::shared_ptr<vz::Material>> skies;
  // Options read by BuildScene(). With a share of 1 and three platforms, stored level 1 lands on
  // platform 1.
  int poolSize = 60;
  int platformCount = 3;
  int changePlatformPerLevel = 1;
  int loads = 0;
  bool withMap = false;
};

}  // namespace flow_test
