/*
 * Reads the install referrer's JSON text into a typed record through a table that pairs JSON
 * member names with fields. A new field needs an entry in that table as well as in the struct.
 */
#include "services/analytics/FbInstallRefererClass.h"

#include "platform/core/json_parse.h"
#include "platform/core/log.h"

namespace Obrix::Analytics {

const vz::FieldTable<FbInstallRefererClass>& FbInstallRefererClass::Fields() {
  using R = FbInstallRefererClass;
  // Built once, at the first call; the language makes that safe even when two threads arrive
  // together.
  static const auto table = vz::FieldTable<R>()
                                .Add("ad_id", &R::ad_id)
                                .Add("ad_objective_name", &R::ad_objective_name)
                                .Add("adgroup_id", &R::adgroup_id)
                                .Add("adgroup_name", &R::adgroup_name)
                                .Add("campaign_id", &R::campaign_id)
                                .Add("campaign_name", &R::campaign_name)
                                .Add("campaign_group_id", &R::campaign_group_id)
                                .Add("campaign_group_name", &R::campaign_group_name)
                                .Add("account_id", &R::account_id)
                                .Add("is_instagram", &R::is_instagram)
                                .Add("publisher_platform", &R::publisher_platform)
                                .Add("platform_position", &R::platform_position);
  return table;
}

std::optional<FbInstallRefererClass> FbInstallRefererClass::FromJson(std::string_view text) {
  std::string problem;
  const std::optional<vz::Json> json = vz::ParseJson(text, problem);
  // Valid JSON such as [] or 42 is refused too. The parser's message is dropped here.
  if (!json || !json->is_object()) return std::nullopt;
  FbInstallRefererClass r;
  // One bad member does not reject the rest: if campaign_id does not fit, it stays 0 while
  // campaign_name is still read.
  for (const std::string& key : vz::ReadFields(Fields(), *json, r)) {
    vz::LogWarning("Attribution: the install referrer's \"" + key + "\" does not fit its field; it is left empty");
  }
  return r;
}

}  // namespace Obrix::Analytics
