/*
 * Draws the registered components once per frame and keeps the result for presenting or reading
 * back. One static state object holds the GL renderer, the overlays, the statistics and the
 * scratch geometry that is rebuilt for each camera. A frame begins on the GL renderer, draws the
 * cameras, clears if none of them did, runs the overlays and ends. Without a GL renderer only the
 * overlays run. Presenting and pixel reads rely on the flag that a completed frame sets.
 */
#include "platform/render/renderer.h"

#include <stb_image_write.h>

#include <memory>

#include "platform/core/frame_loop.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/dynamic_geometry.h"
#include "platform/render/gl/gl_renderer.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_batcher.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_registry.h"
#include "platform/render/screen.h"
#include "platform/render/trail_renderer.h"
#include "platform/time/time.h"

namespace vz {
namespace {

struct Overlay {
  std::string name;
  std::function<void(OverlayPass&)> run;
};

struct RendererState {
  bool installed = false;
  std::unique_ptr<gl::GlRenderer> gpu;
  bool hasFrame = false;
  int surfaceWidth = 0, surfaceHeight = 0;
  MeshBatcher batcher;
  DynamicGeometry dynamic;
  std::vector<Overlay> overlays;
  RenderStats stats;
};

RendererState& R() {
  static RendererState s;
  return s;
}

class HeadlessPass : public OverlayPass {
 public:
  bool drawing() const override { return false; }
  void Draw(const DrawList2D&) override {}
};

class GpuPass : public OverlayPass {
 public:
  explicit GpuPass(gl::GlRenderer& gpu) : gpu_(gpu) {}
  bool drawing() const override { return true; }
  void Draw(const DrawList2D& list) override { gpu_.DrawOverlay(list); }

 private:
  gl::GlRenderer& gpu_;
};

// Because the copy is what runs, an overlay removed during the pass still gets its call this
// frame, and one added gets its first call next frame.
void RunOverlays(OverlayPass& pass) {
  std::vector<Overlay> overlays = R().overlays;  // an overlay may add or remove overlays
  for (const Overlay& o : overlays) o.run(pass);
}

// The mask holds one bit per layer: mask 5 (binary 101) accepts layers 0 and 2 and rejects layer
// 1.
bool OnLayers(const Component& c, int mask) { return (mask & (1 << c.gameObject().layer())) != 0; }

ViewBasis BasisOf(const Camera& camera) {
  const Transform& t = camera.transform();
  return {t.position(), t.right(), t.up(), t.forward()};
}

// The geometry is built against the camera's own axes, so the result for one camera cannot serve
// the next; it is cleared and refilled each time.
void BuildDynamic(const Camera& camera) {
  RenderRegistry& reg = RenderRegistry::Get();
  DynamicGeometry& dynamic = R().dynamic;
  const ViewBasis view = BasisOf(camera);
  dynamic.Clear();
  for (LineRenderer* l : reg.lines.items()) {
    if (OnLayers(*l, camera.cullingMask)) dynamic.AddLine(*l, view);
  }
  for (TrailRenderer* t : reg.trails.items()) {
    if (OnLayers(*t, camera.cullingMask)) dynamic.AddTrail(*t, view, Time::time());
  }
  for (ParticleSystem* p : reg.particles.items()) {
    if (OnLayers(*p, camera.cullingMask)) dynamic.AddParticles(*p, view);
  }
}

}  // namespace

void Renderer::Install() {
  if (R().installed) return;
  R().installed = true;
  FrameLoop::AddHook(FramePhase::Render, "render", &Renderer::RenderFrame);
}

void Renderer::AddOverlay(const std::string& name, std::function<void(OverlayPass&)> overlay) {
  Install();
  // A known name swaps the function in place, so the overlay keeps its position in the drawing
  // order.
  for (Overlay& o : R().overlays) {
    if (o.name == name) {
      o.run = std::move(overlay);
      return;
    }
  }
  R().overlays.push_back({name, std::move(overlay)});
}

void Renderer::RemoveOverlay(const std::string& name) {
  std::erase_if(R().overlays, [&](const Overlay& o) { return o.name == name; });
}

bool Renderer::InitGpu() {
  Install();
  auto gpu = std::make_unique<gl::GlRenderer>();
  if (!gpu->Init()) {
    LogError("renderer: could not set up OpenGL; nothing will be drawn");
    return false;
  }
  // Ownership passes on only after a successful setup, so a failed call leaves the earlier state
  // as it was. The new renderer has drawn nothing yet, hence the flag is cleared.
  R().gpu = std::move(gpu);
  R().hasFrame = false;
  return true;
}

void Renderer::ShutdownGpu() {
  R().gpu.reset();
  R().hasFrame = false;
}

bool Renderer::gpuReady() { return R().gpu != nullptr; }

const RenderStats& Renderer::stats() { return R().stats; }

void Renderer::SetWindowSurface(int drawableWidth, int drawableHeight) {
  R().surfaceWidth = drawableWidth;
  R().surfaceHeight = drawableHeight;
}

void Renderer::RenderFrame() {
  RendererState& s = R();
  // Cleared before the headless branch, so a run without GL reports zeros rather than old counts.
  s.stats = RenderStats{};
  if (!s.gpu) {
    HeadlessPass pass;
    RunOverlays(pass);
    return;
  }
  const int width = Screen::width(), height = Screen::height();
  // Both sizes must match exactly: a 1080 x 1920 screen on a 1080 x 2000 surface goes to the
  // off-screen target.
  const bool toWindow = width == s.surfaceWidth && height == s.surfaceHeight;
  // When the frame cannot begin, the overlays are skipped too and the frame flag keeps its earlier
  // value.
  if (!s.gpu->BeginFrame(width, height, toWindow, s.stats)) return;
  for (Camera* camera : Camera::allCameras()) {
    s.batcher.Build(RenderRegistry::Get().meshRenderers.items(), camera->cullingMask);
    // Summed over cameras: a mesh renderer batched for two cameras counts twice.
    s.stats.instances += s.batcher.instanceCount();
    BuildDynamic(*camera);
    s.gpu->DrawCamera(*camera, s.batcher.Ordered(camera->transform().position()), s.dynamic);
  }
  s.gpu->ClearIfNoCameraDid();
  GpuPass pass(*s.gpu);
  RunOverlays(pass);
  s.gpu->EndFrame();
  s.hasFrame = true;
}

void Renderer::PresentFrame(int drawableWidth, int drawableHeight, int x, int y, int width, int height) {
  // A frame already drawn into the window must not be cleared here, so this returns before
  // touching the framebuffer.
  if (!R().gpu || (R().hasFrame && R().gpu->drewToWindow())) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, drawableWidth, drawableHeight);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // The clear above covers the whole drawable, so the bars are what the copied rectangle leaves
  // uncovered; with no frame yet the window is plain black.
  if (R().hasFrame) R().gpu->target().BlitTo(x, y, width, height);
}

bool Renderer::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
  if (!R().gpu || !R().hasFrame) return false;
  std::vector<std::uint8_t> bottomUp;
  if (!R().gpu->ReadFrame(bottomUp, width, height)) return false;
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  rgba.resize(bottomUp.size());
  for (int y = 0; y < height; ++y) {
    // The rows arrive bottom first and are copied in reverse: with height 4, output row 0 takes
    // input row 3 and output row 3 takes input row 0.
    std::copy_n(&bottomUp[static_cast<std::size_t>(height - 1 - y) * row], row,
                &rgba[static_cast<std::size_t>(y) * row]);
  }
  // Every fourth byte is alpha; setting it to 255 makes the picture opaque whatever blending left
  // there.
  for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  return true;
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file) {
  std::vector<std::uint8_t> rgba;
  int width = 0, height = 0;
  if (!ReadPixels(rgba, width, height)) {
    LogError("screenshot " + file.string() + ": no frame has been drawn (headless, or no GL context)");
    return false;
  }
  std::error_code ec;
  // A folder that cannot be created is not reported here; the write below then fails and logs the
  // file.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (!stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4)) {
    LogError("screenshot: could not write " + file.string());
    return false;
  }
  return true;
}

}  // namespace vz
