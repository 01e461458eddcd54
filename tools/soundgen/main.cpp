// soundgen: writes the game's sound effects (16-bit mono 44.1 kHz WAV) into a folder.
//   soundgen [--out DIR] [--only NAME]
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "tools/soundgen/sounds.h"
#include "tools/soundgen/wav_writer.h"

#ifndef VZ_SOUNDGEN_OUT_DIR
// A relative path, so the default depends on the working directory unless the build defines the
// macro.
#define VZ_SOUNDGEN_OUT_DIR "assets/Sounds"
#endif

namespace {

struct Options {
  std::filesystem::path out = VZ_SOUNDGEN_OUT_DIR;
  std::string only;
};

// Fills `options` in place, and a repeated flag overrides the earlier one. A flag that comes last
// without a value falls through to the usage message.
bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--out") == 0 && hasValue) {
      options.out = argv[++i];
    } else if (std::strcmp(argv[i], "--only") == 0 && hasValue) {
      options.only = argv[++i];
    } else {
      std::fprintf(stderr, "usage: soundgen [--out DIR] [--only NAME]\n");
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) return 2;
  std::error_code ec;
  // The overload with an error code does not throw, so the loop is reached whether or not the
  // folder could be made.
  std::filesystem::create_directories(options.out, ec);
  int written = 0;
  for (const soundgen::Sound& sound : soundgen::Catalogue()) {
    if (!options.only.empty() && options.only != sound.name) continue;
    const std::filesystem::path file = options.out / (std::string(sound.name) + ".wav");
    // The sound is synthesised only here, after the name test, so --only does not spend time on
    // the others.
    if (!soundgen::WriteWav(file, sound.make(), sound.peakDb)) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", file.c_str());
      return 1;
    }
    std::printf("%s\n", file.c_str());
    ++written;
  }
  // A failed write has already returned, so zero here means that the name given to --only matched
  // nothing.
  if (written == 0) {
    std::fprintf(stderr, "soundgen: no sound named \"%s\"\n", options.only.c_str());
    return 1;
  }
  return 0;
}
