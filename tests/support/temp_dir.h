#pragma once
// A fresh folder, removed with its contents. All of them live under one folder of the
// test program, removed when it ends, so that a data folder a later test still points at
// and recreates never outlives the program.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace test_support {

class TempDir {
 public:
  explicit TempDir(const std::string& prefix = "vz-test") : path_(Make(Root(), prefix)) {}
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& child) const { return path_ / child; }

 private:
  struct RootDir {
    std::filesystem::path path = Make(std::filesystem::temp_directory_path(), "vz-tests");
    ~RootDir() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  };
  static const std::filesystem::path& Root() {
    static const RootDir root;
    return root.path;
  }
  static std::filesystem::path Make(const std::filesystem::path& parent, const std::string& prefix) {
    std::string pattern = (parent / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
    return pattern;
  }

  std::filesystem::path path_;
};

}  // namespace test_support
