#pragma once
// Calls kept under names and run in the order they were added: the frame loop's hooks of
// a phase, the engine's resets of a stage. A name added again replaces its call, so that
// a module set up twice (in tests) is not called twice.
#include <functional>
#include <string>
#include <vector>

namespace vz {

class NamedCalls {
 public:
  void Add(std::string name, std::function<void()> call);
  void Remove(const std::string& name);
  // The calls as they stood when the run began: a call may add or remove calls.
  void RunAll() const;

 private:
  struct Entry {
    std::string name;
    std::function<void()> call;
  };
  std::vector<Entry> entries_;
};

}  // namespace vz
