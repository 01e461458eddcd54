#pragma once
// The varovazu command line.
#include <optional>
#include <string>

namespace varovazu {

struct CommandLine {
  std::string assetsDir;
  std::string dataDir;
  bool headless = false;
  int autoplay = 0;  // levels for the built-in test player; 0: a person plays
  std::optional<unsigned long long> seed;
  int frames = -1;
  std::string screenshot;
  std::string remoteConfigUrl;
  int width = 540, height = 960;
  bool verbose = false;
  bool debugKeys = false;  // the developer's keyboard shortcuts
  bool version = false;
  bool help = false;
};

struct ParseResult {
  CommandLine options;
  std::string error;  // empty when the line was understood
};

ParseResult ParseCommandLine(int argc, const char* const* argv);
std::string UsageText();

}  // namespace varovazu
