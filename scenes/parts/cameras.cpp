#include "scenes/parts/cameras.h"

#include "gameplay/camera/CameraManager.h"
#include "gameplay/camera/CameraTrigger0.h"
#include "gameplay/camera/CameraTrigger1.h"
#include "gameplay/camera/CameraTrigger2.h"
#include "gameplay/camera/FOrCamFOllow.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/motion/camera/camera_brain.h"
#include "platform/motion/camera/impulse_listener.h"
#include "platform/motion/camera/impulse_source.h"
#include "platform/motion/camera/virtual_camera.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "scenes/parts/layout.h"

namespace scenes {
namespace {

using vz::Vector3;
namespace layout = scenes::layout;

// The follow target's height: the play cameras look straight ahead from it, so the
// floor lies above the stamina meter and the top of the tallest building under the top
// bar.
constexpr float kFollowHeight = 0.2f;
// A portrait view 40 units away is 21 units wide. The play cameras follow the hammer
// across, a little toward the building from the side the hero is on, but stay within
// 5.5 units of the middle: the whole building is always in view and so is the hammer, up
// to the side walls.
constexpr float kPlayDistance = 40.0f;
constexpr float kPlaySideShift = 3.0f;
constexpr float kPlayReach = 5.5f;
// From the start tap to the first release: nearer, on the hero and his first target.
constexpr Vector3 kAimOffset{0.0f, -0.6f, -36.0f};
// The brain's blend from one live camera to the next.
constexpr float kBlendSeconds = 1.0f;
// Every camera's lens (vertical, degrees): at 40 units the view is 37 units high.
constexpr float kFieldOfView = 50.0f;

vz::VirtualCamera& MakeCamera(vz::Transform* parent, const char* name, const Vector3& position, int priority) {
  vz::GameObject& go = vz::CreateGameObject(name, parent);
  go.transform().set_position(position);
  auto& cam = go.AddComponent<vz::VirtualCamera>();
  cam.set_priority(priority);
  cam.fieldOfView = kFieldOfView;
  return cam;
}

vz::VirtualCamera& MakeFixedCamera(vz::Transform* parent, const char* name, int priority) {
  vz::VirtualCamera& cam = MakeCamera(parent, name, layout::kCameraPosition, priority);
  cam.transform().LookAt(layout::kCameraLookAt);
  return cam;
}

// Follows the target's x (the hammer's) at the target's fixed height, damped, without
// turning (the building stays square on screen), and confined around the middle of the
// play area.
vz::VirtualCamera& MakeFollowingCamera(vz::Transform* parent, const char* name, vz::Transform* target,
                                       const Vector3& offset) {
  const Vector3 at(layout::kPlayMidX, kFollowHeight, 0);
  vz::VirtualCamera& cam = MakeCamera(parent, name, at + offset, CameraManager::kIdlePriority);
  cam.follow = target;
  cam.followOffset = offset;
  cam.followDamping = Vector3(1.2f, 0.6f, 0.6f);
  cam.followMin.x = layout::kPlayMidX - kPlayReach;
  cam.followMax.x = layout::kPlayMidX + kPlayReach;
  return cam;
}

vz::VirtualCamera& MakeWinCamera(vz::Transform* parent, vz::Transform* pelvis) {
  // Close on the hero, looking up past him at what is left of the building.
  const Vector3 offset(0, 1.0f, -14.0f);
  vz::VirtualCamera& cam = MakeCamera(parent, "successCam", layout::kHeroStart + offset, CameraManager::kIdlePriority);
  cam.transform().LookAt(layout::kHeroStart);
  cam.follow = pelvis;
  cam.followOffset = offset;
  cam.followDamping = Vector3(0.8f, 0.8f, 0.8f);
  cam.lookAt = pelvis;
  cam.lookAtOffset = Vector3(0, 3.0f, 0);
  return cam;
}

FOrCamFOllow* MakeFollowTarget(vz::Transform* followParent) {
  if (!followParent) {
    vz::LogWarning("BuildCameras: no follow parent; the play cameras stand still");
    return nullptr;
  }
  vz::GameObject& go = vz::CreateGameObject("FOrCamFOllow", followParent);
  go.transform().set_localPosition(Vector3(0, 0, 0));
  auto& target = go.AddComponent<FOrCamFOllow>();
  target.y = kFollowHeight;
  return &target;
}

vz::GameObject& MainCamera(vz::Transform* parent, vz::GameObject* given) {
  if (given) return *given;
  vz::GameObject& go = vz::CreateGameObject("Main Camera", parent);
  go.set_tag("MainCamera");
  go.AddComponent<vz::Camera>().farClipPlane = 300.0f;
  return go;
}

void AttachBrain(CameraParts& parts, vz::GameObject& main) {
  main.transform().set_position(layout::kCameraPosition);
  main.transform().LookAt(layout::kCameraLookAt);
  parts.camera = main.GetComponent<vz::Camera>();
  if (!parts.camera) vz::LogError("BuildCameras: the main camera object has no Camera; nothing shows the brain's pose");
  parts.brain = &main.AddComponent<vz::CameraBrain>();
  parts.brain->defaultBlendDuration = kBlendSeconds;
  parts.brain->blendEase = vz::Ease::InOutQuad;
  if (parts.camera) {
    vz::Ref<vz::Camera> camera = parts.camera;
    parts.brain->fieldOfViewSetter = [camera](float fov) {
      if (camera) camera->fieldOfView = fov;
    };
  }
  main.AddComponent<vz::ImpulseListener>();
}

// A hit's shake of (s, s, 0), s from 0.05 to 0.14 by power level: a short, stiff jolt
// of a few tenths of a unit, summed over the explosions of a throw.
vz::ImpulseSource& MakeImpulseSource(vz::GameObject& go) {
  auto& source = go.AddComponent<vz::ImpulseSource>();
  source.amplitudeGain = 3.0f;
  source.frequency = 14.0f;
  source.envelope = vz::ImpulseEnvelope{0.0f, 0.1f, 0.45f};
  return source;
}

template <class T>
T* MakeVolume(vz::Transform* parent, const char* name, float left, float right, int layer) {
  constexpr float kBottom = layout::kFloorY - 2.0f;
  constexpr float kTop = layout::kCeilingY + 2.0f;
  vz::GameObject& go = vz::CreateGameObject(name, parent);
  go.set_layer(layer);
  go.transform().set_position(Vector3((left + right) * 0.5f, (kBottom + kTop) * 0.5f, 0));
  auto& box = go.AddComponent<vz::BoxCollider>();
  box.set_size(Vector3(right - left, kTop - kBottom, 6.0f));
  box.set_isTrigger(true);
  return &go.AddComponent<T>();
}

// Only the hero's bodies reach the volumes.
void FilterVolumeLayer(int volumeLayer, int heroLayer) {
  for (int layer = 0; layer < 32; ++layer) vz::Physics::IgnoreLayerCollision(volumeLayer, layer, layer != heroLayer);
}

// Three strips across the play area, left of the building's middle, at it and right of
// it, with a gap of two units between them, so that a hero hovering at a border does not
// flip the camera back and forth.
void MakeVolumes(CameraParts& parts, vz::Transform* parent, const CameraOptions& options) {
  constexpr float kMid = layout::kPlayMidX;
  constexpr float kMidHalf = 2.0f;
  constexpr float kGap = 2.0f;
  constexpr float kLeft = layout::kLeftWallX - 4.0f;
  constexpr float kRight = layout::kRightWallX + 4.0f;
  FilterVolumeLayer(options.volumeLayer, options.heroLayer);
  parts.trigger0 =
      MakeVolume<CameraTrigger0>(parent, "CameraTrigger0", kLeft, kMid - kMidHalf - kGap, options.volumeLayer);
  parts.trigger2 =
      MakeVolume<CameraTrigger2>(parent, "CameraTrigger2", kMid - kMidHalf, kMid + kMidHalf, options.volumeLayer);
  parts.trigger1 =
      MakeVolume<CameraTrigger1>(parent, "CameraTrigger1", kMid + kMidHalf + kGap, kRight, options.volumeLayer);
}

void MakeVirtualCameras(CameraManager& m, vz::Transform* parent, const CameraOptions& options, vz::Transform* target) {
  const Vector3 play(0, 0, -kPlayDistance);
  m.firstCam = &MakeFixedCamera(parent, "firstCam", CameraManager::kLivePriority);
  m.sacmaCam = &MakeFollowingCamera(parent, "sacmaCam", target, kAimOffset);
  // On the left of the building the camera looks a little to the right of the hammer, and
  // the other way round.
  m.gameCamL = &MakeFollowingCamera(parent, "gameCamL", target, play + Vector3(kPlaySideShift, 0, 0));
  m.gameCamMid = &MakeFollowingCamera(parent, "gameCamMid", target, play);
  m.gameCamR = &MakeFollowingCamera(parent, "gameCamR", target, play - Vector3(kPlaySideShift, 0, 0));
  m.successCam = &MakeWinCamera(parent, options.heroPelvis);
  m.failCam = &MakeFixedCamera(parent, "failCam", CameraManager::kIdlePriority);
}

}  // namespace

CameraParts BuildCameras(vz::Transform* parent, const CameraOptions& options) {
  CameraParts parts;
  vz::GameObject& root = vz::CreateGameObject("Cameras", parent);
  AttachBrain(parts, MainCamera(&root.transform(), options.mainCamera));
  parts.followTarget = MakeFollowTarget(options.followParent);
  vz::Transform* target = parts.followTarget ? &parts.followTarget->transform() : nullptr;

  vz::GameObject& managerGO = vz::CreateGameObject("CameraManager", &root.transform());
  parts.manager = &managerGO.AddComponent<CameraManager>();
  MakeVirtualCameras(*parts.manager, &root.transform(), options, target);
  parts.impulseSource = &MakeImpulseSource(managerGO);
  parts.manager->impulseSource = parts.impulseSource;
  MakeVolumes(parts, &root.transform(), options);
  return parts;
}

}  // namespace scenes
