#pragma once
// The camera rig of the game scene: the main camera's brain (with the render camera
// following it), the seven virtual cameras of `CameraManager`, the impulse source of the
// hit shake, the follow target at a fixed height and the three play-camera volumes.
#include "gameplay/core/GameLayers.h"
#include "platform/core/object.h"

namespace vz {
class Camera;
class CameraBrain;
class GameObject;
class ImpulseSource;
class Transform;
class VirtualCamera;
}  // namespace vz
class CameraManager;
class CameraTrigger0;
class CameraTrigger1;
class CameraTrigger2;
class FOrCamFOllow;

namespace scenes {

struct CameraOptions {
  // The physical hero's pelvis: the win camera follows it.
  vz::Transform* heroPelvis = nullptr;
  // An object at the hammer that does not turn (the hammer's follower): the follow
  // target rides on it, so the play cameras go where the action is, and the hero is put
  // at the hammer by every press. A turning parent (the tumbling pelvis) would swing
  // the target around.
  vz::Transform* followParent = nullptr;
  // The object of the scene's render camera, which gets the brain; made when null.
  vz::GameObject* mainCamera = nullptr;
  // The layer of the physical hero's bodies: the only layer the volumes see, so that the
  // flying hammer or loose bricks never switch the camera.
  int heroLayer = game_layers::kHero;
  // The volumes' own layer.
  int volumeLayer = game_layers::kCameraVolume;
};

struct CameraParts {
  vz::Ref<CameraManager> manager;
  vz::Ref<vz::CameraBrain> brain;
  vz::Ref<vz::Camera> camera;
  vz::Ref<vz::ImpulseSource> impulseSource;
  vz::Ref<FOrCamFOllow> followTarget;  // under followParent; empty without one
  vz::Ref<CameraTrigger0> trigger0;    // left: gameCamL
  vz::Ref<CameraTrigger1> trigger1;    // right: gameCamR
  vz::Ref<CameraTrigger2> trigger2;    // middle: gameCamMid
};

// Call inside the scene's BuildScope, after the hero and the hammer: the volumes' layer
// rules are written last, so no other part's rules let the hammer into them.
CameraParts BuildCameras(vz::Transform* parent, const CameraOptions& options);

}  // namespace scenes
