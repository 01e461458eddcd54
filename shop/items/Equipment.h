#pragma once
// The pieces an equipment item stands for, passed whole in the equipment change event.
#include <string>

#include "platform/core/field_table.h"

namespace Zerv::ShopButtons {

struct Equipment {
  std::string hat;
  std::string glasses;
  std::string bracelet;
  std::string gloves;
  std::string shoes;

  bool operator==(const Equipment&) const = default;

  static const vz::FieldTable<Equipment>& Fields() {
    static const auto table = vz::FieldTable<Equipment>()
                                  .Add("hat", &Equipment::hat)
                                  .Add("glasses", &Equipment::glasses)
                                  .Add("bracelet", &Equipment::bracelet)
                                  .Add("gloves", &Equipment::gloves)
                                  .Add("shoes", &Equipment::shoes);
    return table;
  }
};

}  // namespace Zerv::ShopButtons

namespace vz {

// Nested in the item assets: a member that does not fit rejects the whole record.
template <>
struct JsonValue<Zerv::ShopButtons::Equipment> {
  static bool Read(const Json& j, Zerv::ShopButtons::Equipment& out) {
    Zerv::ShopButtons::Equipment read = out;
    if (!ReadFields(Zerv::ShopButtons::Equipment::Fields(), j, read).empty()) return false;
    out = read;
    return true;
  }
  static Json Write(const Zerv::ShopButtons::Equipment& e) {
    return WriteFields(Zerv::ShopButtons::Equipment::Fields(), e);
  }
};

}  // namespace vz
