#pragma once
// Opening a web page in the desktop's browser. Only https URLs are opened, and the URL
// goes to `xdg-open` as one argument of a spawned process, never through a shell, so no
// character of it can run a command. Returns at once; the browser opens on its own.
//
// VZ_URL_OPENER names another program to hand the URL to (tests, a kiosk).
#include <functional>
#include <string>
#include <string_view>

namespace vz::services {

class Url {
 public:
  static constexpr const char* kOpenerVariable = "VZ_URL_OPENER";

  // False (logged, naming the URL) when the URL is refused or no program could start.
  static bool Open(std::string_view url);

  // https, a host, and nothing a URL may not hold (spaces, control characters).
  static bool IsSafeToOpen(std::string_view url);

  // Replaces the spawning of the opener (tests); null restores it.
  static void SetOpenerForTests(std::function<bool(const std::string& url)> opener);
};

}  // namespace vz::services
