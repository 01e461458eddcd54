#pragma once
// The social service's stand-in: initialisation with a call-back (delivered on the main
// thread at the next frame, as the real client answers later), application activation and
// named application events, each appended to events.jsonl under "social.*" names.
#include <functional>
#include <string_view>

namespace vz::services {

class SocialService {
 public:
  static bool IsInitialized();
  static void Init(std::function<void()> onInitComplete);
  static void ActivateApp();
  static void LogAppEvent(std::string_view name);

  // Tests: make the next initialisations fail (an unreachable service), and start afresh.
  static void SetAvailableForTests(bool available);
  static void ResetForTests();
};

}  // namespace vz::services
