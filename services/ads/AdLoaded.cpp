/*
 * Implements two nested records, a finished load and the network answers listed in it. Each has
 * its own field table, and the load's list relies on the JsonValue specialization in the header to
 * read and write its elements.
 */
#include "services/ads/AdLoaded.h"

#include "services/analytics/Record.h"

namespace Obrix::Ads {

std::string AdLoadedNetworkResponse::ToString() const { return Analytics::PrintRecord("NetworkResponse", *this); }
std::size_t AdLoadedNetworkResponse::Hash() const { return Analytics::HashRecord("AdLoaded.NetworkResponse", *this); }

// The header's JSON reader rejects a response when reading through this table reports any problem,
// and then leaves its target untouched.
const vz::FieldTable<AdLoadedNetworkResponse>& AdLoadedNetworkResponse::Fields() {
  static const auto table = vz::FieldTable<AdLoadedNetworkResponse>()
                                .Add("network", &AdLoadedNetworkResponse::network)
                                .Add("state", &AdLoadedNetworkResponse::state)
                                .Add("errorCode", &AdLoadedNetworkResponse::errorCode)
                                .Add("latencyMillis", &AdLoadedNetworkResponse::latencyMillis);
  return table;
}

// Takes the label "Data" for printing but the longer "AdLoaded.Data" for hashing.
std::string AdLoadedData::ToString() const { return Analytics::PrintRecord("Data", *this); }
std::size_t AdLoadedData::Hash() const { return Analytics::HashRecord("AdLoaded.Data", *this); }

const vz::FieldTable<AdLoadedData>& AdLoadedData::Fields() {
  static const auto table = vz::FieldTable<AdLoadedData>()
                                .Add("waterfallName", &AdLoadedData::waterfallName)
                                .Add("latencyMillis", &AdLoadedData::latencyMillis)
                                .Add("networkResponses", &AdLoadedData::networkResponses);
  return table;
}

}  // namespace Obrix::Ads
