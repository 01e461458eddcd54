/*
 * Turns one pointer sample per call into handler calls on scene objects. Process lays out the
 * interface, finds the object hit, then sends exits and enters, the press, the drag and the
 * release in that order, so a press and release in one sample can still make a click. What must
 * outlast a call (hovered chain, press and drag targets, last position) sits in one static
 * PointerRouting, whose object references are tested before use because handlers may destroy
 * objects.
 */
#include "platform/ui/event_system.h"

#include <algorithm>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/reset.h"
#include "platform/input/input.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_system.h"

namespace vz {
namespace {

struct PointerRouting {
  std::function<PointerState()> source;
  std::vector<Ref<GameObject>> hovered;  // the object under the pointer and its ancestors
  Ref<GameObject> press, drag;
  Vector2 pressPosition{0, 0};
  Vector2 lastPosition{0, 0};
  bool overElement = false;
  bool covered = false;  // the input module's cover, as it stood at the last routing
};

PointerRouting& P() {
  static PointerRouting p;
  return p;
}

[[maybe_unused]] const bool kReset =
    EngineReset::Add(ResetStage::Modules, "event system", [] { EventSystem::Reset(); });

// Active, enabled components of `go` that handle H. Collected first: a handler may add
// or remove components.
template <class H>
std::vector<Ref<Component>> HandlersOn(GameObject& go) {
  std::vector<Ref<Component>> out;
  for (const auto& c : go.components()) {
    if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) out.emplace_back(c.get());
  }
  return out;
}

// Tests each component again just before its call, since an earlier handler of the same round may
// have removed or disabled it. The cast cannot give null here: HandlersOn kept only components
// that passed the same one.
template <class H, class F>
void Send(GameObject* go, F call) {
  if (!go) return;
  for (const Ref<Component>& c : HandlersOn<H>(*go)) {
    if (c && c->isActiveAndEnabled()) call(*dynamic_cast<H*>(c.get()));
  }
}

// The first object from `go` upward with a handler of H.
template <class H>
GameObject* HandlerAbove(GameObject* go) {
  for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent()) {
    if (!HandlersOn<H>(t->gameObject()).empty()) return &t->gameObject();
  }
  return nullptr;
}

// Nearest object first, root last. A null `go` gives an empty chain, which makes EnterAndExit send
// an exit to everything that was hovered.
std::vector<GameObject*> ChainFrom(GameObject* go) {
  std::vector<GameObject*> chain;
  for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent()) chain.push_back(&t->gameObject());
  return chain;
}

bool InChain(const std::vector<GameObject*>& chain, GameObject* go) {
  return std::find(chain.begin(), chain.end(), go) != chain.end();
}

// Compares the old and new chains, so shared ancestors hear nothing: moving from one button to its
// sibling exits the first and enters the second, while their common panel stays hovered.
void EnterAndExit(GameObject* hit, PointerEventData& e) {
  PointerRouting& p = P();
  const std::vector<GameObject*> chain = ChainFrom(hit);
  std::vector<Ref<GameObject>> previous = std::move(p.hovered);
  p.hovered.assign(chain.begin(), chain.end());
  for (const Ref<GameObject>& old : previous) {
    if (old && !InChain(chain, old.get())) Send<PointerExitHandler>(old.get(), [&](auto& h) { h.OnPointerExit(e); });
  }
  for (GameObject* go : chain) {
    bool wasIn = std::any_of(previous.begin(), previous.end(), [&](const Ref<GameObject>& r) { return r == go; });
    if (!wasIn) Send<PointerEnterHandler>(go, [&](auto& h) { h.OnPointerEnter(e); });
  }
}

void Down(GameObject* hit, PointerEventData& e) {
  PointerRouting& p = P();
  // A click handler stands in as the press target when nothing above the hit takes the press
  // itself; without it Up would have no target to click.
  GameObject* target = HandlerAbove<PointerDownHandler>(hit);
  if (!target) target = HandlerAbove<PointerClickHandler>(hit);
  p.press = target;
  p.drag = HandlerAbove<DragHandler>(hit);
  p.pressPosition = e.position;
  e.pressPosition = e.position;
  e.pointerPress = target;
  Send<PointerDownHandler>(target, [&](auto& h) { h.OnPointerDown(e); });
}

void Up(GameObject* hit, PointerEventData& e) {
  PointerRouting& p = P();
  GameObject* pressed = p.press.get();
  e.pointerPress = pressed;
  Send<PointerUpHandler>(pressed, [&](auto& h) { h.OnPointerUp(e); });
  // The click goes out only if the nearest click handler above the release point is the press
  // target itself, so sliding off before release cancels it, while releasing over another child of
  // the same button still clicks.
  if (pressed && HandlerAbove<PointerClickHandler>(hit) == pressed) {
    Send<PointerClickHandler>(pressed, [&](auto& h) { h.OnPointerClick(e); });
  }
  p.press = nullptr;
  p.drag = nullptr;
}

}  // namespace

void EventSystem::SetPointerSource(std::function<PointerState()> source) { P().source = std::move(source); }

// The cover's own buttons take the pointer through here, so it reads the devices; a
// press that a cover came or went over ends without a click.
void EventSystem::ProcessFromSource() {
  if (P().source) {
    Process(P().source());
    return;
  }
  if (input::covered() != P().covered) {
    P().covered = input::covered();
    P().press = nullptr;
    P().drag = nullptr;
  }
  const input::DevicePointer pointer = input::PrimaryDevicePointer();
  Process({pointer.position, pointer.down, pointer.held, pointer.up});
}

GameObject* EventSystem::Raycast(const Vector2& screen) {
  GameObject* top = nullptr;
  UiSystem::ForEachGraphic([&](Graphic& g, const UiSystem::GroupState& state) {
    // No early exit: graphics come in drawing order, so the last match to overwrite `top` is the
    // one drawn on top.
    if (g.raycastTarget && state.blocksRaycasts && g.rectTransform().Contains(screen)) top = &g.gameObject();
  });
  return top;
}

bool EventSystem::IsPointerOverGameObject() { return P().overElement; }

void EventSystem::Process(const PointerState& state) {
  PointerRouting& p = P();
  UiSystem::LayoutAll();
  GameObject* hit = Raycast(state.position);
  p.overElement = hit != nullptr;
  PointerEventData e;
  e.position = state.position;
  e.delta = state.position - p.lastPosition;
  e.pressPosition = p.pressPosition;
  e.pointerEnter = hit;
  e.pointerPress = p.press;
  p.lastPosition = state.position;

  EnterAndExit(hit, e);
  if (state.down) Down(hit, e);
  // The press sample itself never drags, as its delta is movement made before the press.
  if (state.held && !state.down && p.drag && e.delta != Vector2(0)) {
    Send<DragHandler>(p.drag.get(), [&](auto& h) { h.OnDrag(e); });
  }
  if (state.up) Up(hit, e);
}

void EventSystem::Reset() {
  // The source is set up from outside and survives the reset; it is moved out first because the
  // assignment replaces the whole struct.
  std::function<PointerState()> source = std::move(P().source);
  P() = PointerRouting{};
  P().source = std::move(source);
}

}  // namespace vz
