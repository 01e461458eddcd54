/*
 * Reads JSON files whole and replaces text files through a temporary sibling. A write goes to a
 * name carrying the process id, is synced, then renamed over the target; WriteJsonFile is a thin
 * layer on that path. RemoveOrphanedTemporaries parses the same names back to find the writer and
 * deletes files whose process is gone.
 */
#include "platform/storage/json_file.h"

#include <fcntl.h>
#include <signal.h>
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
    // A write may take only part of the text, so the loop drops what was accepted and goes on with
    // the rest. An interrupted call is repeated, not treated as a failure.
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
  // Some file systems report a failed write only at close, so its result counts too.
  if (::close(fd) != 0) ok = false;
  return ok;
}

constexpr const char* kTemporaryMark = ".tmp-";  // followed by the writer's process id

fs::path TemporaryOf(const fs::path& file, pid_t pid) { return file.string() + kTemporaryMark + std::to_string(pid); }

// Signal 0 delivers nothing and only checks that the process exists. EPERM means it exists but
// belongs to another user, so it counts as running.
bool IsRunning(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// The process that named a temporary file, or 0 when the name is not one of ours.
pid_t WriterOf(const std::string& name, const std::string& prefix) {
  if (!name.starts_with(prefix) || name.size() == prefix.size()) return 0;
  pid_t pid = 0;
  for (char c : std::string_view(name).substr(prefix.size())) {
    // The bound is tested before multiplying, so the value cannot overflow: at most 10,000,000
    // passes, giving 100,000,009 at the next digit. For the suffix "4321" the steps are 4, 43,
    // 432, 4321.
    if (c < '0' || c > '9' || pid > 10'000'000) return 0;
    pid = pid * 10 + (c - '0');
  }
  return pid;
}

}  // namespace

void RemoveOrphanedTemporaries(const fs::path& file) {
  const std::string prefix = file.filename().string() + kTemporaryMark;
  std::error_code ec;
  // A bare file name has an empty parent path, which cannot be iterated.
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const pid_t writer = WriterOf(entry.path().filename().string(), prefix);
    if (writer <= 0 || writer == ::getpid() || IsRunning(writer)) continue;
    if (fs::remove(entry.path(), ec)) LogVerbose(entry.path().string() + ": removed, left by an interrupted write");
  }
}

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
  const fs::path temp = TemporaryOf(file, ::getpid());
  // The temporary is in the target's own folder, hence normally on the same file system, which
  // rename needs to replace the target in one step.
  if (WriteAndSync(temp, text) && ::rename(temp.c_str(), file.c_str()) == 0) return true;
  LogError(file.string() + ": could not be written: " + std::strerror(errno));
  fs::remove(temp, ec);
  return false;
}

bool WriteJsonFile(const fs::path& file, const Json& json) { return WriteTextFileAtomic(file, json.dump(2) + "\n"); }

}  // namespace vz
