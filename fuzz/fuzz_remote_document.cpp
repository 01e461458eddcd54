// The remote document and its values: the document is parsed into remote keys, and each
// key's text is read as one JSON value into fields of every kind a settings group has.
#include <optional>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "platform/core/field_table.h"
#include "platform/services/remote_config_document.h"

namespace {

struct Group {
  int count = 0;
  float ratio = 0;
  bool on = false;
  std::string text;
  std::vector<int> ints;
  std::vector<float> floats;
  std::vector<std::string> names;

  static const vz::FieldTable<Group>& Fields() {
    static const auto table = vz::FieldTable<Group>()
                                  .Add("count", &Group::count)
                                  .Add("ratio", &Group::ratio)
                                  .Add("on", &Group::on)
                                  .Add("text", &Group::text)
                                  .Add("ints", &Group::ints)
                                  .Add("floats", &Group::floats)
                                  .Add("names", &Group::names);
    return table;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ScratchDir();
  std::string error;
  const auto values =
      vz::services::ParseRemoteDocument(std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (!values) return 0;
  Group group;
  for (const auto& [key, raw] : *values) {
    std::string problem;
    const std::optional<vz::Json> value = vz::services::ParseRemoteValue(raw, problem);
    if (!value) continue;
    for (const auto& field : Group::Fields().fields()) field.set(group, *value);
    (void)Group::Fields().fields().front().get(group).dump();
  }
  (void)vz::TakeCapturedLog();
  return 0;
}
