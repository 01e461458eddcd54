#pragma once
// The level panel: the level's number, the numbers of its group of five and how far the
// level stands in the group. At the first press in the scene the group panel shrinks
// away and the level's progress panel pops in.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/time/routine.h"

namespace vz {
class Image;
class RectTransform;
class Text;
}  // namespace vz

class LevelPanel : public vz::Component {
 public:
  // Raised by the panel every frame. Not part of the hub, so a scene load does not clear
  // it; a handler of a destroyed panel is dropped at the next raise.
  static inline vz::Event<> levelProgressEvent;

  vz::Ref<vz::RectTransform> levelSliderPanel;     // scene: the group-of-five panel
  std::vector<vz::Ref<vz::Text>> levelSliderText;  // scene: the group's numbers, in order
  vz::Ref<vz::Image> levelSlider;                  // scene: filled by the level's place
  vz::Ref<vz::RectTransform> levelProgressPanel;   // scene: pops in at the first press
  vz::Ref<vz::Text> levelText;                     // scene: the level number
  int levelIndexFactor = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Per-frame handlers: waiting for the first press, then nothing.
  void OncePointerDown();
  void ProgressUpdate();

  // The number shown: the stored count of normal levels won, plus one.
  static int LevelNumber();

 private:
  vz::Routine panelScaleDown(vz::Ref<vz::RectTransform> panel);
  vz::Routine panelScaleUp(vz::Ref<vz::RectTransform> panel);
};
