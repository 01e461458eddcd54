#include "app/game_app.h"

#include <iostream>

#include "platform/app/application.h"
#include "platform/app/platform_setup.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/scene.h"
#include "platform/math/random.h"
#include "platform/services/remote_config_service.h"
#include "scenes/scenes.h"

namespace varovazu {

int RunGame(const CommandLine& o) {
  if (o.help) {
    std::cout << UsageText();
    return 0;
  }
  if (o.version) {
    std::cout << "varovazu " << vz::Application::version() << "\n";
    return 0;
  }
  if (!o.assetsDir.empty()) vz::paths::SetAssetsDir(o.assetsDir);
  if (!o.dataDir.empty()) vz::paths::SetDataDir(o.dataDir);
  vz::SetVerbose(o.verbose);
  vz::SetLogFile(vz::paths::DataDir() / "varovazu.log");
  vz::services::RemoteConfigService::SetUrl(o.remoteConfigUrl);
  vz::Random::InitState(o.seed.value_or(0x5EED));

  vz::RunOptions run;
  run.headless = true;  // the window arrives with the rendering layer
  run.frames = o.frames;
  run.screenshot = o.screenshot;
  run.width = o.width;
  run.height = o.height;
  if (!o.headless) vz::Log("no window yet: running the headless loop on the start-up scene");

  vz::StartPlatform(vz::PlatformOptions{run.headless});
  scenes::RegisterAll();
  vz::SceneManager::LoadSceneNow(scenes::kStartupScene);
  int status = vz::Application::Run(run, nullptr);
  vz::CloseLogFile();
  return status;
}

}  // namespace varovazu
