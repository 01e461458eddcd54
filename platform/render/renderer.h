#pragma once
// The rendering server: each frame (the frame loop's Render hook) it draws what the
// enabled render components registered, camera by camera in depth order, then the
// overlays (the interface) on top. Without a GL context it draws nothing, but overlays
// still get their per-frame call so that layout works in headless runs.
//
// The window owns the GL context: it calls InitGpu once the context is current,
// PresentFrame to show the picture and ShutdownGpu before the context goes.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/draw_list_2d.h"

namespace vz {

struct RenderStats {
  int drawCalls = 0;         // every draw of the frame
  int meshDrawCalls = 0;     // instanced mesh batches (one per mesh, material and sub-mesh)
  int instances = 0;         // mesh renderers drawn
  int dynamicDrawCalls = 0;  // lines, trails, particle systems
  int overlayDrawCalls = 0;  // the interface
  int skyDrawCalls = 0;
  long long triangles = 0;
};

// What an overlay gets each frame: whether it is being drawn, and where to draw.
class OverlayPass {
 public:
  virtual ~OverlayPass() = default;
  virtual bool drawing() const = 0;
  virtual void Draw(const DrawList2D& list) = 0;
};

class Renderer {
 public:
  // Adds the Render hook once; render components call it when they are enabled.
  static void Install();

  // Overlays run after the 3D pass in the order they were added (a name replaces).
  static void AddOverlay(const std::string& name, std::function<void(OverlayPass&)> overlay);
  static void RemoveOverlay(const std::string& name);

  // Needs a current OpenGL 3.3 core context. False (logged) when it cannot set up.
  static bool InitGpu();
  static void ShutdownGpu();
  static bool gpuReady();

  // The size of the window's framebuffer (0 x 0: none). A screen of exactly that size is
  // drawn straight into it; any other into an off-screen target that is then copied in.
  static void SetWindowSurface(int drawableWidth, int drawableHeight);

  // Draws one frame at Screen::width() x Screen::height().
  static void RenderFrame();
  static const RenderStats& stats();

  // Puts the frame into the window's framebuffer at the given rectangle, with black bars
  // around it (nothing to do when it was drawn there).
  static void PresentFrame(int drawableWidth, int drawableHeight, int x, int y, int width, int height);

  // The last frame drawn, RGBA8, top row first. False when there is none. A frame drawn
  // straight into the window is read from its back buffer: read it before the present.
  static bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height);
  // A PNG of the last frame. False (logged, naming the file) when it could not.
  static bool SaveScreenshot(const std::filesystem::path& file);
};

// A screen capture for game code: a PNG of the last frame.
class ScreenCapture {
 public:
  static bool CaptureScreenshot(const std::string& file) { return Renderer::SaveScreenshot(file); }
};

}  // namespace vz
