#include "interface/tutorial/swipeHand.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/time/time.h"
#include "platform/ui/rect_transform.h"

void swipeHand::Start() {
  rect = vz::Ref<vz::RectTransform>(GetComponent<vz::RectTransform>());
  firstPos = transform().localPosition();
  StartCoroutine(swipeMove());
}

vz::Routine swipeHand::swipeMove() {
  float c = 0.0f;
  float c2 = 0.0f;
  while (true) {
    const float dt = vz::Time::deltaTime();
    c += moveSpeed * dt;
    c2 += dt;
    transform().set_localPosition({std::cos(c) * moveFactors * kSwingUnit, firstPos.y, firstPos.z});
    // The rate follows cos(c2), so the parent's angle follows sin(c2): it rocks about
    // where it started with a period of 2π seconds.
    if (vz::Transform* parent = transform().parent()) {
      parent->Rotate({0.0f, 0.0f, std::cos(c2) * dt * kRockUnit * rotateSpeed});
    }
    co_await vz::next_frame();
  }
}
