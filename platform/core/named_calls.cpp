/*
 * Keeps the calls in a vector, so replacing one by name leaves it at its old place in the run
 * order.
 */
#include "platform/core/named_calls.h"

namespace vz {

void NamedCalls::Add(std::string name, std::function<void()> call) {
  for (Entry& e : entries_) {
    if (e.name == name) {
      e.call = std::move(call);
      return;
    }
  }
  entries_.push_back(Entry{std::move(name), std::move(call)});
}

void NamedCalls::Remove(const std::string& name) {
  std::erase_if(entries_, [&](const Entry& e) { return e.name == name; });
}

void NamedCalls::RunAll() const {
  // Without the copy, a call that adds or removes entries would invalidate the loop's iterators.
  const std::vector<Entry> entries = entries_;
  for (const Entry& e : entries) e.call();
}

}  // namespace vz
