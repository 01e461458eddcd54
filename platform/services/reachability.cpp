#include "platform/services/reachability.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/reset.h"

namespace vz::services {
namespace {

std::optional<NetworkReachability>& Override() {
  static std::optional<NetworkReachability> value;
  return value;
}

// The network as the host (or VZ_REACHABILITY) has it again.
[[maybe_unused]] const bool kReset = EngineReset::Add(ResetStage::Services, "reachability", [] { Override().reset(); });

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// /proc/net/route: Iface Destination Gateway Flags ... Mask, hexadecimal; RTF_UP is 1.
bool IsIpv4DefaultRoute(const std::vector<std::string>& w) {
  if (w.size() < 8 || w[0] == "lo") return false;
  const unsigned long flags = std::strtoul(w[3].c_str(), nullptr, 16);
  return w[1] == "00000000" && w[7] == "00000000" && (flags & 1u) != 0;
}

// /proc/net/ipv6_route: dest prefixlen src srclen next-hop metric refcnt use flags iface.
// The kernel lists unreachable "::/0" routes on lo, so those do not count.
bool IsIpv6DefaultRoute(const std::vector<std::string>& w) {
  if (w.size() < 10 || w[9] == "lo") return false;
  const unsigned long flags = std::strtoul(w[8].c_str(), nullptr, 16);
  constexpr unsigned long kUp = 0x1, kReject = 0x200;
  return w[0] == std::string(32, '0') && w[1] == "00" && (flags & kUp) && !(flags & kReject);
}

std::optional<std::string> ReadText(const char* path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void ReportBadValue(const char* value) {
  static std::string reported;  // once per bad value: the query runs every frame offline
  if (reported == value) return;
  reported = value;
  LogError(std::string(Reachability::kEnvironmentVariable) + ": unknown value \"" + value +
           "\" (use none, carrier or local); using the host's routes");
}

// A host whose routes cannot be read is taken as online: a guard that could never be
// passed would lock the player out of the game.
NetworkReachability FromHost() {
  constexpr auto kOnline = NetworkReachability::ReachableViaLocalAreaNetwork;
  const std::optional<std::string> v4 = ReadText("/proc/net/route");
  const std::optional<std::string> v6 = ReadText("/proc/net/ipv6_route");
  if (!v4 && !v6) {
    static bool warned = false;
    if (!warned) LogWarning("reachability: the routing tables in /proc/net cannot be read; taken as online");
    warned = true;
    return kOnline;
  }
  const bool routed =
      (v4 && Reachability::HasDefaultRoute(*v4, false)) || (v6 && Reachability::HasDefaultRoute(*v6, true));
  return routed ? kOnline : NetworkReachability::NotReachable;
}

}  // namespace

NetworkReachability Reachability::Current() {
  if (Override()) return *Override();
  const char* env = std::getenv(kEnvironmentVariable);
  if (env && *env) {
    if (auto parsed = Parse(env)) return *parsed;
    ReportBadValue(env);
  }
  return FromHost();
}

void Reachability::SetOverride(std::optional<NetworkReachability> value) { Override() = value; }

std::optional<NetworkReachability> Reachability::Parse(std::string_view text) {
  const std::string t = Lower(text);
  if (t == "none" || t == "offline") return NetworkReachability::NotReachable;
  if (t == "carrier") return NetworkReachability::ReachableViaCarrierDataNetwork;
  if (t == "local" || t == "online") return NetworkReachability::ReachableViaLocalAreaNetwork;
  return std::nullopt;
}

bool Reachability::HasDefaultRoute(std::string_view table, bool ipv6) {
  std::istringstream in{std::string(table)};
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string> w = Words(line);
    if (ipv6 ? IsIpv6DefaultRoute(w) : IsIpv4DefaultRoute(w)) return true;
  }
  return false;
}

}  // namespace vz::services
