#pragma once
// The generator's command line.
#include <filesystem>
#include <string>
#include <vector>

namespace vz::levelgen {

struct Options {
  std::filesystem::path assets;   // resource root to write into
  std::filesystem::path preview;  // empty: no preview pictures
  bool check = false;             // draw and survey only, write nothing
  bool help = false;
  std::string error;  // not empty: the command line is refused
};

Options ParseOptions(const std::vector<std::string>& args, const std::filesystem::path& defaultAssets);

extern const char* const kUsage;

}  // namespace vz::levelgen
