#pragma once
// Network reachability, as a phone reports it: not reachable, or reachable by carrier
// or by local network. On a desktop "reachable" means the host has a default route; a
// host whose routing tables cannot be read counts as reachable.
//
// Overridable, so tests and a player can see the offline guard:
//   VZ_REACHABILITY=none|carrier|local   (environment, read at every query)
//   Reachability::SetOverride(...)        (in code; wins over the environment)
#include <optional>
#include <string_view>

namespace vz::services {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Reachability {
 public:
  static constexpr const char* kEnvironmentVariable = "VZ_REACHABILITY";

  static NetworkReachability Current();
  static bool IsReachable() { return Current() != NetworkReachability::NotReachable; }

  static void SetOverride(std::optional<NetworkReachability> value);

  // "none"/"offline", "carrier", "local"/"online"; nullopt for anything else.
  static std::optional<NetworkReachability> Parse(std::string_view text);
  // Whether a routing table in the kernel's text form (/proc/net/route, or
  // /proc/net/ipv6_route when `ipv6`) holds a usable default route.
  static bool HasDefaultRoute(std::string_view table, bool ipv6);
};

}  // namespace vz::services
