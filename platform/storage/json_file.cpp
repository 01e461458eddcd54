#include "platform/storage/json_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "platform/core/json_parse.h"
#include "platform/core/log.h"

namespace vz {
namespace fs = std::filesystem;
namespace {

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Data first, then the name: after a crash the file holds the old text or the new.
bool WriteAndSync(const fs::path& file, std::string_view text) {
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  return ok;
}

}  // namespace

std::optional<Json> ReadJsonFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::error_code ec;
    LogError(file.string() + (fs::exists(file, ec) ? ": cannot be read" : ": missing"));
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string problem;
  std::optional<Json> json = ParseJson(text.str(), problem);
  if (!json) LogError(file.string() + ": " + problem);
  return json;
}

bool WriteTextFileAtomic(const fs::path& file, std::string_view text) {
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  const fs::path temp = file.string() + ".tmp-" + std::to_string(::getpid());
  if (WriteAndSync(temp, text) && ::rename(temp.c_str(), file.c_str()) == 0) return true;
  LogError(file.string() + ": could not be written: " + std::strerror(errno));
  fs::remove(temp, ec);
  return false;
}

bool WriteJsonFile(const fs::path& file, const Json& json) {
  return WriteTextFileAtomic(file, json.dump(2) + "\n");
}

}  // namespace vz
