/*
 * Hands printing and hashing to the analytics record helpers under one type name, and describes
 * the payload's two fields in a table.
 */
#include "gameplay/flow/LevelEventData.h"

#include <utility>

#include "services/analytics/Record.h"

LevelEventData::LevelEventData(int index_, Obrix::Analytics::Text name_) : index(index_), name(std::move(name_)) {}

std::string LevelEventData::ToString() const { return Obrix::Analytics::PrintRecord("LevelEventData", *this); }

std::size_t LevelEventData::Hash() const { return Obrix::Analytics::HashRecord("LevelEventData", *this); }

const vz::FieldTable<LevelEventData>& LevelEventData::Fields() {
  // Built on the first call and then shared, so the returned reference stays valid.
  static const auto table =
      vz::FieldTable<LevelEventData>().Add("index", &LevelEventData::index).Add("name", &LevelEventData::name);
  return table;
}
