#pragma once
// Shared by the fuzz targets: the loaders read files, so an input is written to a scratch
// file of the process first; the log is captured so that a run prints only findings.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/core/log.h"

namespace fuzz {

inline const std::filesystem::path& ScratchDir() {
  static const std::filesystem::path dir = [] {
    std::filesystem::path d = std::filesystem::temp_directory_path() / ("vz-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    vz::SetLogCapture(true);
    return d;
  }();
  return dir;
}

inline std::filesystem::path WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = ScratchDir() / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  (void)vz::TakeCapturedLog();
  return file;
}

}  // namespace fuzz
