#include "platform/core/reset.h"

#include <map>
#include <vector>

namespace vz {
namespace {

struct Entry {
  std::string name;
  std::function<void()> reset;
};

std::map<ResetStage, std::vector<Entry>>& Entries() {
  static std::map<ResetStage, std::vector<Entry>> entries;
  return entries;
}

}  // namespace

bool EngineReset::Add(ResetStage stage, std::string name, std::function<void()> reset) {
  auto& list = Entries()[stage];
  for (Entry& e : list) {
    if (e.name == name) {
      e.reset = std::move(reset);
      return true;
    }
  }
  list.push_back(Entry{std::move(name), std::move(reset)});
  return true;
}

void EngineReset::All() {
  for (auto& [stage, list] : Entries()) {
    const std::vector<Entry> resets = list;  // a reset may register another
    for (const Entry& e : resets) e.reset();
  }
}

}  // namespace vz
