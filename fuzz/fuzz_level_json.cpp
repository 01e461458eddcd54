// A level asset: JSON from the assets folder read through the resource loader into the
// level's building settings, then the picture path it names looked up.
#include "fuzz/fuzz_input.h"
#include "gameplay/level/BuildSettings.h"
#include "platform/core/paths.h"
#include "platform/storage/resources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vz::paths::SetAssetsDir(fuzz::ScratchDir() / "assets");
  fuzz::WriteInput("assets/Levels/Fuzz.json", data, size);
  vz::Resources::ClearCache();
  if (BuildSettings* settings = vz::Resources::Load<BuildSettings>("Levels/Fuzz")) {
    (void)settings->_textureMap();
    (void)vz::Resources::Exists(settings->materialHolderInfo.path);
  }
  vz::Resources::ClearCache();
  (void)vz::TakeCapturedLog();
  return 0;
}
