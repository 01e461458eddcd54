#pragma once
// Reading what a run wrote: its log, its events.
#include <string>

namespace test_support {

// How many times `what` stands in `text`, overlaps included.
inline int Occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

}  // namespace test_support
