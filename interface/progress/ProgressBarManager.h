#pragma once
// The level's destruction progress bar: the share of the level's bricks knocked off,
// refreshed by the explosion once per brick, filled and then hidden when the level is won.
#include <string>

#include "gameplay/core/Singleton.h"
#include "platform/core/object.h"

namespace vz {
class GameObject;
class Slider;
class Text;
}  // namespace vz

class ProgressBarManager : public Singleton<ProgressBarManager> {
 public:
  vz::Ref<vz::GameObject> progressBarGo;  // scene: hidden until the level starts
  vz::Ref<vz::Slider> progressBar;        // scene: range 0 to 1
  vz::Ref<vz::Text> percentageTMP;        // scene
  bool levelCompleted = false;

  void Start() override;
  void OnDisable() override;

  // From Globals' brick counts; the explosion calls it after counting a brick.
  void UpdateProgressBar();
  void CloseProgressBar();

  // Hub handlers.
  void GameStart();
  void OnTimeOut();
  void OnSuccess();

 private:
  void SetText(const std::string& text);
  void SetBarActive(bool active);
};
