/*
 * Makes the objects and materials that the scenes' 3D parts are put together from. The Part for a
 * built-in shape turns it into a mesh and calls the Part for a mesh, which gets its object from
 * Node and then adds the scale and the renderer.
 */
#include "scenes/parts/shape_kit.h"

#include <utility>

#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace scenes::shape {

MaterialPtr Lit(vz::Color color) { return std::make_shared<vz::Material>(color, vz::ShaderKind::Lit); }

MaterialPtr Lit(const std::string& name, vz::Color color) {
  MaterialPtr m = Lit(color);
  m->name = name;
  return m;
}

vz::GameObject& Node(const std::string& name, vz::Transform& parent, const vz::Vector3& at, const vz::Vector3& euler) {
  vz::GameObject& go = vz::CreateGameObject(name, &parent);
  go.transform().set_localPosition(at);
  go.transform().set_localEulerAngles(euler);
  return go;
}

vz::MeshRenderer& Part(const std::string& name, vz::Transform& parent, vz::PrimitiveType primitive,
                       const vz::Vector3& at, const vz::Vector3& scale, const MaterialPtr& material,
                       const vz::Vector3& euler) {
  return Part(name, parent, vz::Mesh::Primitive(primitive), at, scale, material, euler);
}

vz::MeshRenderer& Part(const std::string& name, vz::Transform& parent, std::shared_ptr<vz::Mesh> mesh,
                       const vz::Vector3& at, const vz::Vector3& scale, const MaterialPtr& material,
                       const vz::Vector3& euler) {
  vz::GameObject& go = Node(name, parent, at, euler);
  // The scale sits on the part's own transform, so an object parented under it is stretched too; a
  // Node, whose scale is left alone, suits a group better.
  go.transform().set_localScale(scale);
  return go.AddComponent<vz::MeshRenderer>(std::move(mesh), material);
}

}  // namespace scenes::shape
