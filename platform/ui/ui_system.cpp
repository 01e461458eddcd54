#include "platform/ui/ui_system.h"

#include "platform/core/frame_loop.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_mesh_builder.h"

namespace vz {
namespace {

// Each rectangle is worked out once, from its parent's (or the screen's, under an object
// without one), rather than from the top again for every element.
void LayOutBranch(Transform& t, const Rect& parent) {
  RectTransform* r = t.gameObject().GetComponent<RectTransform>();
  Rect own = RectTransform::ScreenRect();
  if (r) {
    r->ApplyLayout(parent);
    own = r->RectIn(parent);
  }
  for (Transform* child : t.children()) LayOutBranch(*child, own);
}

// `state` is passed by value, so a group affects its own subtree and not its siblings. Visiting an
// object before its children puts the children on top.
void WalkBranch(Transform& t, UiSystem::GroupState state,
                const std::function<void(Graphic&, const UiSystem::GroupState&)>& visit) {
  GameObject& go = t.gameObject();
  if (!go.activeInHierarchy()) return;
  for (CanvasGroup* g : go.GetComponents<CanvasGroup>()) {
    if (!g->enabled()) continue;
    // Under a parent at 0.5, a group at 0.8 gives 0.4; if it ignores parent groups, the state
    // restarts and gives 0.8.
    if (g->ignoreParentGroups) state = {};
    state.alpha *= mathf::Clamp01(g->alpha);
    state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
  }
  for (Graphic* graphic : go.GetComponents<Graphic>()) {
    if (graphic->enabled()) visit(*graphic, state);
  }
  // Children can be re-parented by a visit; walk the list as it stood.
  std::vector<Transform*> children = t.children();
  for (Transform* child : children) WalkBranch(*child, state, visit);
}

void DrawOverlay(OverlayPass& pass) {
  // Layout comes before the drawing check, so rects are kept current even when the pass draws
  // nothing.
  UiSystem::LayoutAll();
  if (!pass.drawing()) return;
  static DrawList2D list;
  list.Clear();
  UiSystem::BuildDrawList(list);
  pass.Draw(list);
}

}  // namespace

void UiSystem::Install() {
  // Later calls return early, so the hook and the overlay are registered once.
  static bool installed = false;
  if (installed) return;
  installed = true;
  input::Initialize();  // the devices are read before the pointer is routed
  FrameLoop::AddHook(FramePhase::Input, "ui.events", &EventSystem::ProcessFromSource);
  Renderer::AddOverlay("ui", &DrawOverlay);
}

void UiSystem::LayoutAll() {
  for (Canvas* c : Canvas::rootCanvases()) LayOutBranch(c->transform(), RectTransform::ScreenRect());
}

void UiSystem::ForEachGraphic(const std::function<void(Graphic&, const GroupState&)>& visit) {
  for (Canvas* c : Canvas::rootCanvases()) WalkBranch(c->transform(), GroupState{}, visit);
}

void UiSystem::BuildDrawList(DrawList2D& list) {
  UiMeshBuilder builder(list);
  ForEachGraphic([&](Graphic& g, const GroupState& state) {
    if (g.color.a * g.tint().a * state.alpha <= 0.0f) return;
    builder.Begin(g.transform().localToWorldMatrix(), g.tint(), state.alpha);
    g.Populate(builder);
  });
}

}  // namespace vz
