#pragma once
// The model store's stored keys. Indexes are appended in decimal ("adv0").
#include <string>

namespace store_keys {

inline constexpr const char* kCategory = "category";
inline constexpr const char* kNewModel = "newmodel";
inline constexpr const char* kPopularModel = "popularmodel";
inline constexpr const char* kStarModel = "starmodel";

inline std::string NewButton(int i) { return "newbutton" + std::to_string(i); }
inline std::string PopularButton(int i) { return "popularbutton" + std::to_string(i); }
inline std::string Adv(int i) { return "adv" + std::to_string(i); }

// The tabs' values of "category".
inline constexpr int kNewTab = 0;
inline constexpr int kPopularTab = 1;
inline constexpr int kStarTab = 2;

}  // namespace store_keys
