/*
 * Each frame the standing bricks are sorted into on-screen and off-screen lists, and the pointer
 * is aimed at one off-screen brick or hidden. CheckBricks runs first because it picks or drops the
 * target that the placement steps then use. The scale changes run as coroutines over several
 * frames, with isVisible recording the state last asked for, so that a change starts one animation
 * and not one per frame. Close stops the per-frame work for good.
 */
#include "gameplay/ui/UIdirection.h"

#include <algorithm>
#include <cmath>

#include "gameplay/core/ZervEvents.h"
#include "gameplay/ui/PointerPlacement.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/math/random.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/time/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace {

using Lookup = std::vector<const vz::Transform*>;

void FillLookup(const UIdirection::BrickList& list, Lookup& lookup) {
  lookup.clear();
  for (const vz::Ref<vz::Transform>& tr : list) lookup.push_back(tr.get());
  // Contains uses a binary search, which needs this order.
  std::sort(lookup.begin(), lookup.end());
}

bool Contains(const Lookup& lookup, const vz::Transform* tr) {
  return std::binary_search(lookup.begin(), lookup.end(), tr);
}

void AddIfAbsent(UIdirection::BrickList& list, Lookup& lookup, vz::Transform& tr) {
  if (Contains(lookup, &tr)) return;
  list.emplace_back(&tr);
  // Inserting at the sorted place keeps the lookup searchable for the bricks still to come in the
  // same pass.
  lookup.insert(std::upper_bound(lookup.begin(), lookup.end(), &tr), &tr);
}

void RemoveIfPresent(UIdirection::BrickList& list, Lookup& lookup, const vz::Transform& tr) {
  if (!Contains(lookup, &tr)) return;
  // The list itself keeps its own order, so the entry has to be found by a linear search; the
  // lookup only spares that search for absent bricks.
  auto it = std::find_if(list.begin(), list.end(), [&](const vz::Ref<vz::Transform>& r) { return r.RefersTo(&tr); });
  if (it != list.end()) list.erase(it);
  lookup.erase(std::lower_bound(lookup.begin(), lookup.end(), &tr));
}

bool IsGone(const vz::Ref<vz::Transform>& r) { return !r; }

void RemoveFrom(UIdirection::BrickList& list, const vz::Transform& tr) {
  // Needs no lookup, so it also works between frames, when the lookups may be out of date.
  std::erase_if(list, [&](const vz::Ref<vz::Transform>& r) { return r.RefersTo(&tr); });
}

void SetUniformScale(vz::RectTransform& rect, float s) { rect.set_localScale({s, s, s}); }

}  // namespace

void UIdirection::Awake() {
  _instance = vz::Ref<UIdirection>(this);
  _rectTransform = vz::Ref<vz::RectTransform>(GetComponent<vz::RectTransform>());
  StartCoroutine(D());
}

void UIdirection::Start() {
  ZervEvents::GameSuccess.Add(this, &UIdirection::Close);
  ZervEvents::GameFail.Add(this, &UIdirection::Close);
  ZervEvents::PopProgressPanel.Add(this, &UIdirection::Close);
}

void UIdirection::OnDestroy() {
  // Another pointer's Awake may have taken the instance over; that one must stay registered.
  if (_instance.get() == this) _instance = nullptr;
}

void UIdirection::Update() {
  if (_levelFinished) return;
  CheckBricks();
  // While too many bricks stand there is no pointer at all, not even for an old target.
  if (brickTrs.size() > kMaxTrackedBricks) return;
  if (!targetTr) return;
  SetArrowPositionAndRotation();
  CheckArrowPosition();
}

void UIdirection::CheckBricks() {
  // Must come first: the loop below dereferences each entry, and the lookups are built from what
  // is left.
  DropDestroyed();
  if (brickTrs.size() > kMaxTrackedBricks) {
    Hide();
    return;
  }
  FillLookup(visibleTrs, visibleLookup_);
  FillLookup(notVisibleTrs, notVisibleLookup_);
  for (const vz::Ref<vz::Transform>& brick : brickTrs) CheckBrickPosition(*brick);
  // One visible brick is enough to hide the pointer. Dropping the target means a new one is drawn
  // once all bricks are off screen again.
  if (!visibleTrs.empty()) {
    Hide();
    targetTr = nullptr;
  } else if (!targetTr && !notVisibleTrs.empty()) {
    // Drawn only when there is no target, so the pointer does not jump to another brick every
    // frame.
    targetTr = notVisibleTrs[static_cast<std::size_t>(vz::Random::Range(0, static_cast<int>(notVisibleTrs.size())))];
  }
}

void UIdirection::CheckBrickPosition(vz::Transform& brickTr) {
  vz::Vector3 screenPoint;
  // Without a camera the brick stays in whichever list it was in.
  if (!ProjectToScreen(brickTr, screenPoint)) return;
  if (pointer_placement::IsOnScreen(screenPoint, vz::Screen::width(), vz::Screen::height())) {
    AddIfAbsent(visibleTrs, visibleLookup_, brickTr);
    RemoveIfPresent(notVisibleTrs, notVisibleLookup_, brickTr);
  } else {
    RemoveIfPresent(visibleTrs, visibleLookup_, brickTr);
    AddIfAbsent(notVisibleTrs, notVisibleLookup_, brickTr);
  }
}

void UIdirection::SetArrowPositionAndRotation() {
  vz::Transform* target = targetTr.get();
  vz::Vector3 screenPoint;
  if (!target || !ProjectToScreen(*target, screenPoint)) return;
  const vz::Vector3 from = playerTr ? playerTr->position() : transform().position();
  direction = vz::vec3::Normalize(target->position() - from);
  if (_rectTransform) {
    const vz::Vector2 pixels =
        pointer_placement::AnchoredPosition(screenPoint, vz::Screen::width(), vz::Screen::height());
    // At a canvas scale factor of 1.5, an offset of 900 pixels becomes 600 canvas units.
    _rectTransform->set_anchoredPosition(pixels / PixelsPerCanvasUnit());
  }
  if (arrowRectTr) {
    const float angle = pointer_placement::ArrowAngle(direction);
    // A target straight up gives angle 0 and a rotation of 180 degrees; one straight down gives
    // 180 and a rotation of 0.
    arrowRectTr->transform().set_rotation(vz::quat::Euler(0.0f, 0.0f, 180.0f - angle));
  }
}

// Acts only when the target's place on screen disagrees with isVisible, so each crossing of the
// margin starts a single animation.
void UIdirection::CheckArrowPosition() {
  vz::Transform* target = targetTr.get();
  vz::Vector3 screenPoint;
  if (!target || !ProjectToScreen(*target, screenPoint)) return;
  const bool onScreen = pointer_placement::IsOnScreen(screenPoint, vz::Screen::width(), vz::Screen::height());
  if (onScreen && isVisible) {
    StartCoroutine(iconScaleDown(_rectTransform));
    isVisible = false;
  } else if (!onScreen && !isVisible) {
    StartCoroutine(iconScaleUp(_rectTransform));
    isVisible = true;
  }
}

void UIdirection::Close() {
  // Update returns at once from here on, so nothing moves or shows the pointer again except
  // coroutines already running.
  _levelFinished = true;
  StartCoroutine(iconScaleDown(_rectTransform));
}

void UIdirection::Hide() {
  // CheckBricks calls this every frame while a brick is visible; the test keeps it from starting a
  // new shrink each time.
  if (isVisible) StartCoroutine(iconScaleDown(_rectTransform));
  isVisible = false;
}

void UIdirection::DropDestroyed() {
  std::erase_if(brickTrs, IsGone);
  std::erase_if(visibleTrs, IsGone);
  std::erase_if(notVisibleTrs, IsGone);
}

void UIdirection::RemoveBrick(const vz::Transform& brickTr) {
  RemoveFrom(brickTrs, brickTr);
  RemoveFrom(visibleTrs, brickTr);
  RemoveFrom(notVisibleTrs, brickTr);
}

// The placement is in screen pixels; a canvas scaled from its reference resolution has
// units of another size.
float UIdirection::PixelsPerCanvasUnit() const {
  const vz::Canvas* canvas = gameObject().GetComponentInParent<vz::Canvas>();
  const float factor = canvas ? canvas->scaleFactor() : 1.0f;
  // The result is a divisor, so a factor of 0 or less is replaced by 1.
  return factor > 0.0f ? factor : 1.0f;
}

bool UIdirection::ProjectToScreen(const vz::Transform& tr, vz::Vector3& screenPoint) {
  vz::Camera* camera = vz::Camera::main();
  if (!camera) {
    if (!loggedNoCamera_) vz::LogError("UIdirection: no main camera to place the brick pointer with");
    // The projection is tried for every brick in every frame, so the error is logged once per
    // pointer.
    loggedNoCamera_ = true;
    return false;
  }
  screenPoint = camera->WorldToScreenPoint(tr.position());
  return true;
}

vz::Routine UIdirection::iconScaleUp(vz::Ref<vz::RectTransform> image) {
  // Takes the image by reference handle and tests it after each wait, since the object may be
  // destroyed between frames. At 5 units per second, growing from 0 to 1 lasts about 0.2 s.
  float c = firstImageScale;
  while (c < lastImageScale) {
    c += 5.0f * vz::Time::deltaTime();
    if (image) SetUniformScale(*image, c);
    co_await vz::next_frame();
  }
  // The last step can overshoot, for instance from 0.95 to 1.03, so the exact scale is set before
  // the pop.
  if (image) SetUniformScale(*image, lastImageScale);
  // The pop: half a sine wave on top of the shown scale, about pi / 10 s long.
  c = 0.0f;
  constexpr float kPi = 3.1415927f;
  while (c < kPi) {
    c += 10.0f * vz::Time::deltaTime();
    // With a shown scale of 1 the pop peaks at 1.4, when c is half of pi.
    if (image) SetUniformScale(*image, lastImageScale + 0.4f * std::sin(c));
    co_await vz::next_frame();
  }
  // The loop ends with c at or past pi, where the sine is no longer exactly 0.
  if (image) SetUniformScale(*image, lastImageScale);
}

// A pointer smaller than shown (hidden, or still growing) shrinks from where it is: from
// the full size, hiding an already hidden pointer would flash it on screen.
vz::Routine UIdirection::iconScaleDown(vz::Ref<vz::RectTransform> image) {
  float c = image ? std::min(lastImageScale, image->localScale().x) : lastImageScale;
  while (c > firstImageScale) {
    c -= 5.0f * vz::Time::deltaTime();
    if (image) SetUniformScale(*image, c);
    co_await vz::next_frame();
  }
  if (image) SetUniformScale(*image, firstImageScale);
}

// Two seconds in, the sorting starts over from the bricks standing then.
vz::Routine UIdirection::D() {
  co_await vz::seconds(2.0f);
  // Only the sorted lists are emptied; brickTrs stays, so the next CheckBricks fills them again
  // from it.
  visibleTrs.clear();
  notVisibleTrs.clear();
}
