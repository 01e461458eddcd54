#pragma once
// A URL as the log may show it: its user, password, query and fragment replaced by
// "***", since any of them may carry a credential.
//   https://user:pw@host/path?token=1  ->  https://***@host/path?***
#include <string>
#include <string_view>

namespace vz::services {

std::string RedactedUrl(std::string_view url);

}  // namespace vz::services
