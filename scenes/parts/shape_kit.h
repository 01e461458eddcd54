#pragma once
// Small builders for the 3D look of the scenes: empty nodes and shapes placed, sized and
// turned in their parent's space, and the lit materials they wear. Angles are Euler
// degrees.
#include <memory>
#include <string>

#include "platform/math/color.h"
#include "platform/math/math.h"
#include "platform/render/mesh.h"

namespace vz {
class GameObject;
class Material;
class MeshRenderer;
class Transform;
}  // namespace vz

namespace scenes::shape {

using MaterialPtr = std::shared_ptr<vz::Material>;

// An opaque lit material.
MaterialPtr Lit(vz::Color color);
MaterialPtr Lit(const std::string& name, vz::Color color);

// An empty object, for the shapes below it.
vz::GameObject& Node(const std::string& name, vz::Transform& parent, const vz::Vector3& at,
                     const vz::Vector3& euler = vz::Vector3(0));

// A built-in shape, or a mesh of the caller's, with its renderer.
vz::MeshRenderer& Part(const std::string& name, vz::Transform& parent, vz::PrimitiveType primitive,
                       const vz::Vector3& at, const vz::Vector3& scale, const MaterialPtr& material,
                       const vz::Vector3& euler = vz::Vector3(0));
vz::MeshRenderer& Part(const std::string& name, vz::Transform& parent, std::shared_ptr<vz::Mesh> mesh,
                       const vz::Vector3& at, const vz::Vector3& scale, const MaterialPtr& material,
                       const vz::Vector3& euler = vz::Vector3(0));

}  // namespace scenes::shape
