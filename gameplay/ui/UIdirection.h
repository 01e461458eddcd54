#pragma once
// The off-screen brick pointer: while no standing brick is on screen, an image at the
// screen edge points (with its arrow) at one brick off screen, popping in with a pulse.
// It hides when a brick is visible, while more than 500 bricks stand, and for good once
// the level ends (GameSuccess, GameFail, PopProgressPanel).
//
// The level builder keeps the lists up to date through Instance():
//   - appends each placed brick's transform to `brickTrs`;
//   - removes a returned brick from `brickTrs`, `visibleTrs` and `notVisibleTrs`
//     (RemoveBrick does all three).
// A brick whose object was destroyed reads as null and is dropped from the lists.
// Instance() is null until the pointer of the scene has had its creation step (and
// after that object is destroyed).
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/math/math.h"
#include "platform/time/routine.h"

namespace vz {
class Transform;
class RectTransform;
}  // namespace vz

class UIdirection : public vz::Component {
 public:
  using BrickList = std::vector<vz::Ref<vz::Transform>>;

  static UIdirection* Instance() { return _instance.get(); }

  vz::Ref<vz::RectTransform> arrowRectTr;  // scene: the arrow image, turned toward the target
  vz::Vector3 direction{0, 0, 0};          // unit direction from playerTr to targetTr
  vz::Ref<vz::Transform> targetTr;         // the brick pointed at, or none
  vz::Ref<vz::Transform> playerTr;         // scene: where the direction is measured from
  bool isVisible = true;
  float firstImageScale = 0.0f;  // scene: the hidden scale
  float lastImageScale = 1.0f;   // the shown scale

  BrickList brickTrs;       // the level's standing bricks
  BrickList visibleTrs;     // bricks inside the screen margin
  BrickList notVisibleTrs;  // bricks outside it

  // Above this many standing bricks the pointer stays hidden and projects nothing.
  static constexpr std::size_t kMaxTrackedBricks = 500;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Ends the pointer for this level.
  void Close();

  // The steps of the per-frame update.
  void CheckBricks();
  void CheckBrickPosition(vz::Transform& brickTr);
  void SetArrowPositionAndRotation();
  void CheckArrowPosition();

  vz::Routine iconScaleUp(vz::Ref<vz::RectTransform> image);
  vz::Routine iconScaleDown(vz::Ref<vz::RectTransform> image);

  // Convenience for the builder: takes a brick off all three lists.
  void RemoveBrick(const vz::Transform& brickTr);

 private:
  void Hide();
  void DropDestroyed();
  float PixelsPerCanvasUnit() const;
  bool ProjectToScreen(const vz::Transform& tr, vz::Vector3& screenPoint);
  vz::Routine D();

  static inline vz::Ref<UIdirection> _instance;
  vz::Ref<vz::RectTransform> _rectTransform;
  bool _levelFinished = false;

  // Sorted copies of the two lists' members, rebuilt each frame so that sorting N bricks
  // costs N log N lookups instead of N x N comparisons.
  std::vector<const vz::Transform*> visibleLookup_;
  std::vector<const vz::Transform*> notVisibleLookup_;
  bool loggedNoCamera_ = false;
};
