#pragma once
// GPU copies of meshes and textures, made on first use and made again when the source
// changes (a mesh's version) or is replaced; a texture written in place (a glyph atlas)
// has only the block that changed sent again. An entry remembers its source weakly, so a
// source freed and another made at the same address is never mistaken for the old one.
// Internal to platform/render.
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vz {
class Mesh;
class Texture2D;
}  // namespace vz

namespace vz::gl {

struct GpuMesh {
  GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0;
  std::uint64_t version = 0;
  bool hasColors = false, hasNormals = false, hasUv = false;
  std::vector<std::uint32_t> subMeshFirst, subMeshCount;  // in indices
};

class MeshCache {
 public:
  ~MeshCache();
  // The mesh's VAO with its instance attributes (locations 4 to 7) reading from
  // `instanceBuffer`.
  const GpuMesh& Get(const std::shared_ptr<Mesh>& mesh, GLuint instanceBuffer);
  void DropUnused();

 private:
  struct Entry {
    std::weak_ptr<Mesh> source;
    GpuMesh gpu;
  };
  void Upload(const Mesh& mesh, GpuMesh& gpu, GLuint instanceBuffer);
  std::unordered_map<const Mesh*, Entry> entries_;
};

class TextureCache {
 public:
  ~TextureCache();
  // Null: a white texel.
  GLuint Get(const std::shared_ptr<const Texture2D>& texture);
  void DropUnused();

 private:
  struct Entry {
    std::weak_ptr<const Texture2D> source;
    GLuint id = 0;
    std::uint64_t version = 0;
  };
  static void Refresh(const Texture2D& texture, Entry& e);
  GLuint white_ = 0;
  std::unordered_map<const Texture2D*, Entry> entries_;
};

template <class T, class U>
bool SameOwner(const std::weak_ptr<T>& a, const std::shared_ptr<U>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace vz::gl
