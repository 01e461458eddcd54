/*
 * Rebuilds a URL piece by piece for the log, masking the parts that may be secret.
 */
#include "platform/services/redacted_url.h"

namespace vz::services {

std::string RedactedUrl(std::string_view url) {
  std::string shown;
  if (const std::size_t scheme = url.find("://"); scheme != std::string_view::npos) {
    shown = url.substr(0, scheme + 3);
    url.remove_prefix(scheme + 3);
  }
  const std::size_t tail = url.find_first_of("?#");
  std::string_view rest = url.substr(0, tail);
  const std::size_t at = rest.substr(0, rest.find('/')).rfind('@');
  if (at != std::string_view::npos) {
    shown += "***@";
    rest.remove_prefix(at + 1);
  }
  shown += rest;
  if (tail != std::string_view::npos) shown += url[tail] == '?' ? "?***" : "#***";
  return shown;
}

}  // namespace vz::services
