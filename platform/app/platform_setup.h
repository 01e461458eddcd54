#pragma once
// Plugs the engine modules into the frame loop, once per process.
namespace vz {

struct PlatformOptions {
  bool headless = false;
};

void StartPlatform(const PlatformOptions& options);

}  // namespace vz
