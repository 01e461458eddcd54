/*
 * Checks that a level order list can be built from, stopping at the first entry that fails.
 */
#include "gameplay/level/LevelOrder.h"

#include <algorithm>

#include "platform/storage/resources.h"

namespace level_order {

bool IsPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    // Without the unsigned cast, bytes above 0x7f would be negative where char is signed and count
    // as control characters.
    return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
  });
}

std::string WhyUnusable(const std::vector<std::string>& order, const std::string& folder) {
  if (order.empty()) return "it is empty";
  for (std::size_t i = 0; i < order.size(); ++i) {
    const std::string& name = order[i];
    const std::string entry = "entry " + std::to_string(i);
    // The name check comes first, so a path is never looked up.
    if (!IsPlainName(name)) return entry + " is not a level name";
    if (!vz::Resources::Exists(folder + name)) return entry + " names no asset in \"" + folder + "\"";
  }
  return {};
}

}  // namespace level_order
