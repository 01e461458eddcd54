/*
 * Checks that a FieldTable writes a struct's members to JSON in the order they were added, and
 * that reading sets only the members whose values are present and fit.
 */
#include <gtest/gtest.h>

#include "platform/core/field_table.h"

namespace {

struct Tuning {
  int power = 1;
  float radius = 0.6f;
  bool on = false;
  std::string name = "x";
  std::vector<int> table{1, 2};
  static const vz::FieldTable<Tuning>& Fields() {
    static const auto t = vz::FieldTable<Tuning>()
                              .Add("power", &Tuning::power)
                              .Add("radius", &Tuning::radius)
                              .Add("on", &Tuning::on)
                              .Add("name", &Tuning::name)
                              .Add("table", &Tuning::table);
    return t;
  }
};

TEST(FieldTable, WritesFieldsInOrderWithShortFloats) {
  Tuning t;
  // Widened to double, 0.6f would print as 0.6000000238418579, so floats need their own short
  // form.
  EXPECT_EQ(vz::WriteFields(Tuning::Fields(), t).dump(),
            R"({"power":1,"radius":0.6,"on":false,"name":"x","table":[1,2]})");
}

TEST(FieldTable, ReadKeepsAbsentMembersAndRejectsMisfits) {
  Tuning t;
  // 1e39 is beyond the largest float (about 3.4e38), 1 is not a bool, and "a" spoils the whole
  // table: its valid first element is not kept either. The absent name is not reported.
  auto rejected =
      vz::ReadFields(Tuning::Fields(), vz::Json::parse(R"({"power":5,"radius":1e39,"on":1,"table":[1,"a"]})"), t);
  EXPECT_EQ(t.power, 5);
  EXPECT_FLOAT_EQ(t.radius, 0.6f);
  EXPECT_FALSE(t.on);
  EXPECT_EQ(t.table, (std::vector<int>{1, 2}));
  EXPECT_EQ(t.name, "x");
  EXPECT_EQ(rejected, (std::vector<std::string>{"radius", "on", "table"}));
}

TEST(FieldTable, IntegersOutOfRangeDoNotFit) {
  Tuning t;
  // 4294967296 is 2^32 and would wrap to 0 in a 32-bit int; 2.5 would be cut to 2.
  EXPECT_FALSE(Tuning::Fields().Find("power")->set(t, vz::Json(4294967296LL)));
  EXPECT_FALSE(Tuning::Fields().Find("power")->set(t, vz::Json(2.5)));
  EXPECT_EQ(t.power, 1);
}

}  // namespace
