/*
 * Turns upgrade levels into hammer values by table lookups that log a bad index instead of
 * failing. Both public lookups pass through one template, and the radius and power formulas build
 * on them with the live index fields of the settings. The stored levels are read from the
 * preferences at each call and are independent of those live fields.
 */
#include "gameplay/hammer/HammerTables.h"

#include <string>

#include "gameplay/core/SaveKeys.h"
#include "gameplay/settings/VarovazuSettings.h"
#include "platform/core/log.h"
#include "platform/storage/prefs.h"

namespace hammer_tables {
namespace {

// With three rows, index 5 logs an error and reads row 2, and index -1 reads row 0. The empty case
// has to return first, because the last row would then be -1.
template <class T>
T Read(const std::vector<T>& table, int index, std::string_view tableName, std::string_view indexName, T fallback) {
  if (table.empty()) {
    vz::LogError("VarovazuSettings: " + std::string(tableName) + " is empty; using " + std::to_string(fallback));
    return fallback;
  }
  const int last = static_cast<int>(table.size()) - 1;
  if (index < 0 || index > last) {
    const int clamped = index < 0 ? 0 : last;
    vz::LogError("VarovazuSettings: " + std::string(indexName) + " " + std::to_string(index) + " is outside " +
                 std::string(tableName) + " (0.." + std::to_string(last) + "); using " + std::to_string(clamped));
    index = clamped;
  }
  return table[static_cast<std::size_t>(index)];
}

}  // namespace

float At(const std::vector<float>& table, int index, std::string_view tableName, std::string_view indexName,
         float fallback) {
  return Read(table, index, tableName, indexName, fallback);
}

int At(const std::vector<int>& table, int index, std::string_view tableName, std::string_view indexName, int fallback) {
  return Read(table, index, tableName, indexName, fallback);
}

int StoredPowerIndex() { return vz::PlayerPrefs::GetInt(save_keys::kExpPowerIndex); }
int StoredRadiusAndScaleIndex() { return vz::PlayerPrefs::GetInt(save_keys::kExpRadAndScaleIndex); }

float ExplosionRadius(const VarovazuSettings& s) {
  return At(s.expRads, s.expRadAndScaleIndex, "expRads", "expRadAndScaleIndex") +
         At(s.expPowerRads, s.expPowerIndex, "expPowerRads", "expPowerIndex");
}

float ExplosionPower(const VarovazuSettings& s) {
  return At(s.expPowers, s.expPowerIndex, "expPowers", "expPowerIndex");
}

}  // namespace hammer_tables
