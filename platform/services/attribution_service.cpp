/*
 * Records launch and ad revenue as events and reports the install's attribution once per data
 * folder. A marker file remembers the report across runs, while a mutex guards the launched flag
 * and the thread that runs the callback. That thread is joined on request, on reset or when the
 * static state is destroyed.
 */
#include "platform/services/attribution_service.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "platform/core/field_table.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/reset.h"
#include "platform/services/event_stream.h"

namespace vz::services {
namespace {

struct State {
  std::mutex mutex;
  std::thread reporter;
  bool launched = false;
  ~State() {
    // Destroying a thread that is still joinable terminates the program, so the state waits for it
    // first.
    if (reporter.joinable()) reporter.join();
  }
};

State& state() {
  static State s;
  return s;
}

[[maybe_unused]] const bool kReset =
    EngineReset::Add(ResetStage::Services, "attribution", [] { AttributionService::ResetForTests(); });

std::filesystem::path MarkerFile() { return paths::DataDir() / "attribution.json"; }

AttributionRecord OrganicInstall() {
  AttributionRecord r;
  r.network = "Organic";
  r.trackerName = "Organic";
  r.adid = "00000000000000000000000000000000";
  return r;
}

// Remembers that this install has been attributed; false when it already was.
bool FirstAttribution() {
  std::error_code ec;
  // Only the marker's existence counts; its contents are not read back.
  if (std::filesystem::exists(MarkerFile(), ec)) return false;
  std::ofstream out(MarkerFile(), std::ios::binary);
  out << Json{{"network", "Organic"}}.dump() << "\n";
  // A failed write is logged but still counts as a first attribution, so a later launch that finds
  // no marker reports again.
  if (!out.flush()) LogError(MarkerFile().string() + ": the attribution could not be stored");
  return true;
}

const char* EnvironmentName(AttributionService::Environment e) {
  return e == AttributionService::Environment::Sandbox ? "sandbox" : "production";
}

}  // namespace

void AttributionService::Launch(Config config) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  if (s.launched) {
    LogWarning("Attribution: the service was already launched; the second launch is ignored");
    return;
  }
  s.launched = true;
  if (config.appToken.empty()) LogWarning("Attribution: no app token is set; attribution is reported locally only");
  EventStream::Publish("attribution.launch", Json{{"environment", EnvironmentName(config.environment)},
                                                  {"send_in_background", config.sendInBackground}}
                                                 .dump());
  // The marker is written before the callback is checked, so a first launch without a callback
  // uses up the folder's one report.
  if (!FirstAttribution() || !config.attributionChanged) return;
  // The launched flag ensures no earlier thread is still held here. The callback is moved into the
  // thread, so it outlives this call.
  s.reporter = std::thread([callback = std::move(config.attributionChanged)] { callback(OrganicInstall()); });
}

bool AttributionService::IsLaunched() {
  std::lock_guard lock(state().mutex);
  return state().launched;
}

void AttributionService::TrackAdRevenue(const AdRevenueReport& report) {
  // The replace handler substitutes invalid UTF-8 in the report's strings, where the default would
  // throw.
  EventStream::Publish("attribution.ad_revenue", Json{{"source", report.source},
                                                      {"revenue", report.revenue},
                                                      {"currency", report.currency},
                                                      {"network", report.network},
                                                      {"unit", report.adUnit},
                                                      {"placement", report.placement},
                                                      {"impressions", report.impressionsCount}}
                                                     .dump(-1, ' ', false, Json::error_handler_t::replace));
}

void AttributionService::Join() {
  std::thread reporter;
  {
    std::lock_guard lock(state().mutex);
    // The thread is taken out under the lock but joined after its release, so a callback that asks
    // IsLaunched can still get the mutex and finish.
    reporter = std::move(state().reporter);
  }
  if (reporter.joinable()) reporter.join();
}

void AttributionService::ResetForTests() {
  // Joining comes before locking because Join takes the same non-recursive mutex. The marker file
  // stays, so a relaunch in that folder reports nothing.
  Join();
  std::lock_guard lock(state().mutex);
  state().launched = false;
}

}  // namespace vz::services
