#pragma once
// What the advertising service reports about its advertisements.
#include <string>
#include <string_view>
#include <vector>

namespace vz::ads {

enum class AdFormat { Banner, Interstitial, Rewarded };
// The format as the service names it in its reports ("BANNER", "INTER", "REWARDED").
std::string_view FormatName(AdFormat format);

struct NetworkResponse {
  std::string network;
  std::string description;  // one readable line: network, outcome, latency
};

// One advertisement the service has loaded (and, once shown, its impression).
struct AdInfo {
  std::string adUnitIdentifier;
  std::string format;
  std::string networkName;
  std::string placement;  // as the service recorded it at the show (empty for a rewarded show)
  double revenue = 0;     // USD of the impression
  std::string waterfallName;
  std::vector<NetworkResponse> networkResponses;
  long long latencyMillis = 0;
};

struct AdError {
  int code = 0;
  std::string message;
  std::string description() const { return message + " (code " + std::to_string(code) + ")"; }
};

struct Reward {
  std::string label = "coins";
  int amount = 1;
};

enum class BannerPosition { BottomCenter, TopCenter };

}  // namespace vz::ads
