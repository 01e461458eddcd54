#include "gameplay/input/InputHandler.h"

#include "gameplay/core/Globals.h"
#include "gameplay/core/ZervEvents.h"
#include "platform/input/input.h"

namespace {
// 1e-5 squared in single precision: below this the pointer did not move.
constexpr float kStillSquared = 9.9999994e-11f;
}  // namespace

void InputHandler::Start() {
  ZervEvents::GameStart.Add(this, &InputHandler::OnStart);
  ZervEvents::GameTimeOut.Add(this, &InputHandler::OnTimeOut);
}

void InputHandler::OnDisable() { ZervEvents::GameUpdate.Remove(this, &InputHandler::OnUpdate); }

void InputHandler::OnStart() { ZervEvents::GameUpdate.Add(this, &InputHandler::OnUpdate); }

void InputHandler::OnTimeOut() { ZervEvents::GameUpdate.Remove(this, &InputHandler::OnUpdate); }

// Only a press that was reported has holds, a release or a cancel: a press the guard
// silenced stays silent to its end, also when its release comes after the guard lifted
// (the tap that closes the settings panel).
void InputHandler::OnUpdate() {
  using vz::Input;
  const bool guarded = Globals::vibrationButtonClicked;
  if (Input::GetMouseButtonDown(0)) {
    _pressed = !guarded;
    if (_pressed) {
      lastMousePosition = Input::mousePosition();
      PointerPressed.Raise(lastMousePosition);
    }
  }
  if (Input::GetMouseButton(0) && !guarded && _pressed) {
    vz::Vector3 p = Input::mousePosition();
    vz::Vector3 delta = p - lastMousePosition;
    PointerPressing.Raise(delta);
    if (vz::vec3::SqrMagnitude(delta) >= kStillSquared) {
      PointerMoved.Raise(delta);
      lastMousePosition = p;
    }
  }
  if (Input::GetMouseButtonUp(0) && _pressed) {
    _pressed = false;
    // Released over a guarded button (a drag onto the settings button): no throw.
    if (guarded) {
      PointerCancelled.Raise(Input::mousePosition());
    } else {
      PointerRemoved.Raise(Input::mousePosition());
    }
  }
  // Taken away by a full-screen advertisement: it will have no release.
  if (Input::GetMouseButtonCancelled(0) && _pressed) {
    _pressed = false;
    PointerCancelled.Raise(Input::mousePosition());
  }
}
