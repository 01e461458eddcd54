/*
 * Declares the class that owns the programs, buffers, GPU copies and frame target behind a frame.
 * Init comes once and must return true; each frame then goes BeginFrame, DrawCamera per camera,
 * DrawOverlay, EndFrame. The private methods are steps of DrawCamera, except SetBlend, which the
 * overlay uses too.
 */
#pragma once
// The GL half of the renderer: draws a camera's batches, sky and dynamic geometry, and
// the overlays, into the frame target. Internal to platform/render.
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
  bool BeginFrame(int width, int height, RenderStats& stats);
  void DrawCamera(const Camera& camera, const std::vector<MeshBatch*>& batches, const DynamicGeometry& dynamic);
  void DrawOverlay(const DrawList2D& list);
  void EndFrame();

  FrameTarget& target() { return target_; }

 private:
  void Clear(const Camera& camera, const Matrix4x4& viewProjection);
  void DrawSky(const Material& sky, const Matrix4x4& viewProjection);
  void DrawBatches(const std::vector<MeshBatch*>& batches, const Matrix4x4& viewProjection);
  void DrawDynamic(const DynamicGeometry& dynamic, const Matrix4x4& viewProjection);
  void SetBlend(ShaderKind shader);

  FrameTarget target_;
  MeshCache meshes_;
  TextureCache textures_;
  Program meshProgram_, skyProgram_, coloredProgram_;
  GLuint emptyVao_ = 0, instanceBuffer_ = 0;
  GLuint dynamicVao_ = 0, dynamicVertices_ = 0, dynamicIndices_ = 0;
  // Kept between calls so that its memory is reused.
  std::vector<Matrix4x4> staging_;
  // Borrowed from the caller and null until BeginFrame, so no draw may come before it.
  RenderStats* stats_ = nullptr;
  int frame_ = 0;
  bool reportedError_ = false;
};

}  // namespace vz::gl
