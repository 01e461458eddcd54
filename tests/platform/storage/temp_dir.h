#pragma once
// A fresh folder under the system's temporary directory, removed with its contents.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include "tests/support/temp_dir.h"

namespace vz::storage_test {

// A scratch folder of this suite's own.
class TempDir : public test_support::TempDir {
 public:
  TempDir() : test_support::TempDir("vz-storage") {}
};

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace vz::storage_test
