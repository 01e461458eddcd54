/*
 * Draws frames with OpenGL, into the window or an off-screen target. BeginFrame picks the
 * destination and the statistics to count into; DrawCamera clears, draws mesh batches with the sky
 * between opaque and blended ones, then adds the dynamic geometry; DrawOverlay puts flat triangles
 * on top, and EndFrame does upkeep and an error check. GL state carries over between these steps:
 * cleared_ tells whether the frame has had its first clear, and inUse_ must name the bound program
 * whenever a batch or command is drawn.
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
constexpr int kSkyColumns = 8, kSkyRows = 32;

// Vertex layout shared by the dynamic geometry (Vertex3D) and the overlays (Vertex2D).
template <class V>
void ColoredLayout(int positionSize) {
  // The layout is stored in the bound vertex array and refers to the bound GL_ARRAY_BUFFER, so
  // both must be bound first. The position must be the first member of V, as its offset is 0.
  // Colour bytes are normalised, so 255 reaches the shader as 1.0.
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, positionSize, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<const void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<const void*>(offsetof(V, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(V), reinterpret_cast<const void*>(offsetof(V, rgba)));
}

}  // namespace

GlRenderer::~GlRenderer() {
  GLuint buffers[] = {instanceBuffer_, dynamicVertices_, dynamicIndices_};
  glDeleteBuffers(3, buffers);
  GLuint arrays[] = {emptyVao_, dynamicVao_};
  glDeleteVertexArrays(2, arrays);
}

bool GlRenderer::Build(Programs& programs, const char* name, const char* vertexSource, const char* fragmentSource) {
  // Both variants come from the same sources; the textured one is compiled with an extra define.
  if (!programs.plain.Build(name, vertexSource, fragmentSource) ||
      !programs.textured.Build(name, vertexSource, fragmentSource, kTexturedDefine)) {
    return false;
  }
  programs.textured.Use();
  // The sampler setting stays with the program, so once is enough; textures must then be bound on
  // unit 0, which the draw methods select.
  programs.textured.Set("uTexture", 0);
  return true;
}

bool GlRenderer::Init() {
  if (!Build(mesh_, "mesh", kMeshVertex, kMeshFragment) || !skyProgram_.Build("sky", kSkyVertex, kSkyFragment) ||
      !Build(colored_, "colored", kColoredVertex, kColoredFragment)) {
    return false;
  }
  // Holds no attributes: the sky is drawn without vertex data, yet a core profile context still
  // needs a vertex array bound.
  glGenVertexArrays(1, &emptyVao_);
  glGenBuffers(1, &instanceBuffer_);
  glGenVertexArrays(1, &dynamicVao_);
  glGenBuffers(1, &dynamicVertices_);
  glGenBuffers(1, &dynamicIndices_);
  return true;
}

bool GlRenderer::BeginFrame(int width, int height, bool toWindow, RenderStats& stats) {
  // Kept as a pointer and written by the draw methods, so the caller's stats must outlive the
  // frame's drawing.
  stats_ = &stats;
  toWindow_ = toWindow;
  width_ = width;
  height_ = height;
  cleared_ = false;
  if (toWindow) {
    target_.Release();  // not needed while frames go straight to the window
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    return true;
  }
  // On false there is nothing to draw into, and the frame should not go on.
  if (!target_.Ensure(width, height)) return false;
  target_.Bind();
  return true;
}

bool GlRenderer::ReadFrame(std::vector<std::uint8_t>& rgba, int& width, int& height) const {
  if (!toWindow_) {
    if (!target_.valid()) return false;
    target_.Read(rgba);
    width = target_.width();
    height = target_.height();
    return true;
  }
  rgba.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
  // Reads the back buffer, so the call must come before the window's buffers are swapped;
  // afterwards its content is undefined. Rows arrive bottom first, as from the off-screen target.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  width = width_;
  height = height_;
  return true;
}

void GlRenderer::ClearIfNoCameraDid() {
  // Call it after the cameras and before the overlay: with no camera drawn, a later call would
  // wipe the overlay too.
  if (cleared_) return;
  cleared_ = true;
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderer::EndFrame() {
  if (++frame_ % kSweepInterval == 0) {
    meshes_.DropUnused();
    textures_.DropUnused();
  }
  // Reading the error also resets it, so it is fetched each frame, even once the log message has
  // been given.
  GLenum error = glGetError();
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
      // Adds light without darkening what is behind: 0.5 at alpha 0.5 over 0.4 gives 0.65. The
      // alpha factors zero and one leave the destination alpha as it was.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      break;
    case ShaderKind::Transparent:
    case ShaderKind::UnlitTransparent:
      glEnable(GL_BLEND);
      // The destination alpha stays opaque, so a screenshot never shows holes.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    default: glDisable(GL_BLEND); break;
  }
}

// One clear a frame where the first camera clears colour: a camera that clears to the sky
// clears depth only, since the sky then fills every pixel its geometry leaves.
const Material* GlRenderer::Clear(const Camera& camera) {
  // Read before cleared_ is set, since the choice below depends on whether an earlier camera has
  // already cleared this frame.
  const bool first = !cleared_;
  cleared_ = true;
  const Color& bg = camera.backgroundColor;
  std::shared_ptr<Material> sky = camera.clearFlags == CameraClearFlags::Skybox ? RenderSettings::skybox() : nullptr;
  switch (camera.clearFlags) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor:
      // Without a skybox material, a Skybox camera falls back to its background colour.
      if (sky) {
        glClear(GL_DEPTH_BUFFER_BIT);
      } else {
        glClearColor(bg.r, bg.g, bg.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      }
      break;
    case CameraClearFlags::Depth:
    case CameraClearFlags::Nothing:
      if (first) {  // what came before this frame is no picture
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      } else if (camera.clearFlags == CameraClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
      }
      break;
  }
  // Null tells DrawBatches that there is no sky to draw.
  return sky.get();
}

// At the far plane behind what is drawn: the depth test leaves only the pixels no opaque
// geometry covered to shade.
void GlRenderer::DrawSky(const Material& sky, const Matrix4x4& viewProjection) {
  glEnable(GL_DEPTH_TEST);
  // The cleared depth equals the far plane's, so a strict less-than test would reject the sky
  // everywhere.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  skyProgram_.Use();
  skyProgram_.Set("uInverseViewProjection", glm::inverse(viewProjection));
  // _TopColor alone decides: a material without it gets its plain colour for all three bands.
  const bool gradient = sky.HasProperty("_TopColor");
  skyProgram_.Set("uTop", gradient ? sky.GetColor("_TopColor") : sky.color);
  skyProgram_.Set("uHorizon", gradient ? sky.GetColor("_HorizonColor") : sky.color);
  skyProgram_.Set("uBottom", gradient ? sky.GetColor("_BottomColor") : sky.color);
  skyProgram_.Set("uExponent", sky.GetFloat("_Exponent", 1.0f));
  skyProgram_.Set("uColumns", kSkyColumns);
  skyProgram_.Set("uRows", kSkyRows);
  glBindVertexArray(emptyVao_);
  // Six vertices for each cell of the grid: 8 * 32 * 6 = 1536. The sky counts as a draw call but
  // is left out of the triangle total.
  glDrawArrays(GL_TRIANGLES, 0, kSkyColumns * kSkyRows * 6);
  ++stats_->drawCalls;
  ++stats_->skyDrawCalls;
}

void GlRenderer::DrawCamera(const Camera& camera, const std::vector<MeshBatch*>& batches,
                            const DynamicGeometry& dynamic) {
  // Reads right to left: world to camera space, then to clip space.
  const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
  const Material* sky = Clear(camera);
  DrawBatches(batches, sky, viewProjection);
  // Comes last because it blends over the picture and writes no depth; opaque meshes must be in
  // the depth buffer to hide what lies behind them.
  DrawDynamic(dynamic, viewProjection);
}

void GlRenderer::UploadInstances(const std::vector<MeshBatch*>& batches) {
  staging_.clear();
  // All batches share one buffer, their matrices packed in batch order. With batches of 3 and 5
  // objects, the second starts at matrix 3; DrawBatches counts along in the same order.
  for (const MeshBatch* b : batches) staging_.insert(staging_.end(), b->models.begin(), b->models.end());
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging_.size() * sizeof(Matrix4x4)), staging_.data(),
               GL_STREAM_DRAW);
}

void GlRenderer::UseMeshProgram(const Matrix4x4& viewProjection) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // clockwise front faces in the left-handed frame
  glActiveTexture(GL_TEXTURE0);
  const Light* light = Light::mainDirectional();
  // Without a directional light its colour is black, so only the ambient light remains; the
  // direction then still gets a valid unit vector.
  const Color lightColor = light ? light->color * light->intensity : Color::Black();
  const Color ambient = RenderSettings::ambientLight();
  // Uniforms belong to a program, so both variants need them. The loop leaves the textured one
  // bound, which is what inUse_ records.
  for (const Program* p : {&mesh_.plain, &mesh_.textured}) {
    p->Use();
    p->Set("uViewProjection", viewProjection);
    p->Set("uLightDirection", light ? vec3::Normalize(light->transform().forward()) : vec3::kDown);
    p->Set("uLightColor", Vector3(lightColor.r, lightColor.g, lightColor.b));
    p->Set("uAmbient", Vector3(ambient.r, ambient.g, ambient.b));
  }
  inUse_ = &mesh_.textured;
}

// Opaque batches, then the sky behind them, then the blended ones over both (the batches
// come opaque first).
void GlRenderer::DrawBatches(const std::vector<MeshBatch*>& batches, const Material* sky,
                             const Matrix4x4& viewProjection) {
  if (!batches.empty()) {
    UploadInstances(batches);
    UseMeshProgram(viewProjection);
  }
  std::size_t firstInstance = 0;
  for (const MeshBatch* b : batches) {
    // The first blended batch brings the sky in before it, so that it blends with the sky rather
    // than with the cleared buffer. Setting sky to null keeps it to one drawing.
    if (sky && b->material->blended()) {
      DrawSky(*sky, viewProjection);
      sky = nullptr;
      // DrawSky has bound its own program and turned culling off, so the mesh state must be set
      // again.
      UseMeshProgram(viewProjection);
    }
    DrawBatch(*b, firstInstance);
    // Advances even when DrawBatch skipped the batch, since its matrices still take up room in the
    // buffer.
    firstInstance += b->models.size();
  }
  // Reached with a sky when no batch was blended, or when there were no batches at all.
  if (sky) DrawSky(*sky, viewProjection);
  // glClear obeys the depth mask: if writes stayed off, the next camera's depth clear would have
  // no effect.
  glDepthMask(GL_TRUE);
}

void GlRenderer::DrawBatch(const MeshBatch& batch, std::size_t firstInstance) {
  const std::size_t count = batch.models.size();
  const GpuMesh& gpu = meshes_.Get(batch.mesh, instanceBuffer_);
  const std::size_t sub = static_cast<std::size_t>(batch.subMesh);
  // A sub-mesh index beyond the mesh, an empty sub-mesh or a batch without objects draws nothing
  // and adds nothing to the statistics.
  if (sub >= gpu.subMeshCount.size() || gpu.subMeshCount[sub] == 0 || count == 0) return;
  const Material& m = *batch.material;
  SetBlend(m.shader);
  // Blended surfaces are tested against depth but do not write it, so one drawn first does not cut
  // out another behind it.
  glDepthMask(m.blended() ? GL_FALSE : GL_TRUE);
  const Program& program = mesh_.For(m.mainTexture != nullptr);
  if (inUse_ != &program) {
    program.Use();
    inUse_ = &program;
  }
  program.Set("uColor", m.color);
  program.Set("uLit", m.shader == ShaderKind::Lit || m.shader == ShaderKind::Transparent ? 1 : 0);
  if (m.mainTexture) glBindTexture(GL_TEXTURE_2D, textures_.Get(m.mainTexture));
  glBindVertexArray(gpu.vao);
  // A disabled attribute array takes a constant instead: an upward normal, a zero uv and white.
  // They are set for each batch that lacks the array.
  if (!gpu.hasNormals) glVertexAttrib3f(1, 0, 1, 0);
  if (!gpu.hasUv) glVertexAttrib2f(2, 0, 0);
  if (!gpu.hasColors) glVertexAttrib4f(3, 1, 1, 1, 1);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // A matrix fills four attribute slots, 4 to 7, one column each. Moving the pointers selects the
  // batch's first object: with firstInstance 3, column 1 starts at byte 3 * 64 + 16 = 208. The
  // pointers refer to the buffer bound just above.
  for (GLuint c = 0; c < 4; ++c) {
    glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4x4),
                          reinterpret_cast<const void*>(firstInstance * sizeof(Matrix4x4) + c * sizeof(Vector4)));
  }
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(gpu.subMeshCount[sub]), GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(gpu.subMeshFirst[sub] * sizeof(std::uint32_t)),
                          static_cast<GLsizei>(count));
  ++stats_->drawCalls;
  ++stats_->meshDrawCalls;
  // A sub-mesh of 36 indices drawn for 10 objects adds 12 * 10 = 120.
  stats_->triangles += static_cast<long long>(gpu.subMeshCount[sub] / 3) * static_cast<long long>(count);
}

void GlRenderer::DrawDynamic(const DynamicGeometry& dynamic, const Matrix4x4& viewProjection) {
  if (dynamic.draws().empty()) return;
  // Bound before the index buffer, because the vertex array remembers which index buffer belongs
  // to it.
  glBindVertexArray(dynamicVao_);
  glBindBuffer(GL_ARRAY_BUFFER, dynamicVertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(dynamic.vertices().size() * sizeof(Vertex3D)),
               dynamic.vertices().data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynamicIndices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(dynamic.indices().size() * sizeof(std::uint32_t)),
               dynamic.indices().data(), GL_STREAM_DRAW);
  ColoredLayout<Vertex3D>(3);
  glEnable(GL_DEPTH_TEST);
  // Tested but not written: opaque meshes hide this geometry, while its own overlapping quads
  // blend with each other. Culling is off because a band's winding depends on how it runs across
  // the view.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  for (const Program* p : {&colored_.plain, &colored_.textured}) {
    p->Use();
    p->Set("uMatrix", viewProjection);
  }
  inUse_ = &colored_.textured;
  glActiveTexture(GL_TEXTURE0);
  for (const DynamicDraw& d : dynamic.draws()) {
    if (d.indexCount == 0) continue;
    // Any material that is not additive is alpha blended, even one of an opaque kind, so the alpha
    // carried by the vertices keeps its effect.
    SetBlend(d.material->shader == ShaderKind::Additive ? ShaderKind::Additive : ShaderKind::UnlitTransparent);
    const Program& program = UseColored(d.material->mainTexture != nullptr);
    program.Set("uTint", d.material->color);
    if (d.material->mainTexture) glBindTexture(GL_TEXTURE_2D, textures_.Get(d.material->mainTexture));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(d.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(d.firstIndex * sizeof(std::uint32_t)));
    ++stats_->drawCalls;
    ++stats_->dynamicDrawCalls;
    stats_->triangles += d.indexCount / 3;
  }
  glDepthMask(GL_TRUE);
}

const Program& GlRenderer::UseColored(bool textured) {
  const Program& program = colored_.For(textured);
  // Skips binding a program that is already bound. The result is bound on return, so the caller
  // may set uniforms on it straight away.
  if (inUse_ != &program) {
    program.Use();
    inUse_ = &program;
  }
  return program;
}

void GlRenderer::DrawOverlay(const DrawList2D& list) {
  if (list.empty()) return;
  // Shares the vertex array and buffers with DrawDynamic, whose content and layout are replaced
  // here. Each of the two must therefore upload and set its layout anew.
  glBindVertexArray(dynamicVao_);
  glBindBuffer(GL_ARRAY_BUFFER, dynamicVertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices().size() * sizeof(Vertex2D)),
               list.vertices().data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynamicIndices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices().size() * sizeof(std::uint32_t)),
               list.indices().data(), GL_STREAM_DRAW);
  ColoredLayout<Vertex2D>(2);
  // With no depth test, the order of the commands alone decides what lies on top.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  SetBlend(ShaderKind::UnlitTransparent);
  const float w = static_cast<float>(width_), h = static_cast<float>(height_);
  for (const Program* p : {&colored_.plain, &colored_.textured}) {
    p->Use();
    // Maps pixels to clip space with the origin at the lower left: in an 800 by 600 frame, (400,
    // 300) lands at (0, 0).
    p->Set("uMatrix", glm::ortho(0.0f, w, 0.0f, h, -1.0f, 1.0f));
    // Replaces the tint the last dynamic draw left in the program, which would otherwise colour
    // the overlay.
    p->Set("uTint", Color::White());
  }
  inUse_ = &colored_.textured;
  glActiveTexture(GL_TEXTURE0);
  for (const DrawList2D::Command& c : list.commands()) {
    UseColored(c.texture != nullptr);
    if (c.texture) glBindTexture(GL_TEXTURE_2D, textures_.Get(c.texture));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(c.firstIndex * sizeof(std::uint32_t)));
    ++stats_->drawCalls;
    ++stats_->overlayDrawCalls;
    stats_->triangles += c.indexCount / 3;
  }
}

}  // namespace vz::gl
