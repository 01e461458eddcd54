#pragma once
// The native event stream: where the analytics layer publishes its events. Each event
// becomes one JSON line of `events.jsonl` under the data directory:
//   {"time":"2024-05-01T12:00:00.123Z","name":"level_started","payload":{"index":0}}
// A payload that is one line of valid JSON is written as it came, character for
// character; any other text is written as a JSON string, and an absent one as null.
// Publish may be called from any thread.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vz::services {

class EventStream {
 public:
  static void Publish(std::string_view eventName, std::optional<std::string_view> eventData);

  static std::filesystem::path File();

  // The line Publish appends (without its newline), for a given time stamp.
  static std::string Line(std::string_view time, std::string_view eventName, std::optional<std::string_view> eventData);
};

}  // namespace vz::services
