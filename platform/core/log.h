#pragma once
// The debug log: plain lines, to stderr and to a log file under the data directory.
#include <filesystem>
#include <string>
#include <string_view>

namespace vz {

void Log(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);

// A number as a log line shows it, in its shortest form: "0.6", "1e+20", "nan".
std::string LogNumber(double value);

// Verbose lines are printed only with --verbose; they always reach the log file.
void LogVerbose(std::string_view line);
void SetVerbose(bool on);

// Opens (appending) the log file; until then lines go to stderr only.
void SetLogFile(const std::filesystem::path& file);
void CloseLogFile();

// Tests read back what was logged: every line since the last clear, newline-separated.
void SetLogCapture(bool on);
std::string TakeCapturedLog();

}  // namespace vz
