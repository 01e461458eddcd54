/*
 * Checks a URL and hands it to an external program, or to the opener a test has installed. Open
 * runs IsSafeToOpen first in both cases, so a test opener sees just the URLs that passed. Log
 * messages carry the redacted form, while the opener receives the full text.
 */
#include "platform/services/open_url.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/core/log.h"
#include "platform/services/redacted_url.h"

extern char** environ;

namespace vz::services {
namespace {

std::function<bool(const std::string&)>& TestOpener() {
  static std::function<bool(const std::string&)> opener;
  return opener;
}

bool HasPrefixIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

std::string OpenerProgram() {
  const char* custom = std::getenv(Url::kOpenerVariable);
  // A variable that is set but empty counts as unset.
  return custom && *custom ? custom : "xdg-open";
}

// The child is reaped on a thread of its own so that no zombie is left behind.
bool Spawn(const std::string& url) {
  const std::string program = OpenerProgram();
  std::string arg0 = program, arg1 = url;
  char* argv[] = {arg0.data(), arg1.data(), nullptr};
  pid_t pid = 0;
  // The program is looked up on PATH, and the error number is the return value, not errno.
  const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    LogError("open URL " + RedactedUrl(url) + ": could not start " + program + ": " + std::strerror(error));
    return false;
  }
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  // True means that the process was started; its exit status is dropped by the reaping thread.
  return true;
}

}  // namespace

bool Url::IsSafeToOpen(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  if (!HasPrefixIgnoringCase(url, kScheme)) return false;
  const std::string_view rest = url.substr(kScheme.size());
  if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
  for (unsigned char c : url) {
    // The byte is unsigned, so UTF-8 bytes from 0x80 up pass instead of comparing as negative
    // numbers.
    if (c <= 0x20 || c == 0x7f) return false;
  }
  return true;
}

bool Url::Open(std::string_view url) {
  const std::string text(url);
  if (!IsSafeToOpen(url)) {
    LogError("open URL: refused \"" + RedactedUrl(text) + "\" (only https URLs without spaces are opened)");
    return false;
  }
  if (TestOpener()) return TestOpener()(text);
  return Spawn(text);
}

void Url::SetOpenerForTests(std::function<bool(const std::string& url)> opener) { TestOpener() = std::move(opener); }

}  // namespace vz::services
