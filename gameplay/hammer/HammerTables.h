#pragma once
// Reads of the hammer settings' upgrade tables. An index from the store or a live
// field may lie outside a table (an old save, a shorter remote table): it is clamped to
// the table and logged, naming the table and the index. An empty table gives the
// fallback.
#include <string_view>
#include <vector>

class VarovazuSettings;

namespace hammer_tables {

float At(const std::vector<float>& table, int index, std::string_view tableName, std::string_view indexName,
         float fallback = 0.0f);
int At(const std::vector<int>& table, int index, std::string_view tableName, std::string_view indexName,
       int fallback = 0);

// The upgrade levels stored by the upgrade buttons (0 when absent).
int StoredPowerIndex();
int StoredRadiusAndScaleIndex();

// R of an explosion: the radius part of the radius-and-scale level plus that of the
// power level, both from the settings' live fields.
float ExplosionRadius(const VarovazuSettings& s);
// The explosion's velocity change at its centre, from the live power level.
float ExplosionPower(const VarovazuSettings& s);

}  // namespace hammer_tables
