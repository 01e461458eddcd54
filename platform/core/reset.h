#pragma once
// What the engine keeps between runs, forgotten in one call: every module with state of
// its own registers how to forget it, as modules register their frame-loop hooks. Tests
// reset the whole engine around each test, and a relaunch in the same process starts
// from it, so no run sees what an earlier one left.
#include <functional>
#include <string>

namespace vz {

// The order of a reset:
//  1. Objects: the world's objects, while every module still holds what their destroy
//     steps reach;
//  2. Services: the stand-ins of outside services, which stop delivering to the run;
//  3. Modules: the engine modules' own state (scenes, templates, tweens, physics, input,
//     audio, render settings, the random source);
//  4. Caches: loaded assets, once no module plays or draws what they hold;
//  5. Store: the preferences store closes, committing what the destroy steps wrote;
//  6. Clocks: last, since every step before may read them.
// Resets within one stage do not depend on each other.
enum class ResetStage { Objects, Services, Modules, Caches, Store, Clocks };

class EngineReset {
 public:
  // Within a stage, resets run in the order they were added; a name added again
  // replaces its reset. Returns true, so that a module can register from the
  // initialiser of a variable beside its state.
  static bool Add(ResetStage stage, std::string name, std::function<void()> reset);
  // Runs every registered reset, stage by stage.
  static void All();
};

}  // namespace vz
