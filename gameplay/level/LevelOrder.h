#pragma once
// The level order lists name assets of the catalogue: "House" is "Levels/House". An
// entry is a plain name, never a path, and names an asset that exists.
#include <string>
#include <string_view>
#include <vector>

namespace level_order {

// A plain file name: not empty, no folder separator, not "." or "..", no control byte.
bool IsPlainName(std::string_view name);

// Why `order` cannot be built from, naming the first bad entry; empty when every entry
// names an asset under `folder` (which ends with "/").
std::string WhyUnusable(const std::vector<std::string>& order, const std::string& folder);

}  // namespace level_order
