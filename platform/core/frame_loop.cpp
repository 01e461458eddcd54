/*
 * Runs a frame as a fixed sequence of world, scene, time and scheduler steps, with named hooks
 * from other modules called between them. Hooks sit in one list per phase, shared by the whole
 * program.
 */
#include "platform/core/frame_loop.h"

#include <map>
#include <vector>

#include "platform/core/main_thread.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/time/scheduler.h"
#include "platform/time/time.h"

namespace vz {
namespace {

struct Hook {
  std::string name;
  std::function<void()> run;
};

std::map<FramePhase, std::vector<Hook>>& Hooks() {
  // Built on first use, so a hook can be added even during static initialisation.
  static std::map<FramePhase, std::vector<Hook>> hooks;
  return hooks;
}

void RunHooks(FramePhase phase) {
  auto it = Hooks().find(phase);
  if (it == Hooks().end()) return;
  // Because of the copy, a hook added during the phase waits for its next run, and one removed
  // still runs this time.
  std::vector<Hook> hooks = it->second;  // a hook may add or remove hooks
  for (const Hook& h : hooks) h.run();
}

}  // namespace

void FrameLoop::AddHook(FramePhase phase, std::string name, std::function<void()> hook) {
  auto& list = Hooks()[phase];
  for (Hook& h : list) {
    if (h.name == name) {
      // Replacing in place keeps the hook's position in the phase's order.
      h.run = std::move(hook);
      return;
    }
  }
  list.push_back(Hook{std::move(name), std::move(hook)});
}

void FrameLoop::RemoveHook(FramePhase phase, const std::string& name) {
  std::erase_if(Hooks()[phase], [&](const Hook& h) { return h.name == name; });
}

void FrameLoop::Tick(float realDelta) {
  Time::BeginFrame(realDelta);
  main_thread::RunPending();
  RunHooks(FramePhase::Input);

  SceneManager::ProcessPendingLoad();
  World::RunStarts();

  // One frame may take no fixed step or several, and physics hooks follow the component steps in
  // each.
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
  // Flushing after Render keeps objects destroyed during the frame in memory for late updates and
  // drawing.
  World::FlushDestroyed();
  RunHooks(FramePhase::EndOfFrame);
}

void FrameLoop::Quit() {
  World::RunApplicationQuit();
  RunHooks(FramePhase::Quit);
}

}  // namespace vz
