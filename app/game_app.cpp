#include "app/game_app.h"

#include "app/resource_root.h"
#include "app/test_player.h"

#include <cstdlib>
#include <iostream>
#include <memory>

#include "gameplay/core/DebugKeys.h"
#include "platform/app/application.h"
#include "platform/app/platform_setup.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/input/sdl_input.h"
#include "platform/math/random.h"
#include "platform/render/screen.h"
#include "platform/services/remote_config_service.h"
#include "platform/window/window.h"
#include "platform/window/window_display.h"
#include "scenes/scenes.h"

namespace varovazu {
namespace {

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as no display.
  return (x && *x) || (wayland && *wayland);
}

// The pointer maps window pixels to the game's screen through the letterbox.
void FeedInputTheLayout() {
  vz::PixelRect v = vz::Window::windowViewport();
  vz::input::SetScreenSize(vz::Screen::width(), vz::Screen::height());
  vz::input::SetViewport(v.x, v.y, v.width, v.height);
}

// A window (or an off-screen surface for screenshots without a display); none when
// headless. Null means the loop runs headless.
std::unique_ptr<vz::WindowDisplay> OpenDisplay(const CommandLine& o) {
  vz::WindowOptions w;
  w.width = o.width;
  w.height = o.height;
  w.headless = o.headless;
  w.offscreen = !HasDisplay();
  if (o.headless) {
    vz::Window::Open(w);  // no window: the screen still gets its size
    return nullptr;
  }
  if (!vz::Window::Open(w)) {
    vz::LogError("no window could be opened: running headless");
    return nullptr;
  }
  // The listener covers later layout changes; the direct call gives the input code its mapping for
  // the layout the window has now.
  vz::Window::SetLayoutListener(FeedInputTheLayout);
  FeedInputTheLayout();
  return std::make_unique<vz::WindowDisplay>(&vz::input::HandleSdlEvent);
}

// The log in the data folder, then the resource root: one that cannot be played stops the
// run before anything starts.
bool OpenFolders(const CommandLine& o) {
  if (!o.dataDir.empty()) vz::paths::SetDataDir(o.dataDir);
  vz::SetVerbose(o.verbose);
  vz::SetLogFile(vz::paths::DataDir() / "varovazu.log");
  const vz::paths::AssetsRoot root = vz::paths::FindAssetsDir();
  if (const std::string problem = ResourceRootProblem(root); !problem.empty()) {
    vz::LogError(problem);
    vz::CloseLogFile();
    return false;
  }
  vz::LogVerbose(DescribeResourceRoot(root));
  return true;
}

}  // namespace

int RunGame(const CommandLine& o, const std::function<void()>& beforeLoop) {
  if (!o.assetsDir.empty()) vz::paths::SetAssetsDir(o.assetsDir);
  if (o.help) {
    std::cout << UsageText() << DescribeResourceRoot(vz::paths::FindAssetsDir()) << "\n";
    return 0;
  }
  if (o.version) {
    std::cout << "varovazu " << vz::Application::version() << "\n";
    return 0;
  }
  if (!OpenFolders(o)) return 2;
  DebugKeys::Enable(o.debugKeys);
  vz::services::RemoteConfigService::SetUrl(o.remoteConfigUrl);
  vz::Random::InitState(o.seed.value_or(0x5EED));

  vz::RunOptions run;
  run.headless = o.headless;
  run.frames = o.frames;
  run.screenshot = o.screenshot;
  run.width = o.width;
  run.height = o.height;

  std::unique_ptr<vz::WindowDisplay> display = OpenDisplay(o);
  vz::StartPlatform(vz::PlatformOptions{display == nullptr});
  scenes::RegisterAll();
  vz::SceneManager::LoadSceneNow(scenes::kStartupScene);
  if (o.autoplay > 0) StartAutoplay(o.autoplay);
  if (beforeLoop) beforeLoop();
  int status = vz::Application::Run(run, display.get());
  vz::World::Reset();  // every object's destroy step, while the engine modules still stand
  vz::Window::Close();
  vz::CloseLogFile();
  return status;
}

}  // namespace varovazu
