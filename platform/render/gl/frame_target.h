#pragma once
// The off-screen framebuffer frames are drawn into (colour and depth) when they cannot go
// straight to a window: off screen, or letterboxed in a window they do not fill.
// Internal to platform/render.
#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

namespace vz::gl {

class FrameTarget {
 public:
  ~FrameTarget();
  // Makes or remakes the buffers when the size changed. False (logged) if incomplete.
  bool Ensure(int width, int height);
  void Bind() const;
  int width() const { return width_; }
  int height() const { return height_; }
  bool valid() const { return framebuffer_ != 0; }
  // RGBA8, bottom row first.
  void Read(std::vector<std::uint8_t>& rgba) const;
  void BlitTo(int x, int y, int width, int height) const;
  void Release();

 private:
  GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace vz::gl
