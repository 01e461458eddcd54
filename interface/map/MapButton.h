#pragma once
// One point of the level map: its marker's look (locked, unlocked, opened), the lock and
// the picture that stand on it, a bonus point's box, and the opening animation played
// when the walker arrives.
#include <memory>

#include "interface/map/MapButtonType.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/motion/tween/ease.h"
#include "platform/motion/tween/tween.h"
#include "platform/time/routine.h"

namespace vz {
class GameObject;
class Material;
class MeshRenderer;
class Transform;
}  // namespace vz

class MapButton : public vz::Component {
 public:
  // The box's animator trigger that opens it.
  static constexpr const char* kOpenBoxTrigger = "openbox";

  vz::Ref<vz::MeshRenderer> upMesh;
  vz::Ref<vz::MeshRenderer> bottomMesh;
  std::shared_ptr<vz::Material> upLocked_Mat;
  std::shared_ptr<vz::Material> bottomLocked_Mat;
  std::shared_ptr<vz::Material> upUnlock_Mat;
  std::shared_ptr<vz::Material> bottomUnlock_Mat;
  std::shared_ptr<vz::Material> upOpen_Mat;
  std::shared_ptr<vz::Material> bottomOpen_Mat;
  vz::Ref<vz::GameObject> unlockedImage;
  vz::Ref<vz::GameObject> lockedImage;
  vz::Ref<vz::GameObject> box;  // with an Animator that has the "openbox" trigger
  vz::Ref<vz::GameObject> boxOpenEffect;
  MapButtonType _mapButtonType = MapButtonType::Level;
  vz::Ref<vz::Transform> tempTR;  // the picture the level-point opening animated last

  void Start() override;

  void Unlock();
  void Open();
  void SetBonusBox();
  void Locked();

  // Puts `prt` `yFirstPos` above its place and tweens `value` to `lastValue`; each step
  // puts it at that fraction (clamped to 0..1) of the way up to `yLastPos` above its place.
  vz::Tween UpMove(vz::Transform& prt, float yFirstPos, float yLastPos, float value, float lastValue, float duration,
                   vz::Ease type);

  vz::Routine OpenDelayBox();
  vz::Routine OpenDelayImage();
  vz::Routine RotImage();

 private:
  bool isBonus() const { return _mapButtonType == MapButtonType::BonusLevel; }
  void SetMaterials(const std::shared_ptr<vz::Material>& up, const std::shared_ptr<vz::Material>& bottom);
};
