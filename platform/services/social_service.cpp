/*
 * Keeps two process-wide flags and reports calls as events on EventStream. Init defers its work to
 * a task on the main thread, which sets the initialised flag before publishing and before calling
 * back.
 */
#include "platform/services/social_service.h"

#include <atomic>
#include <string>

#include "platform/core/field_table.h"
#include "platform/core/main_thread.h"
#include "platform/core/reset.h"
#include "platform/services/event_stream.h"

namespace vz::services {
namespace {

std::atomic<bool> socialInitialized{false};
std::atomic<bool> socialAvailable{true};

[[maybe_unused]] const bool kReset =
    EngineReset::Add(ResetStage::Services, "social", [] { SocialService::ResetForTests(); });

}  // namespace

bool SocialService::IsInitialized() { return socialInitialized; }

void SocialService::Init(std::function<void()> onInitComplete) {
  main_thread::Post([done = std::move(onInitComplete)] {
    // Availability is read when the task runs, so a change made after Init was called still
    // counts.
    if (socialAvailable) {
      socialInitialized = true;
      EventStream::Publish("social.init", std::nullopt);
    }
    // Called on failure too: the caller learns the outcome from IsInitialized.
    if (done) done();
  });
}

void SocialService::ActivateApp() { EventStream::Publish("social.activate_app", std::nullopt); }

void SocialService::LogAppEvent(std::string_view name) {
  // The replace handler substitutes invalid UTF-8 in the name, where the default one would throw.
  EventStream::Publish("social.app_event",
                       Json{{"name", std::string(name)}}.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void SocialService::SetAvailableForTests(bool available) { socialAvailable = available; }

void SocialService::ResetForTests() {
  socialInitialized = false;
  socialAvailable = true;
}

}  // namespace vz::services
