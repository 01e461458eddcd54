/*
 * Reads the command line into Options, with the asset folder preset to the caller's default.
 * Parsing stops at the first problem and leaves its text in error, which the caller must look at
 * before using the other fields, as they may be half filled. A folder option given twice keeps its
 * last value.
 */
#include "tools/levelgen/options.h"

#include <system_error>

namespace vz::levelgen {

const char* const kUsage =
    "usage: levelgen [--assets DIR] [--preview DIR] [--check] [--help]\n"
    "  --assets DIR   resource root to write the level assets into (default: the source tree's assets/)\n"
    "  --preview DIR  also write every picture enlarged, for looking at\n"
    "  --check        draw and count every level, write nothing\n";

namespace {

// A folder option must name a folder or a path that does not exist yet.
std::string FolderProblem(const std::string& option, const std::filesystem::path& dir) {
  if (dir.empty()) return option + " needs a folder";
  std::error_code ec;
  // A path that does not exist passes, since WritePng creates missing folders.
  if (std::filesystem::exists(dir, ec) && !std::filesystem::is_directory(dir, ec)) {
    return option + " " + dir.string() + " is not a folder";
  }
  return {};
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& args, const std::filesystem::path& defaultAssets) {
  Options options;
  options.assets = defaultAssets;
  for (std::size_t i = 0; i < args.size() && options.error.empty(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--check") {
      options.check = true;
    } else if (arg == "--assets" || arg == "--preview") {
      // Without the test for dashes, "--assets --check" would take "--check" as the folder and
      // lose the option.
      if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
        options.error = arg + " needs a folder";
        break;
      }
      // Steps over the value, so the loop does not read it as an argument of its own.
      std::filesystem::path dir = args[++i];
      (arg == "--assets" ? options.assets : options.preview) = dir;
      options.error = FolderProblem(arg, dir);
    } else if (arg.starts_with("-")) {
      // Must stay after the known options, which start with a dash too.
      options.error = "unknown option " + arg;
    } else {
      options.error = "unexpected argument " + arg;
    }
  }
  return options;
}

}  // namespace vz::levelgen
