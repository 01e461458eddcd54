// The game scene's tutorial: it lies over the play without taking the pointer from
// what is beneath, and what is drawn over its picture fades with it.
#include "interface/tutorial/TapPlay.h"
#include "interface/tutorial/TutorialManager.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "scenes/parts/tutorial.h"
#include "tests/interface/tutorial/tutorial_world.h"

namespace tutorial_test {
namespace {

// Loads a scene through the scene manager and builds the tutorial with the game's own
// BuildTutorial, so these tests check the real wiring and not a copy made by hand.
class TutorialScenePartTest : public interface_test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The scene is registered as a callback on this fixture, so loading it fills parts and
    // beneath. The level index is stored before the load because the tutorial belongs to the first
    // level.
    vz::SceneManager::Register(1, "Game", [this] { BuildScene(); });
    vz::PlayerPrefs::SetInt("levelIndex", 0);
    vz::SceneManager::LoadSceneNow(1);
    Frames(2);
  }

  // Averages two opposite corners, so the result does not depend on the pivot: corners at (0, 0)
  // and (200, 100) give (100, 50).
  static vz::Vector2 Centre(const vz::GameObject& go) {
    vz::Vector3 corners[4];
    go.GetComponent<vz::RectTransform>()->GetWorldCorners(corners);
    const vz::Vector3 c = (corners[0] + corners[2]) * 0.5f;
    return {c.x, c.y};
  }

  scenes::TutorialParts parts;
  vz::GameObject* beneath = nullptr;  // a full-screen button under the tutorial, as the start panel is

 private:
  void BuildScene() {
    vz::CreateGameObject("ZervEvents").AddComponent<ZervEvents>();
    vz::CreateGameObject("InputHandler").AddComponent<InputHandler>();
    vz::Canvas& canvas = vz::CreateCanvas("Canvas");
    vz::RectTransform& root = *canvas.gameObject().GetComponent<vz::RectTransform>();
    // Created before the tutorial on the same canvas, so the tutorial lies above it. Its image is
    // fully clear, yet the button must still be found by the raycast.
    vz::RectTransform& start = vz::CreateUIObject("Start Panel", root);
    start.Stretch();
    start.gameObject().AddComponent<vz::Image>().color = vz::Color::Clear();
    start.gameObject().AddComponent<vz::Button>();
    beneath = &start.gameObject();
    parts = scenes::BuildTutorial({&canvas.gameObject()});
  }
};

TEST_F(TutorialScenePartTest, NeitherThePictureNorTheTapHintTakesThePointer) {
  ASSERT_TRUE(parts.picture && parts.tapHint);
  ZervEvents::GameStart.Raise();
  // Waits out the fade of one second, so the picture is tested at full strength and cannot owe its
  // result to being transparent.
  Seconds(1.1f);
  ASSERT_FLOAT_EQ(parts.controller->tutorialImage->color.a, 1.0f);
  EXPECT_EQ(vz::EventSystem::Raycast(Centre(*parts.picture)), beneath);
  EXPECT_EQ(vz::EventSystem::Raycast(Centre(*parts.tapHint)), beneath);
}

TEST_F(TutorialScenePartTest, WhatIsDrawnOverThePictureFadesWithIt) {
  vz::CanvasGroup* content = nullptr;
  // Keeps the last group found under the picture; the assertion below stops the test if there is
  // none.
  for (vz::CanvasGroup* g : parts.picture->GetComponentsInChildren<vz::CanvasGroup>()) content = g;
  ASSERT_NE(content, nullptr);
  EXPECT_FLOAT_EQ(content->alpha, 0.0f);
  ZervEvents::GameStart.Raise();
  Seconds(0.5f);
  // Taken in the middle of the fade, where equal values mean that the two move together. The check
  // above zero rules out that neither has started.
  EXPECT_FLOAT_EQ(content->alpha, parts.controller->tutorialImage->color.a);
  EXPECT_GT(content->alpha, 0.0f);
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(content->alpha, 1.0f);
}

TEST_F(TutorialScenePartTest, TheTapHintPulsesUntilTheStartTap) {
  ASSERT_NE(parts.tapHint->GetComponent<TutorialManager>(), nullptr);
  Seconds(0.5f);
  // Caught during a pulse, when the hint is larger than its normal size of 1.
  EXPECT_GT(parts.tapHint->transform().localScale().x, 1.0f);
  // A real tap on the button beneath, not a raised event, so the whole path from the pointer to
  // the hiding of the hint is run.
  vz::input::Play(vz::input::Script().Press(Centre(*beneath)).Wait().Release());
  Frames(3);
  EXPECT_FALSE(parts.tapHint->activeSelf());
}

}  // namespace
}  // namespace tutorial_test
