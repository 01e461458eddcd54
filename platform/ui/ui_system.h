#pragma once
// The interface's per-frame work: layout of every canvas (parents first), the draw list
// handed to the renderer as its "ui" overlay, and the walk in drawing order that the
// pointer routing shares. Installed by the first enabled canvas: the pointer routing
// runs in the frame loop's Input phase, right after the input module's hook.
#include <functional>

#include "platform/render/draw_list_2d.h"

namespace vz {

class Canvas;
class Graphic;

class UiSystem {
 public:
  static void Install();

  static void LayoutAll();
  // Every element of the enabled root canvases, in drawing order (bottom first).
  static void BuildDrawList(DrawList2D& list);

  struct GroupState {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
  };
  // Enabled graphics of active objects under the root canvases, in drawing order, with
  // the canvas groups' combined state.
  static void ForEachGraphic(const std::function<void(Graphic&, const GroupState&)>& visit);
};

}  // namespace vz
