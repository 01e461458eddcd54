/*
 * Runs one frame by calling the time, main-thread, scene, world and scheduler modules in a fixed
 * order, with hooks run at set points between them. The hooks live in one process-wide map from
 * phase to call list, which AddHook fills and Tick and Quit run.
 */
#include "platform/core/frame_loop.h"

#include <map>

#include "platform/core/main_thread.h"
#include "platform/core/named_calls.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/time/scheduler.h"
#include "platform/time/time.h"

namespace vz {
namespace {

std::map<FramePhase, NamedCalls>& Hooks() {
  static std::map<FramePhase, NamedCalls> hooks;
  return hooks;
}

// Looks the phase up with find, since operator[] would add an empty list for each phase that has
// no hooks.
void RunHooks(FramePhase phase) {
  auto it = Hooks().find(phase);
  if (it != Hooks().end()) it->second.RunAll();
}

}  // namespace

void FrameLoop::AddHook(FramePhase phase, std::string name, std::function<void()> hook) {
  Hooks()[phase].Add(std::move(name), std::move(hook));
}

void FrameLoop::RemoveHook(FramePhase phase, const std::string& name) { Hooks()[phase].Remove(name); }

void FrameLoop::Tick(float realDelta) {
  Time::BeginFrame(realDelta);
  main_thread::RunPending();
  RunHooks(FramePhase::Input);

  SceneManager::ProcessPendingLoad();
  World::RunStarts();

  // The body runs for as long as NextFixedStep returns true, so a frame may hold several fixed
  // steps or none.
  while (Time::NextFixedStep()) {
    World::RunFixedUpdates();
    RunHooks(FramePhase::PhysicsStep);
  }
  Time::EndFixedSteps();
  World::RunStarts();  // components enabled by physics notifications

  World::RunUpdates();
  scheduler::Tick();
  RunHooks(FramePhase::AfterUpdate);
  RunHooks(FramePhase::Tweens);
  RunHooks(FramePhase::Animation);

  World::RunLateUpdates();
  RunHooks(FramePhase::CameraBrain);

  RunHooks(FramePhase::Render);
  World::FlushDestroyed();
  RunHooks(FramePhase::EndOfFrame);
}

void FrameLoop::Quit() {
  World::RunApplicationQuit();
  RunHooks(FramePhase::Quit);
}

}  // namespace vz
