/*
 * Owns a framebuffer with one colour and one depth renderbuffer, and copies its colour out to
 * memory or to the window. Ensure must succeed before the other calls have anything to work on,
 * and Bind makes the target current for drawing. Read and BlitTo change the framebuffer bindings,
 * so Bind is needed again before more drawing.
 */
#include "platform/render/gl/frame_target.h"

#include <string>

#include "platform/core/log.h"

namespace vz::gl {

FrameTarget::~FrameTarget() { Release(); }

void FrameTarget::Release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  // Zeroed names and sizes let Release run twice and make the next Ensure build everything anew.
  framebuffer_ = color_ = depth_ = 0;
  width_ = height_ = 0;
}

bool FrameTarget::Ensure(int width, int height) {
  // This early return binds nothing, so callers still need Bind.
  if (framebuffer_ && width == width_ && height == height_) return true;
  Release();
  glGenRenderbuffers(1, &color_);
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    LogError("renderer: the " + std::to_string(width) + " x " + std::to_string(height) +
             " frame target is incomplete (status " + std::to_string(status) + ")");
    // Dropping the partial buffers leaves the target invalid, and the next Ensure tries again.
    Release();
    return false;
  }
  width_ = width;
  height_ = height;
  return true;
}

void FrameTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width_, height_);
}

void FrameTarget::Read(std::vector<std::uint8_t>& rgba) const {
  rgba.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
}

void FrameTarget::BlitTo(int x, int y, int width, int height) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Equal sizes copy pixel for pixel; any other size is scaled with smoothing. Linear filtering is
  // allowed here because only colour is copied.
  GLenum filter = (width == width_ && height == height_) ? GL_NEAREST : GL_LINEAR;
  glBlitFramebuffer(0, 0, width_, height_, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT, filter);
}

}  // namespace vz::gl
