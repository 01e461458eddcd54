#pragma once
// A shop choice stored by name under its own key, worn again at every scene start.
#include <string>
#include <string_view>

#include "platform/storage/prefs.h"

namespace Zerv::ShopButtons {

// Worn when nothing is chosen yet.
inline constexpr std::string_view kFirstItem = "1";

// The stored choice, the first item (stored from now on) when there is none.
inline std::string StoredChoice(std::string_view key) {
  std::string name = vz::PlayerPrefs::GetString(key);
  if (name.empty()) {
    name = std::string(kFirstItem);
    vz::PlayerPrefs::SetString(key, name);
  }
  return name;
}

inline bool IsStoredChoice(std::string_view key, const std::string& name) {
  return name == vz::PlayerPrefs::GetString(key);
}

}  // namespace Zerv::ShopButtons
