/*
 * Start launches a coroutine that writes the starting x back once per frame, until the GameStart
 * handler clears the flag its loop tests.
 */
#include "gameplay/hero/HoldPositionBeforeStart.h"

#include "gameplay/core/ZervEvents.h"
#include "platform/core/transform.h"

void HoldPositionBeforeStart::Start() {
  ZervEvents::GameStart.Add(this, &HoldPositionBeforeStart::GameStart);
  StartCoroutine(Hold());
}

vz::Routine HoldPositionBeforeStart::Hold() {
  startPos = transform().position();
  _holding = true;
  while (_holding) {
    // The position is read anew each frame, so only x is overwritten.
    vz::Vector3 at = transform().position();
    transform().set_position({startPos.x, at.y, at.z});
    co_await vz::next_frame();
  }
}
