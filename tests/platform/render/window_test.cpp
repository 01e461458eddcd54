// The window: the letterbox keeps the portrait reference aspect, and the application's
// loop runs against it as its display, down to the screenshot of the last frame.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>

#include "platform/app/application.h"
#include "platform/render/camera.h"
#include "platform/window/letterbox.h"
#include "platform/window/window_display.h"
#include "render_fixture.h"

namespace vz {
namespace {

TEST(LetterboxTest, KeepsTheReferenceAspectCentred) {
  const struct {
    int w, h;
    PixelRect expected;
  } cases[] = {
      {540, 960, {0, 0, 540, 960}},       // the default window: no bars
      {1080, 1920, {0, 0, 1080, 1920}},   // the reference itself
      {1000, 960, {230, 0, 540, 960}},    // too wide: bars left and right
      {540, 1200, {0, 120, 540, 960}},    // too tall: bars above and below
      {1920, 1080, {656, 0, 608, 1080}},  // a landscape screen
      {0, 0, {0, 0, 1, 1}},               // a minimised window still has a screen
  };
  for (const auto& c : cases) EXPECT_EQ(Letterbox(c.w, c.h), c.expected) << c.w << " x " << c.h;
}

class WindowTest : public RenderTest {};

TEST_F(WindowTest, TheOffscreenWindowFillsTheScreenWithNoBars) {
  REQUIRE_GPU();
  EXPECT_TRUE(Window::offscreen());
  EXPECT_EQ(Window::viewport(), (PixelRect{0, 0, 540, 960}));
  EXPECT_EQ(Window::windowViewport(), (PixelRect{0, 0, 540, 960}));
  EXPECT_EQ(Screen::width(), 540);
  EXPECT_EQ(Screen::height(), 960);
}

TEST_F(WindowTest, TheApplicationLoopRunsAgainstTheWindowAndCapturesTheLastFrame) {
  REQUIRE_GPU();
  Camera& cam = CreateGameObject("Main Camera").AddComponent<Camera>();
  cam.clearFlags = CameraClearFlags::SolidColor;
  cam.backgroundColor = Color(1, 0.5f, 0);
  RunOptions run;
  run.frames = 3;
  run.screenshot = (std::filesystem::temp_directory_path() / "vz_window_test.png").string();
  WindowDisplay display;
  EXPECT_EQ(Application::Run(run, &display), 0);
  EXPECT_EQ(Time::frameCount(), 3);
  int w = 0, h = 0, n = 0;
  unsigned char* data = stbi_load(run.screenshot.c_str(), &w, &h, &n, 4);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(w, 540);
  EXPECT_TRUE(Picture::Near({data[0], data[1], data[2], data[3]}, {255, 128, 0, 255}));
  stbi_image_free(data);
  std::filesystem::remove(run.screenshot);
}

}  // namespace
}  // namespace vz
