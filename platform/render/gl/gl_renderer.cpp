/*
 * Draws frames with OpenGL into an off-screen target, using one program for meshes, one for the
 * sky and one for coloured geometry. Init must succeed first; a frame then runs from BeginFrame
 * through the camera and overlay draws to EndFrame. For each camera the target is cleared as the
 * camera asks, then instanced meshes are drawn, then dynamic geometry is tested against their
 * depth. Dynamic geometry and overlays share a vertex array and buffers, which each refills before
 * drawing. Every draw call adds to the statistics handed to BeginFrame.
 */
#include "platform/render/gl/gl_renderer.h"

#include <string>

#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/gl/shaders.h"
#include "platform/render/light.h"
#include "platform/render/render_settings.h"
#include "platform/storage/texture.h"

namespace vz::gl {
namespace {

constexpr int kSweepInterval = 300;  // frames between drops of GPU copies nobody uses

// Vertex layout shared by the dynamic geometry (Vertex3D) and the overlays (Vertex2D).
template <class V>
void ColoredLayout(int positionSize) {
  // The vertex array and vertex buffer must be bound beforehand, as GL records the bound buffer
  // with each pointer. Offset 0 relies on position being the first member of V. The colour bytes
  // are normalized, so 255 reaches the shader as 1.0.
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, positionSize, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<const void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<const void*>(offsetof(V, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(V), reinterpret_cast<const void*>(offsetof(V, rgba)));
}

}  // namespace

GlRenderer::~GlRenderer() {
  // GL ignores the name 0 in these calls, so this also works when Init failed or never ran. The
  // context must still be current, here and for the members destroyed afterwards.
  GLuint buffers[] = {instanceBuffer_, dynamicVertices_, dynamicIndices_};
  glDeleteBuffers(3, buffers);
  GLuint arrays[] = {emptyVao_, dynamicVao_};
  glDeleteVertexArrays(2, arrays);
}

bool GlRenderer::Init() {
  if (!meshProgram_.Build("mesh", kMeshVertex, kMeshFragment) || !skyProgram_.Build("sky", kSkyVertex, kSkyFragment) ||
      !coloredProgram_.Build("colored", kColoredVertex, kColoredFragment)) {
    return false;
  }
  // A core profile context draws only with a vertex array bound, even when no attribute is read;
  // the sky uses this empty one.
  glGenVertexArrays(1, &emptyVao_);
  glGenBuffers(1, &instanceBuffer_);
  glGenVertexArrays(1, &dynamicVao_);
  glGenBuffers(1, &dynamicVertices_);
  glGenBuffers(1, &dynamicIndices_);
  meshProgram_.Use();
  // Both samplers read texture unit 0, the unit the draws make active. A uniform keeps its value
  // in its program, so setting it once is enough.
  meshProgram_.Set("uTexture", 0);
  coloredProgram_.Use();
  coloredProgram_.Set("uTexture", 0);
  return true;
}

bool GlRenderer::BeginFrame(int width, int height, RenderStats& stats) {
  // Only the pointer is kept, so the statistics must outlive the frame's draws.
  stats_ = &stats;
  // On false nothing is bound or cleared, and the frame must not be drawn.
  if (!target_.Ensure(width, height)) return false;
  target_.Bind();
  // Opaque black is what remains wherever no camera clears or draws.
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  return true;
}

void GlRenderer::EndFrame() {
  // Counting starts at 1, so the first sweep comes at the end of frame 300.
  if (++frame_ % kSweepInterval == 0) {
    meshes_.DropUnused();
    textures_.DropUnused();
  }
  GLenum error = glGetError();
  // The flag stays set until it is read, so the failing call may lie anywhere since the last
  // check. Reporting once keeps a repeating error from flooding the log.
  if (error != GL_NO_ERROR && !reportedError_) {
    reportedError_ = true;
    LogError("renderer: OpenGL error " + std::to_string(error) + " during a frame (reported once)");
  }
  glBindVertexArray(0);
}

void GlRenderer::SetBlend(ShaderKind shader) {
  switch (shader) {
    case ShaderKind::Additive:
      glEnable(GL_BLEND);
      // Adds the source colour scaled by its alpha and leaves the destination alpha alone: 0.5 at
      // alpha 0.5 over 0.4 gives 0.65.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      break;
    case ShaderKind::Transparent:
    case ShaderKind::UnlitTransparent:
      glEnable(GL_BLEND);
      // The destination alpha stays opaque, so a screenshot never shows holes.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    default:
      glDisable(GL_BLEND);
      break;
  }
}

void GlRenderer::Clear(const Camera& camera, const Matrix4x4& viewProjection) {
  const Color& bg = camera.backgroundColor;
  glClearColor(bg.r, bg.g, bg.b, 1.0f);
  switch (camera.clearFlags) {
    case CameraClearFlags::Skybox:
      // Clearing to the background first means that a missing skybox leaves a plain colour.
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      if (auto sky = RenderSettings::skybox()) DrawSky(*sky, viewProjection);
      break;
    case CameraClearFlags::SolidColor: glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); break;
    // The picture of earlier cameras stays, but without its depth, so this camera's geometry is
    // drawn on top of it. With Nothing the old depth stays too and can still hide new geometry.
    case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
    case CameraClearFlags::Nothing: break;
  }
}

void GlRenderer::DrawSky(const Material& sky, const Matrix4x4& viewProjection) {
  // The sky neither tests nor writes depth, so whatever is drawn after it can cover it.
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  skyProgram_.Use();
  skyProgram_.Set("uInverseViewProjection", glm::inverse(viewProjection));
  // One property decides for all three colours; without it they are equal and the sky is flat.
  const bool gradient = sky.HasProperty("_TopColor");
  skyProgram_.Set("uTop", gradient ? sky.GetColor("_TopColor") : sky.color);
  skyProgram_.Set("uHorizon", gradient ? sky.GetColor("_HorizonColor") : sky.color);
  skyProgram_.Set("uBottom", gradient ? sky.GetColor("_BottomColor") : sky.color);
  skyProgram_.Set("uExponent", sky.GetFloat("_Exponent", 1.0f));
  glBindVertexArray(emptyVao_);
  // No attribute is supplied, so the vertex shader has to form the three corners by itself.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats_->drawCalls;
  ++stats_->skyDrawCalls;
}

void GlRenderer::DrawCamera(const Camera& camera, const std::vector<MeshBatch*>& batches,
                            const DynamicGeometry& dynamic) {
  // Applied right to left: world to camera space, then the projection.
  const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
  Clear(camera, viewProjection);
  DrawBatches(batches, viewProjection);
  DrawDynamic(dynamic, viewProjection);
}

void GlRenderer::DrawBatches(const std::vector<MeshBatch*>& batches, const Matrix4x4& viewProjection) {
  if (batches.empty()) return;
  staging_.clear();
  // All matrices go up in one buffer, batch after batch. With batches of 3 and 2 models, the
  // second begins at matrix 3, byte 192.
  for (const MeshBatch* b : batches) staging_.insert(staging_.end(), b->models.begin(), b->models.end());
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging_.size() * sizeof(Matrix4x4)), staging_.data(),
               GL_STREAM_DRAW);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // clockwise front faces in the left-handed frame
  glActiveTexture(GL_TEXTURE0);
  meshProgram_.Use();
  meshProgram_.Set("uViewProjection", viewProjection);
  const Light* light = Light::mainDirectional();
  // Without a directional light the light colour is black, and the downward direction only fills
  // the uniform.
  Color lightColor = light ? light->color * light->intensity : Color::Black();
  meshProgram_.Set("uLightDirection", light ? vec3::Normalize(light->transform().forward()) : vec3::kDown);
  meshProgram_.Set("uLightColor", Vector3(lightColor.r, lightColor.g, lightColor.b));
  Color ambient = RenderSettings::ambientLight();
  meshProgram_.Set("uAmbient", Vector3(ambient.r, ambient.g, ambient.b));

  std::size_t firstInstance = 0;
  for (const MeshBatch* b : batches) {
    const std::size_t count = b->models.size();
    // A first use or a changed mesh uploads here, which changes the bound vertex array and array
    // buffer; both are bound again below.
    const GpuMesh& gpu = meshes_.Get(b->mesh, instanceBuffer_);
    const std::size_t sub = static_cast<std::size_t>(b->subMesh);
    // A negative sub-mesh number turns into a huge unsigned value and is skipped here too.
    if (sub < gpu.subMeshCount.size() && gpu.subMeshCount[sub] > 0 && count > 0) {
      const Material& m = *b->material;
      SetBlend(m.shader);
      // A blended surface is tested against depth but writes none, so it does not hide what is
      // drawn behind it later.
      glDepthMask(m.blended() ? GL_FALSE : GL_TRUE);
      meshProgram_.Set("uColor", m.color);
      meshProgram_.Set("uLit", m.shader == ShaderKind::Lit || m.shader == ShaderKind::Transparent ? 1 : 0);
      glBindTexture(GL_TEXTURE_2D, textures_.Get(m.mainTexture));
      glBindVertexArray(gpu.vao);
      // A disabled attribute array reads a constant instead. That constant belongs to the context,
      // not the vertex array, so it is set for each draw.
      if (!gpu.hasNormals) glVertexAttrib3f(1, 0, 1, 0);
      if (!gpu.hasUv) glVertexAttrib2f(2, 0, 0);
      if (!gpu.hasColors) glVertexAttrib4f(3, 1, 1, 1, 1);
      glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
      for (GLuint c = 0; c < 4; ++c) {
        // The vertex array still holds the offsets of its last use, so the matrix attributes are
        // aimed at this batch's first matrix. A matrix fills locations 4 to 7, one column each.
        glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4x4),
                              reinterpret_cast<const void*>(firstInstance * sizeof(Matrix4x4) + c * sizeof(Vector4)));
      }
      glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(gpu.subMeshCount[sub]), GL_UNSIGNED_INT,
                              reinterpret_cast<const void*>(gpu.subMeshFirst[sub] * sizeof(std::uint32_t)),
                              static_cast<GLsizei>(count));
      ++stats_->drawCalls;
      ++stats_->meshDrawCalls;
      // Counts every instance: 36 indices drawn 10 times add 120 triangles.
      stats_->triangles += static_cast<long long>(gpu.subMeshCount[sub] / 3) * static_cast<long long>(count);
    }
    // Skipped batches advance too, because their matrices are in the buffer.
    firstInstance += count;
  }
  // glClear obeys the depth mask, so leaving it off would make the next depth clear do nothing.
  glDepthMask(GL_TRUE);
}

void GlRenderer::DrawDynamic(const DynamicGeometry& dynamic, const Matrix4x4& viewProjection) {
  if (dynamic.draws().empty()) return;
  // The element buffer binding is stored in the vertex array, so the array has to be bound first.
  glBindVertexArray(dynamicVao_);
  glBindBuffer(GL_ARRAY_BUFFER, dynamicVertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(dynamic.vertices().size() * sizeof(Vertex3D)),
               dynamic.vertices().data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynamicIndices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(dynamic.indices().size() * sizeof(std::uint32_t)),
               dynamic.indices().data(), GL_STREAM_DRAW);
  // Set again on each call, since DrawOverlay uses the same vertex array with another vertex
  // layout.
  ColoredLayout<Vertex3D>(3);
  glEnable(GL_DEPTH_TEST);
  // Meshes still hide this geometry, but its see-through parts must not block later draws.
  glDepthMask(GL_FALSE);
  // Bands and quads may wind either way on screen, so culling could remove them.
  glDisable(GL_CULL_FACE);
  coloredProgram_.Use();
  coloredProgram_.Set("uMatrix", viewProjection);
  glActiveTexture(GL_TEXTURE0);
  for (const DynamicDraw& d : dynamic.draws()) {
    if (d.indexCount == 0) continue;
    // Any material that is not additive is alpha blended here, even one with an opaque shader
    // kind.
    SetBlend(d.material->shader == ShaderKind::Additive ? ShaderKind::Additive : ShaderKind::UnlitTransparent);
    coloredProgram_.Set("uTint", d.material->color);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(d.material->mainTexture));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(d.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(d.firstIndex * sizeof(std::uint32_t)));
    ++stats_->drawCalls;
    ++stats_->dynamicDrawCalls;
    stats_->triangles += d.indexCount / 3;
  }
  glDepthMask(GL_TRUE);
}

void GlRenderer::DrawOverlay(const DrawList2D& list) {
  if (list.empty()) return;
  glBindVertexArray(dynamicVao_);
  glBindBuffer(GL_ARRAY_BUFFER, dynamicVertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices().size() * sizeof(Vertex2D)),
               list.vertices().data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynamicIndices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices().size() * sizeof(std::uint32_t)),
               list.indices().data(), GL_STREAM_DRAW);
  ColoredLayout<Vertex2D>(2);
  // With no depth test, list order alone decides what lies on top.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  SetBlend(ShaderKind::UnlitTransparent);
  coloredProgram_.Use();
  const float w = static_cast<float>(target_.width()), h = static_cast<float>(target_.height());
  // Maps target pixels to clip space with the origin at the lower left: on an 800 x 600 target,
  // (400, 300) lands at (0, 0).
  coloredProgram_.Set("uMatrix", glm::ortho(0.0f, w, 0.0f, h, -1.0f, 1.0f));
  // The program is shared with DrawDynamic, whose last tint would otherwise colour the overlay.
  coloredProgram_.Set("uTint", Color::White());
  glActiveTexture(GL_TEXTURE0);
  for (const DrawList2D::Command& c : list.commands()) {
    glBindTexture(GL_TEXTURE_2D, textures_.Get(c.texture));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(c.firstIndex * sizeof(std::uint32_t)));
    ++stats_->drawCalls;
    ++stats_->overlayDrawCalls;
    stats_->triangles += c.indexCount / 3;
  }
}

}  // namespace vz::gl
