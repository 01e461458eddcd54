/*
 * Sends each line to stderr, to the log file if one is open, and to a capture buffer if capture is
 * on. The Log functions differ only in their prefix and in whether the console gets the line; all
 * of them end in Write. Its mutex keeps lines from different threads whole and is not recursive,
 * so code that holds it must not log.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>

namespace vz {
namespace {

struct LogState {
  std::mutex mutex;
  std::ofstream file;
  bool verbose = false;
  bool capture = false;
  std::string captured;
};

LogState& State() {
  static LogState state;
  return state;
}

void Write(std::string_view prefix, std::string_view line, bool toConsole) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (toConsole) std::cerr << prefix << line << '\n';
  if (s.file.is_open()) {
    s.file << prefix << line << '\n';
    // Flushed per line, so the last lines before a crash are not left in the stream's buffer.
    s.file.flush();
  }
  if (s.capture) {
    s.captured.append(prefix).append(line).push_back('\n');
  }
}

}  // namespace

void Log(std::string_view line) { Write("", line, true); }
void LogWarning(std::string_view line) { Write("warning: ", line, true); }
void LogError(std::string_view line) { Write("error: ", line, true); }
void LogVerbose(std::string_view line) { Write("", line, State().verbose); }

std::string LogNumber(double value) {
  char text[32];
  // %g keeps six significant digits: 1234567 becomes "1.23457e+06".
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

void SetVerbose(bool on) {
  std::lock_guard lock(State().mutex);
  State().verbose = on;
}

void SetLogFile(const std::filesystem::path& file) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file.is_open()) s.file.close();
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  s.file.open(file, std::ios::app);
}

void CloseLogFile() {
  std::lock_guard lock(State().mutex);
  if (State().file.is_open()) State().file.close();
}

void SetLogCapture(bool on) {
  std::lock_guard lock(State().mutex);
  State().capture = on;
  // Cleared when switching off as well, so take the captured text first.
  State().captured.clear();
}

std::string TakeCapturedLog() {
  std::lock_guard lock(State().mutex);
  std::string out;
  out.swap(State().captured);
  return out;
}

}  // namespace vz
