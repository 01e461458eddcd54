/*
 * Registers enabled cameras and converts points between world, viewport and screen space. The
 * matrices build on each other: the world-to-camera matrix inverts the camera's pose, and
 * projection follows it. Screen conversions scale the viewport ones by the screen size, and rays
 * start from an unprojected near-plane point. Throughout, z carries the distance along the
 * camera's forward axis, not a clip depth, which lets a projected point be turned back.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/render/render_registry.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"

namespace vz {

Camera::~Camera() { RenderRegistry::Get().cameras.Remove(this, registrySlot_); }

void Camera::OnEnable() {
  Renderer::Install();
  RenderRegistry::Get().cameras.Add(this, registrySlot_);
}

void Camera::OnDisable() { RenderRegistry::Get().cameras.Remove(this, registrySlot_); }

std::vector<Camera*> Camera::allCameras() {
  // Sorting works on a copy, so the registry's own order is not disturbed.
  std::vector<Camera*> cameras = RenderRegistry::Get().cameras.items();
  std::sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
    if (a->depth != b->depth) return a->depth < b->depth;
    return a->order() < b->order();
  });
  return cameras;
}

Camera* Camera::main() {
  Camera* tagged = nullptr;
  Camera* first = nullptr;
  // One pass tracks both candidates. Comparing order() picks the earliest camera whatever the
  // order of the list.
  for (Camera* c : RenderRegistry::Get().cameras.items()) {
    if (!first || c->order() < first->order()) first = c;
    if (c->gameObject().CompareTag("MainCamera") && (!tagged || c->order() < tagged->order())) tagged = c;
  }
  return tagged ? tagged : first;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

// Scale is not part of a view: only the position and the rotation count.
Matrix4x4 Camera::cameraToWorldMatrix() const {
  const Transform& t = transform();
  return glm::translate(Matrix4x4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
}

Matrix4x4 Camera::worldToCameraMatrix() const { return glm::inverse(cameraToWorldMatrix()); }

// Left-handed: the camera looks along +z of its own space, as the world frame has it.
Matrix4x4 Camera::projectionMatrix() const {
  float nearPlane = std::max(nearClipPlane, 1e-4f);
  // Keeps the far plane beyond the near one so the depth range is never empty: planes of 0 and 0
  // become 0.0001 and 0.0011.
  float farPlane = std::max(farClipPlane, nearPlane + 1e-3f);
  if (orthographic) {
    float h = orthographicSize, w = orthographicSize * aspect();
    return glm::orthoLH_NO(-w, w, -h, h, nearPlane, farPlane);
  }
  float fov = mathf::Clamp(fieldOfView, 0.01f, 179.0f) * mathf::kDeg2Rad;
  return glm::perspectiveLH_NO(fov, aspect(), nearPlane, farPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  Vector4 view = worldToCameraMatrix() * Vector4(world, 1.0f);
  Vector4 clip = projectionMatrix() * view;
  // In perspective w is the view depth, so a point level with the camera would divide by zero
  // without this.
  float w = std::fabs(clip.w) < 1e-12f ? 1e-12f : clip.w;
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  Vector3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  float nx = viewport.x * 2.0f - 1.0f, ny = viewport.y * 2.0f - 1.0f, z = viewport.z;
  Vector3 local;
  if (orthographic) {
    local = {nx * orthographicSize * aspect(), ny * orthographicSize, z};
  } else {
    // Half the view's height at depth z is tan(fov / 2) * z. With a 90 degree field of view, the
    // top edge at z = 10 lies 10 above the axis.
    float tanHalf = std::tan(mathf::Clamp(fieldOfView, 0.01f, 179.0f) * mathf::kDeg2Rad * 0.5f);
    local = {nx * tanHalf * aspect() * z, ny * tanHalf * z, z};
  }
  return Vector3(cameraToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(
      {screen.x / static_cast<float>(Screen::width()), screen.y / static_cast<float>(Screen::height()), screen.z});
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
  // Orthographic rays are parallel and share the forward axis, while perspective rays fan out from
  // the camera's position through the near point.
  if (orthographic) return Ray(nearPoint, transform().forward());
  return Ray(nearPoint, nearPoint - transform().position());
}

}  // namespace vz
