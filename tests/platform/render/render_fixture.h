#pragma once
// A clean world and an off-screen GL window (SDL's "offscreen" driver: EGL on Mesa's
// llvmpipe, no display needed), opened once per test program. Tests that draw skip when
// no GL context can be made on the machine.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/core/frame_loop.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/math/color.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/storage/texture.h"
#include "platform/time/time.h"
#include "platform/window/window.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/offscreen_window.h"

// The last frame, addressed in screen pixels with the origin at the lower left.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // top row first, as in the PNG

  vz::Color32 At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
      ADD_FAILURE() << "pixel (" << x << ", " << y << ") is off the " << width << " x " << height << " picture";
      return {};
    }
    const std::size_t i =
        (static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }
  static bool Near(vz::Color32 a, vz::Color32 b, int tolerance = 3) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance;
  }
};

inline vz::Color32 Bytes(const vz::Color& c) {
  auto b = [](float v) { return static_cast<std::uint8_t>(v * 255.0f + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

class RenderTest : public test_support::EngineTest {
 protected:
  static void SetUpTestSuite() { gpu_ = test_support::OpenOffscreenWindow(); }
  static void TearDownTestSuite() { vz::Window::Close(); }

  static bool gpu() { return gpu_; }
  Picture Capture() {
    Picture p;
    EXPECT_TRUE(vz::Renderer::ReadPixels(p.rgba, p.width, p.height));
    return p;
  }

 private:
  static inline bool gpu_ = false;
};

#define REQUIRE_GPU() \
  if (!gpu()) GTEST_SKIP() << "no OpenGL context on this machine"
