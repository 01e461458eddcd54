// iconart --assets DIR --out DIR: paints the desktop icon from the first level's building
// and writes OUT/<N>x<N>/apps/varovazu.png at the sizes desktops look for.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "tools/iconart/brick_grid.h"
#include "tools/iconart/icon.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// Paints the picture anew for each size instead of scaling one, since the hammer's handle depends
// on the pixel size. Stops at the first failure; icons already written stay.
bool WriteIcons(const iconart::BrickGrid& building, const fs::path& out) {
  for (int size : kSizes) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const fs::path folder = out / name / "apps";
    std::error_code ec;
    // A folder that already exists is no error, so a repeated run passes here.
    fs::create_directories(folder, ec);
    if (ec || !iconart::PaintIcon(building, size).WritePng(folder / "varovazu.png")) {
      std::fprintf(stderr, "iconart: cannot write the %s icon under %s\n", name.c_str(), out.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Both options are required, in this order. Exit code 2 means wrong usage, 1 a failed read or
  // write, 0 that every size was written.
  if (argc != 5 || std::strcmp(argv[1], "--assets") != 0 || std::strcmp(argv[3], "--out") != 0) {
    std::fprintf(stderr, "usage: iconart --assets DIR --out DIR\n");
    return 2;
  }
  std::string error;
  const auto building = iconart::ReadFirstLevel(argv[2], error);
  if (!building) {
    std::fprintf(stderr, "iconart: %s\n", error.c_str());
    return 1;
  }
  return WriteIcons(*building, argv[4]) ? 0 : 1;
}
