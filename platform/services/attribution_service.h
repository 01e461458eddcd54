#pragma once
// The install-attribution stand-in. Launch configures the service; the first launch in a
// data folder reports the install's attribution (organic: no campaign, no referrer) on the
// service's own thread, as the real service calls back from its own; later launches in
// that folder report nothing, because the attribution has not changed. What the service
// would send is appended to events.jsonl under "attribution.*" names; the app token is
// never written or logged.
#include <functional>
#include <optional>
#include <string>

namespace vz::services {

struct AttributionRecord {
  std::optional<std::string> network, campaign, creative, adgroup, trackerName, trackerToken;
  std::optional<std::string> fbInstallReferrer;  // the social service's referrer, JSON text
  std::optional<std::string> adid;
  std::optional<double> costAmount;
  std::optional<std::string> costCurrency, costType, clickLabel;
};

struct AdRevenueReport {
  std::string source;  // the mediation service the revenue came from
  double revenue = 0.0;
  std::string currency;
  std::string network, adUnit, placement;
  int impressionsCount = 1;
};

class AttributionService {
 public:
  enum class Environment { Sandbox, Production };
  struct Config {
    std::string appToken;
    Environment environment = Environment::Production;
    bool sendInBackground = false;
    std::function<void(const AttributionRecord&)> attributionChanged;
  };

  static void Launch(Config config);
  static bool IsLaunched();
  static void TrackAdRevenue(const AdRevenueReport& report);

  // Waits for the service's thread to finish its reports (tests, and before exit).
  static void Join();
  static void ResetForTests();
};

}  // namespace vz::services
