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

void InputHandler::OnUpdate() {
  using vz::Input;
  if (Input::GetMouseButtonDown(0) && !Globals::vibrationButtonClicked) {
    _pressed = true;
    lastMousePosition = Input::mousePosition();
    PointerPressed.Raise(lastMousePosition);
  }
  if (Input::GetMouseButton(0) && !Globals::vibrationButtonClicked && _pressed) {
    vz::Vector3 p = Input::mousePosition();
    vz::Vector3 delta = p - lastMousePosition;
    PointerPressing.Raise(delta);
    if (vz::vec3::SqrMagnitude(delta) >= kStillSquared) {
      PointerMoved.Raise(delta);
      lastMousePosition = p;
    }
  }
  if (Input::GetMouseButtonUp(0) && !Globals::vibrationButtonClicked && _pressed) {
    PointerRemoved.Raise(Input::mousePosition());
  }
  if (Input::GetMouseButtonCancelled(0) && _pressed) {
    _pressed = false;
    PointerCancelled.Raise(Input::mousePosition());
  }
}
