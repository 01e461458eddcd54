#pragma once
// A camera: a perspective (or orthographic) view of the scene from its transform, looking
// along its forward axis (+z). Enabled cameras draw in the order of their depth; each
// clears as its clear flags say. Screen points are pixels of the game's screen with the
// origin at the lower-left corner; their z is the distance in front of the camera.
#include <vector>

#include "platform/core/component.h"
#include "platform/math/color.h"
#include "platform/math/math.h"
#include "platform/render/ray.h"

namespace vz {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
 public:
  ~Camera() override;

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view's height in world units
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  float depth = 0.0f;    // lower draws first
  int cullingMask = -1;  // a bit per layer; objects on other layers are not drawn

  // The camera tagged "MainCamera" (the first enabled one), else the first enabled
  // camera; null when none is enabled.
  static Camera* main();
  // Enabled cameras by depth, then creation order.
  static std::vector<Camera*> allCameras();

  float aspect() const;  // screen width / height
  int pixelWidth() const;
  int pixelHeight() const;

  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 cameraToWorldMatrix() const;
  Matrix4x4 projectionMatrix() const;

  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;  // 0..1 across the screen
  // `screen.z` is the distance in front of the camera.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Ray ScreenPointToRay(const Vector3& screen) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class>
  friend class RenderList;
  std::size_t registrySlot_ = static_cast<std::size_t>(-1);
};

}  // namespace vz
