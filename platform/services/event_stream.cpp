/*
 * Turns each event into one JSON line and appends it to a file in the data directory. Publish
 * stamps the time, has Line build the text, then opens, appends and flushes under one process-wide
 * mutex, so lines from different threads don't mix. No stream stays open between calls.
 */
#include "platform/services/event_stream.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <mutex>

#include "platform/core/field_table.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"

namespace vz::services {
namespace {

std::mutex& FileMutex() {
  static std::mutex m;
  return m;
}

// Bytes that are not valid UTF-8 become the replacement character; with the default handler dump
// would throw on them.
std::string JsonString(std::string_view text) {
  return Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A payload is kept verbatim only when it cannot break the one-line, valid-JSON format.
bool FitsVerbatim(std::string_view text) {
  // Valid JSON may hold line breaks between tokens, so the parser's consent alone is not enough: a
  // pretty-printed object ends up as a JSON string.
  return text.find_first_of("\r\n") == std::string_view::npos && Json::accept(text);
}

std::string UtcNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[40];
  const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  // Zero-padded to three digits: 7 ms gives ".007Z", not ".7Z".
  std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis));
  return text;
}

}  // namespace

std::filesystem::path EventStream::File() { return paths::DataDir() / "events.jsonl"; }

std::string EventStream::Line(std::string_view time, std::string_view eventName,
                              std::optional<std::string_view> eventData) {
  std::string payload = !eventData                 ? "null"
                        : FitsVerbatim(*eventData) ? std::string(*eventData)
                                                   : JsonString(*eventData);
  return "{\"time\":" + JsonString(time) + ",\"name\":" + JsonString(eventName) + ",\"payload\":" + payload + "}";
}

void EventStream::Publish(std::string_view eventName, std::optional<std::string_view> eventData) {
  const std::string line = Line(UtcNow(), eventName, eventData) + "\n";
  const std::filesystem::path file = File();
  std::lock_guard lock(FileMutex());
  std::ofstream out(file, std::ios::binary | std::ios::app);
  out << line;
  // Flushing before the test brings out buffered write errors; a failed open is caught here too.
  if (!out.flush()) LogError(file.string() + ": the event \"" + std::string(eventName) + "\" could not be written");
}

}  // namespace vz::services
