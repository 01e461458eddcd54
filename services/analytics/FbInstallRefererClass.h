#pragma once
// The social service's install referrer, as the attribution service hands it on: a JSON
// text whose members are these fields.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/field_table.h"

namespace Obrix::Analytics {

struct FbInstallRefererClass {
  std::int64_t ad_id = 0;
  std::string ad_objective_name;
  std::int64_t adgroup_id = 0;
  std::string adgroup_name;
  std::int64_t campaign_id = 0;
  std::string campaign_name;
  std::int64_t campaign_group_id = 0;
  std::string campaign_group_name;
  std::int64_t account_id = 0;
  bool is_instagram = false;
  std::string publisher_platform;
  std::string platform_position;

  static const vz::FieldTable<FbInstallRefererClass>& Fields();

  // Nothing when the text is not a JSON object; members that do not fit are logged and
  // keep their defaults.
  static std::optional<FbInstallRefererClass> FromJson(std::string_view text);
};

}  // namespace Obrix::Analytics
