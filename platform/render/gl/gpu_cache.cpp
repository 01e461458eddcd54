/*
 * Turns CPU-side meshes and textures into GL objects and keeps them in maps keyed by the source's
 * address. A mesh request compares owner and version, and on a mismatch rebuilds the vertex array
 * and buffers whole. A texture request re-uploads when the owner differs, but sends just the
 * changed block when only the version does. DropUnused deletes the GL objects whose source has
 * expired. Requests, sweeps and destructors that free GL objects call GL directly, so the context
 * must be current for them.
 */
#include "platform/render/gl/gpu_cache.h"

#include <string>

#include "platform/core/log.h"
#include "platform/render/mesh.h"
#include "platform/storage/texture.h"

namespace vz::gl {
namespace {

// Resetting to an empty GpuMesh zeroes the names, so a second call deletes nothing, and empties
// the sub-mesh lists, which Upload appends to.
void DeleteMesh(GpuMesh& m) {
  if (m.vao) glDeleteVertexArrays(1, &m.vao);
  if (m.vertexBuffer) glDeleteBuffers(1, &m.vertexBuffer);
  if (m.indexBuffer) glDeleteBuffers(1, &m.indexBuffer);
  m = GpuMesh{};
}

// Keeps whole triangles whose three indices name a vertex; logs what it dropped.
std::vector<std::uint32_t> ValidTriangles(const Mesh& mesh, int subMesh) {
  const auto& in = mesh.GetTriangles(subMesh);
  const std::size_t n = mesh.vertices().size();
  std::vector<std::uint32_t> out;
  out.reserve(in.size());
  std::size_t dropped = 0;
  // Testing i + 2 rather than size() - 2 keeps an empty list from wrapping around. With 7 indices
  // the loop takes 0 to 2 and 3 to 5, and leaves the last one out.
  for (std::size_t i = 0; i + 2 < in.size(); i += 3) {
    if (in[i] < n && in[i + 1] < n && in[i + 2] < n) {
      out.insert(out.end(), {in[i], in[i + 1], in[i + 2]});
    } else {
      ++dropped;
    }
  }
  if (dropped) {
    LogError("mesh \"" + mesh.name + "\": " + std::to_string(dropped) + " triangles of sub-mesh " +
             std::to_string(subMesh) + " name vertices it does not have (not drawn)");
  }
  return out;
}

// An attribute counts only with one value per vertex; a shorter array would make the upload read
// past its end.
template <class T>
bool Fits(const std::vector<T>& attribute, std::size_t vertexCount) {
  return !attribute.empty() && attribute.size() == vertexCount;
}

}  // namespace

MeshCache::~MeshCache() {
  for (auto& [key, e] : entries_) DeleteMesh(e.gpu);
}

// Rebuilds everything under one VAO. The vertex buffer holds whole blocks one after another:
// positions, normals, uv, colours. For 4 vertices they start at bytes 0, 48, 96 and 128, 192 in
// all. Blocks of absent attributes keep their space, so the offsets depend on the vertex count
// alone.
void MeshCache::Upload(const Mesh& mesh, GpuMesh& gpu, GLuint instanceBuffer) {
  DeleteMesh(gpu);
  const std::size_t n = mesh.vertices().size();
  gpu.hasNormals = Fits(mesh.normals(), n);
  gpu.hasUv = Fits(mesh.uv(), n);
  gpu.hasColors = Fits(mesh.colors(), n);
  const std::size_t posBytes = n * sizeof(Vector3), uvBytes = n * sizeof(Vector2), colorBytes = n * sizeof(Color);
  const std::size_t normalOffset = posBytes, uvOffset = normalOffset + posBytes, colorOffset = uvOffset + uvBytes;

  glGenVertexArrays(1, &gpu.vao);
  glBindVertexArray(gpu.vao);
  glGenBuffers(1, &gpu.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  // Allocates the full size without data; the glBufferSubData calls below fill the blocks that
  // exist.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(colorOffset + colorBytes), nullptr, GL_STATIC_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(posBytes), mesh.vertices().data());
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
  auto attribute = [&](GLuint location, bool present, int size, std::size_t offset, std::size_t bytes,
                       const void* data) {
    if (!present) {
      // With the array disabled the shader reads the context's current constant value for this
      // location, the same for every vertex.
      glDisableVertexAttribArray(location);
      return;
    }
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes), data);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, 0, reinterpret_cast<const void*>(offset));
  };
  attribute(1, gpu.hasNormals, 3, normalOffset, posBytes, mesh.normals().data());
  attribute(2, gpu.hasUv, 2, uvOffset, uvBytes, mesh.uv().data());
  attribute(3, gpu.hasColors, 4, colorOffset, colorBytes, mesh.colors().data());

  std::vector<std::uint32_t> all;
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    std::vector<std::uint32_t> tris = ValidTriangles(mesh, s);
    // Sub-meshes share one index buffer. Two with 6 and 3 valid indices get first 0 and 6, count 6
    // and 3. An empty one still gets an entry, so positions in both lists match sub-mesh numbers.
    gpu.subMeshFirst.push_back(static_cast<std::uint32_t>(all.size()));
    gpu.subMeshCount.push_back(static_cast<std::uint32_t>(tris.size()));
    all.insert(all.end(), tris.begin(), tris.end());
  }
  glGenBuffers(1, &gpu.indexBuffer);
  // The element buffer binding is part of the VAO's state, so this has to happen while the VAO is
  // bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * sizeof(std::uint32_t)), all.data(),
               GL_STATIC_DRAW);

  // glVertexAttribPointer records the buffer bound at that moment, so the instance buffer is bound
  // before the matrix pointers are set; the pointers above keep the vertex buffer.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  // A mat4 attribute takes four locations, one per column: 4 to 7, at bytes 0, 16, 32 and 48 of
  // each matrix. Divisor 1 steps to the next matrix per instance instead of per vertex.
  for (GLuint c = 0; c < 4; ++c) {
    glEnableVertexAttribArray(4 + c);
    glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4x4),
                          reinterpret_cast<const void*>(c * sizeof(Vector4)));
    glVertexAttribDivisor(4 + c, 1);
  }
  glBindVertexArray(0);
  gpu.version = mesh.version();
}

// `instanceBuffer` is read only when uploading, and the VAO keeps it, so later calls for an
// unchanged mesh must mean the same buffer. The reference stays valid until DropUnused removes the
// entry; a later upload changes the object behind it.
const GpuMesh& MeshCache::Get(const std::shared_ptr<Mesh>& mesh, GLuint instanceBuffer) {
  Entry& e = entries_[mesh.get()];
  if (!SameOwner(e.source, mesh) || e.gpu.version != mesh->version() || !e.gpu.vao) {
    e.source = mesh;
    Upload(*mesh, e.gpu, instanceBuffer);
  }
  return e.gpu;
}

void MeshCache::DropUnused() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.source.expired()) {
      DeleteMesh(it->second.gpu);
      // erase returns the next entry, so the iterator advances here or in the else branch, not in
      // the loop header.
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

TextureCache::~TextureCache() {
  for (auto& [key, e] : entries_) glDeleteTextures(1, &e.id);
  if (white_) glDeleteTextures(1, &white_);
}

namespace {

GLenum PixelFormat(TextureFormat format) { return format == TextureFormat::Alpha8 ? GL_RED : GL_RGBA; }

GLuint UploadTexture(int width, int height, const void* pixels, TextureFormat format = TextureFormat::RGBA32) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  // Rows are tightly packed. At GL's default alignment of 4, a 5-pixel-wide Alpha8 row would be
  // read as 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Rows go bottom first, as GL reads them, so texture coordinate (0, 0) is the lower left.
  if (format == TextureFormat::Alpha8) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    // Sampling gives white with the stored byte as alpha, so shaders treat Alpha8 and RGBA
    // textures alike: a byte of 255 reads as (1, 1, 1, 1).
    const GLint white[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, white);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  }
  // GL's default minifying filter needs mipmaps; with just level 0 uploaded the texture would be
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

}  // namespace

// A cached, unchanged texture is returned without being bound, while an upload or refresh leaves
// it bound to the active unit, so callers bind the result themselves.
GLuint TextureCache::Get(const std::shared_ptr<const Texture2D>& texture) {
  if (!texture || texture->width() <= 0 || texture->height() <= 0) {
    if (!white_) {
      const std::uint8_t white[4] = {255, 255, 255, 255};
      white_ = UploadTexture(1, 1, white);
    }
    return white_;
  }
  Entry& e = entries_[texture.get()];
  if (!e.id || !SameOwner(e.source, texture)) {
    if (e.id) glDeleteTextures(1, &e.id);
    e.source = texture;
    e.id = UploadTexture(texture->width(), texture->height(), texture->data(), texture->format());
    e.version = texture->version();
    texture->ForgetChanges();
  } else if (e.version != texture->version()) {
    Refresh(*texture, e);
  }
  return e.id;
}

void TextureCache::Refresh(const Texture2D& texture, Entry& e) {
  PixelBlock changed;
  // When the texture can't tell what changed since that version, the whole picture is sent.
  if (!texture.ChangedSince(e.version, changed)) changed = {0, 0, texture.width(), texture.height()};
  glBindTexture(GL_TEXTURE_2D, e.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The block is cut out of a wider picture, so GL must step by full texture rows. For a one-byte
  // format 256 wide, a block at (10, 3) starts at byte 3 * 256 + 10 = 778.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.width());
  const std::uint8_t* first = texture.data() + (static_cast<std::size_t>(changed.y) * texture.width() + changed.x) *
                                                   static_cast<std::size_t>(texture.bytesPerPixel());
  glTexSubImage2D(GL_TEXTURE_2D, 0, changed.x, changed.y, changed.width, changed.height, PixelFormat(texture.format()),
                  GL_UNSIGNED_BYTE, first);
  // Pixel store state is global to the context; left set, it would skew the next UploadTexture.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  e.version = texture.version();
  texture.ForgetChanges();
}

void TextureCache::DropUnused() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.source.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace vz::gl
