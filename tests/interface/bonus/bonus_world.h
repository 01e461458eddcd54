#pragma once
// A game scene with the level flow, a builder that only holds the coming bonus level's
// pictures, and the bonus progress panel wired the way the game scene wires it. Each
// level is a fresh load of the scene; PlayNormalWin plays one level to its won end.
#include <memory>
#include <string>

#include "gameplay/flow/GameManager.h"
#include "gameplay/level/BonusBuildSettings.h"
#include "gameplay/level/Builder.h"
#include "interface/bonus/LevelProcessSliderPanelController.h"
#include "platform/core/scene.h"
#include "platform/render/material.h"
#include "platform/render/render_settings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_object.h"
#include "scenes/parts/bonus_panel.h"
#include "tests/interface/interface_fixture.h"

namespace bonus_test {

using Panel = Zerv::UI::LevelProcessSlider::LevelProcessSliderPanelController;

// From the win: the level flow's 5.2 s, the 1.5 s fill, a frame to spare.
constexpr float kWinToFilled = 5.2f + 1.5f + 0.1f;

class BonusWorld : public interface_test::SceneTest {
 protected:
  static constexpr int kScene = 1;

  void SetUp() override {
    SceneTest::SetUp();
    vz::SetLogCapture(true);
    vz::TakeCapturedLog();
    bonus.backgroundImage.path = "Bonus Levels/Sprites/Rocket Background";
    bonus.fillImage.path = "Bonus Levels/Sprites/Rocket Fill";
    bonus.originalImage.path = "Bonus Levels/Sprites/Rocket Original";
    vz::SceneManager::Register(kScene, "Game", [this] { BuildScene(); });
  }
  void TearDown() override {
    SceneTest::TearDown();
    vz::SetLogCapture(false);
  }

  // A fresh level, started by the start tap.
  void StartLevel() {
    vz::SceneManager::LoadSceneNow(kScene);
    Frames(1);
    ZervEvents::GameStart.Raise();
    Frames(1);
  }
  // Starts a level and wins it; returns with the panel open (the level flow's delay run).
  void WinAndOpenPanel() {
    StartLevel();
    ZervEvents::GameSuccess.Raise();
    Seconds(5.2f);
    Frames(2);
  }
  void PlayNormalWin() {
    StartLevel();
    ZervEvents::GameSuccess.Raise();
    Seconds(kWinToFilled);
  }

  static Panel& panel() { return *vz::FindObjectOfType<Panel>(); }
  static float stored() { return vz::PlayerPrefs::GetFloat(Panel::pfSavedProcessValue); }
  static int onBonus() { return vz::PlayerPrefs::GetInt(Panel::pfIsOnBonusLevel); }
  static bool Shown(const vz::Ref<vz::GameObject>& go) { return go && go->activeSelf(); }

  BonusBuildSettings bonus;
  bool withBonusSettings = true;
  bool withScenePart = false;  // the game scene's panel instead of the plain one
  float increasePercent = 0.2f;
  vz::GameObject* leaderboardPanel = nullptr;

 private:
  void BuildScene() {
    vz::CreateGameObject("ZervEvents").AddComponent<ZervEvents>();
    GameManager& gm = BuildGameManager();
    BuildBuilder();
    vz::Canvas& canvas = vz::CreateCanvas("Canvas");
    vz::RectTransform& root = *canvas.gameObject().GetComponent<vz::RectTransform>();
    leaderboardPanel = &vz::CreateUIObject("Leaderboard Panel", root).gameObject();
    gm.leaderboardPanel = leaderboardPanel;
    if (withScenePart) {
      scenes::BuildBonusPanel({&gm, &canvas.gameObject()});
    } else {
      gm.levelProcessPanel = &BuildPanel(root);
    }
  }

  GameManager& BuildGameManager() {
    GameManager& gm = vz::CreateGameObject("GameManager").AddComponent<GameManager>();
    vz::GameObject& platform = vz::CreateGameObject("Platform");
    platform.SetActive(false);
    gm.platforms = {vz::Ref<vz::GameObject>(&platform)};
    gm.skyboxes = {std::make_shared<vz::Material>()};
    return gm;
  }

  // Switched off: it builds nothing here, it only names the coming bonus level.
  void BuildBuilder() {
    Builder& builder = vz::CreateGameObject("Builder").AddComponent<Builder>();
    builder.set_enabled(false);
    builder.bonusBuildSettings = withBonusSettings ? &bonus : nullptr;
  }

  static vz::Image& Picture(const std::string& name, vz::RectTransform& parent) {
    return vz::CreateUIObject(name, parent).gameObject().AddComponent<vz::Image>();
  }

  vz::GameObject& BuildPanel(vz::RectTransform& root) {
    Panel& p = vz::CreateUIObject("Level Process Slider", root).gameObject().AddComponent<Panel>();
    p.increasePercent = increasePercent;
    vz::RectTransform& shown = vz::CreateUIObject("Level Process Panel", root);
    p.panel = &shown.gameObject();
    vz::Image& background = Picture("Background", shown);
    vz::Slider& bar = background.gameObject().AddComponent<vz::Slider>();
    vz::Image& gray = Picture("Fill", background.rectTransform());
    gray.type = vz::ImageType::Filled;
    bar.fillRect = &gray.rectTransform();
    vz::Image& original = Picture("Original", shown);
    p.levelProcessSlider = &bar;
    p._sliderBackgroundImg = &background;
    p._sliderFillImgGray = &gray;
    p._sliderFillImgOriginal = &original;
    p.originalImageGO = &original.gameObject();
    p.questionMarkImg = &Picture("Question Mark", shown);
    p.percentTMP = &vz::CreateUIObject("Percent", shown).gameObject().AddComponent<vz::Text>();
    p.continueButtonGO = &vz::CreateUIObject("Continue", shown).gameObject();
    p.claimButtonGO = &vz::CreateUIObject("Claim", shown).gameObject();
    p.fullParticleGO = &vz::CreateUIObject("Sparkles", shown).gameObject();
    return shown.gameObject();
  }
};

}  // namespace bonus_test
