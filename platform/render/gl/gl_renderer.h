#pragma once
// The GL half of the renderer: draws a camera's batches, sky and dynamic geometry, and
// the overlays, into the frame target or straight into the window's framebuffer.
// Internal to platform/render.
#include <epoxy/gl.h>

#include <vector>

#include "platform/render/draw_list_2d.h"
#include "platform/render/dynamic_geometry.h"
#include "platform/render/gl/frame_target.h"
#include "platform/render/gl/gpu_cache.h"
#include "platform/render/gl/program.h"
#include "platform/render/mesh_batcher.h"
#include "platform/render/renderer.h"

namespace vz {
class Camera;
}

namespace vz::gl {

class GlRenderer {
 public:
  GlRenderer() = default;
  // A copy would hold the same GL names and delete them a second time.
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;
  ~GlRenderer();

  bool Init();
  // `toWindow`: into the window's own framebuffer (its back buffer, of this size), which
  // spares the copy when the picture fills the window; else into the frame target.
  bool BeginFrame(int width, int height, bool toWindow, RenderStats& stats);
  void DrawCamera(const Camera& camera, const std::vector<MeshBatch*>& batches, const DynamicGeometry& dynamic);
  // The frame's first clear, when no camera made it.
  void ClearIfNoCameraDid();
  void DrawOverlay(const DrawList2D& list);
  void EndFrame();

  FrameTarget& target() { return target_; }
  bool drewToWindow() const { return toWindow_; }
  // The last frame, RGBA8, bottom row first: from wherever it was drawn.
  bool ReadFrame(std::vector<std::uint8_t>& rgba, int& width, int& height) const;

 private:
  // The sky to draw behind the camera's opaque geometry, if it clears to one.
  const Material* Clear(const Camera& camera);
  void DrawSky(const Material& sky, const Matrix4x4& viewProjection);
  void UploadInstances(const std::vector<MeshBatch*>& batches);
  void UseMeshProgram(const Matrix4x4& viewProjection);
  void DrawBatches(const std::vector<MeshBatch*>& batches, const Material* sky, const Matrix4x4& viewProjection);
  void DrawBatch(const MeshBatch& batch, std::size_t firstInstance);
  void DrawDynamic(const DynamicGeometry& dynamic, const Matrix4x4& viewProjection);
  void SetBlend(ShaderKind shader);

  FrameTarget target_;
  MeshCache meshes_;
  TextureCache textures_;
  // Each drawing program in two builds: one samples its texture, one draws untextured
  // things without the lookup.
  struct Programs {
    Program plain, textured;
    const Program& For(bool hasTexture) const { return hasTexture ? textured : plain; }
  };
  bool Build(Programs& programs, const char* name, const char* vertexSource, const char* fragmentSource);
  const Program& UseColored(bool textured);

  Programs mesh_, colored_;
  Program skyProgram_;
  const Program* inUse_ = nullptr;
  GLuint emptyVao_ = 0, instanceBuffer_ = 0;
  GLuint dynamicVao_ = 0, dynamicVertices_ = 0, dynamicIndices_ = 0;
  std::vector<Matrix4x4> staging_;
  RenderStats* stats_ = nullptr;
  int frame_ = 0;
  int width_ = 0, height_ = 0;
  bool toWindow_ = false;
  bool cleared_ = false;  // by a camera, this frame
  bool reportedError_ = false;
};

}  // namespace vz::gl
