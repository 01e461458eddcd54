#pragma once
// A game scene with the hub, the input handler and the tutorial picture wired the way
// the game scene wires them. The store is set before the scene loads; a level starts
// with the hub's GameStart, as the start tap raises it.
#include "gameplay/input/InputHandler.h"
#include "interface/tutorial/TutorialImageController.h"
#include "platform/core/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_object.h"
#include "tests/interface/interface_fixture.h"

namespace tutorial_test {

class TutorialWorld : public interface_test::SceneTest {
 protected:
  static constexpr int kScene = 1;
  static inline const vz::Vector2 kSomewhere{300, 500};

  void SetUp() override {
    SceneTest::SetUp();
    vz::SceneManager::Register(kScene, "Game", [this] { BuildScene(); });
  }

  // Loads the scene and runs its start steps and the tutorial's one-frame wait.
  void Load() {
    vz::SceneManager::LoadSceneNow(kScene);
    Frames(2);
  }
  void LoadFirstRun() {
    vz::PlayerPrefs::SetInt("levelIndex", 0);
    Load();
  }
  static void StartTap() { ZervEvents::GameStart.Raise(); }
  static void Press() { vz::input::Play(vz::input::Script().Press(kSomewhere)); }
  static void Release() { vz::input::Play(vz::input::Script().Release()); }

  static TutorialImageController& tutorial() { return *vz::FindObjectOfType<TutorialImageController>(); }
  static float alpha() { return tutorial().tutorialImage ? tutorial().tutorialImage->color.a : -1.0f; }
  static bool pictureActive() { return tutorial().tutorialImageGO->activeSelf(); }

 private:
  void BuildScene() {
    vz::CreateGameObject("ZervEvents").AddComponent<ZervEvents>();
    vz::CreateGameObject("InputHandler").AddComponent<InputHandler>();
    vz::Canvas& canvas = vz::CreateCanvas("Canvas");
    vz::RectTransform& root = *canvas.gameObject().GetComponent<vz::RectTransform>();
    vz::RectTransform& holder = vz::CreateUIObject("Tutorial", root);
    TutorialImageController& controller = holder.gameObject().AddComponent<TutorialImageController>();
    vz::RectTransform& picture = vz::CreateUIObject("Tutorial Image", holder);
    vz::Image& image = picture.gameObject().AddComponent<vz::Image>();
    image.raycastTarget = false;
    if (withPicture) controller.tutorialImageGO = &picture.gameObject();
  }

 protected:
  bool withPicture = true;
};

}  // namespace tutorial_test
