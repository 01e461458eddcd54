#pragma once
// An advertisement finished loading: the waterfall that served it and each network's
// answer. Defined for the advertising layer; nothing raises it yet.
#include <cstdint>
#include <string>
#include <vector>

#include "services/analytics/Event.h"
#include "services/analytics/JsonText.h"

namespace Obrix::Ads {

using Analytics::Text;

// AdLoaded::NetworkResponse
struct AdLoadedNetworkResponse {
  Text network;
  Text state;
  Text errorCode;
  std::int64_t latencyMillis = 0;

  friend bool operator==(const AdLoadedNetworkResponse&, const AdLoadedNetworkResponse&) = default;
  std::string ToString() const;
  std::size_t Hash() const;
  static const vz::FieldTable<AdLoadedNetworkResponse>& Fields();
};

// AdLoaded::Data
struct AdLoadedData {
  Text waterfallName;
  std::int64_t latencyMillis = 0;
  std::vector<AdLoadedNetworkResponse> networkResponses;

  friend bool operator==(const AdLoadedData&, const AdLoadedData&) = default;
  std::string ToString() const;
  std::size_t Hash() const;
  static const vz::FieldTable<AdLoadedData>& Fields();
};

}  // namespace Obrix::Ads

namespace vz {

// A response inside the list is an object of the same form as a payload record.
template <>
struct JsonValue<Obrix::Ads::AdLoadedNetworkResponse> {
  static bool Read(const Json& j, Obrix::Ads::AdLoadedNetworkResponse& out) {
    Obrix::Ads::AdLoadedNetworkResponse read;
    if (!j.is_object() || !ReadFields(Obrix::Ads::AdLoadedNetworkResponse::Fields(), j, read).empty()) return false;
    out = std::move(read);
    return true;
  }
  static Json Write(const Obrix::Ads::AdLoadedNetworkResponse& v) {
    return WriteFields(Obrix::Ads::AdLoadedNetworkResponse::Fields(), v);
  }
};

}  // namespace vz

namespace Obrix::Ads {

class AdLoaded : public Analytics::Event<AdLoadedData> {
 public:
  using Data = AdLoadedData;
  using NetworkResponse = AdLoadedNetworkResponse;
  static const vz::FieldTable<AdLoaded>& Fields() {
    static const auto table = FieldsOf<AdLoaded>();
    return table;
  }
};

}  // namespace Obrix::Ads
