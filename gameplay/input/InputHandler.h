#pragma once
// Turns the primary pointer button into class-level events while a level is played
// (from GameStart until GameTimeOut or until the component is disabled): pressed,
// pressing, moved and removed; and cancelled for an accepted press that ended without a
// release the game may use: taken away by a full-screen advertisement, or released over
// a button that guards against throws. The events are never cleared, so every
// subscriber removes its handlers when it is disabled.
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/math/math.h"

class InputHandler : public vz::Component {
 public:
  using PointerEvent = vz::Event<vz::Vector3>;
  static inline PointerEvent PointerPressed;
  static inline PointerEvent PointerPressing;
  static inline PointerEvent PointerMoved;
  static inline PointerEvent PointerRemoved;
  static inline PointerEvent PointerCancelled;

  vz::Vector3 lastMousePosition{0, 0, 0};

  void Start() override;
  void OnDisable() override;

  void OnStart();
  void OnTimeOut();
  void OnUpdate();

  bool pressed() const { return _pressed; }

 private:
  bool _pressed = false;  // the present press was reported and is not over
};
