#pragma once
// A blocking GET of an http, https or file URL through libcurl, bounded in time and
// size. Safe to call from a worker thread.
#include <cstddef>
#include <cstdint>
#include <string>

namespace vz::services {

struct FetchedText {
  bool ok = false;
  std::string body;   // when ok
  std::string error;  // when not ok: what failed, for the log
};

inline constexpr std::size_t kMaxFetchedBytes = 1 << 20;

// Sets libcurl up; call it on the main thread before the first worker starts a fetch
// (FetchUrl calls it too, for callers without workers).
void PrepareFetching();

FetchedText FetchUrl(const std::string& url, std::uint64_t timeoutMilliseconds);

}  // namespace vz::services
