// varovazu_shots --out DIR [--size WxH] [--assets DIR]: plays through the game's screens
// in a fresh data folder and writes a PNG of each into DIR.
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "app/command_line.h"
#include "app/game_app.h"
#include "tools/shots/shot_tour.h"

int main(int argc, char** argv) {
  std::filesystem::path out;
  std::vector<const char*> game{argv[0]};
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else {
      game.push_back(argv[i]);
    }
  }
  varovazu::ParseResult parsed = varovazu::ParseCommandLine(static_cast<int>(game.size()), game.data());
  if (out.empty() || !parsed.error.empty() || parsed.options.headless) {
    std::fprintf(stderr, "usage: varovazu_shots --out DIR [--size WxH] [--assets DIR] %s\n", parsed.error.c_str());
    return 2;
  }
  std::filesystem::create_directories(out);
  const std::filesystem::path data = out / ".data";
  std::filesystem::remove_all(data);
  parsed.options.dataDir = data.string();
  parsed.options.seed = 1;
  const int status = varovazu::RunGame(parsed.options, [&out] { shots::StartShotTour(out); });
  std::filesystem::remove_all(data);
  return status;
}
