#include "platform/time/time.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/reset.h"

namespace vz {
namespace {

struct Clock {
  float delta = 0, unscaledDelta = 0;
  double time = 0, unscaledTime = 0, realtime = 0, fixedTime = 0;
  double accumulator = 0;
  float scale = 1;
  int frames = 0;
  bool inFixed = false;
};

Clock& C() {
  static Clock clock;
  return clock;
}

[[maybe_unused]] const bool kReset = EngineReset::Add(ResetStage::Clocks, "time", [] { Time::Reset(); });

}  // namespace

float Time::deltaTime() { return C().inFixed ? fixedDeltaTime() : C().delta; }
float Time::unscaledDeltaTime() { return C().unscaledDelta; }
float Time::time() { return static_cast<float>(C().inFixed ? C().fixedTime : C().time); }
float Time::unscaledTime() { return static_cast<float>(C().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(C().realtime); }
float Time::fixedTime() { return static_cast<float>(C().fixedTime); }
float Time::timeScale() { return C().scale; }
void Time::set_timeScale(float scale) {
  if (!std::isfinite(scale)) {
    LogError("time scale " + LogNumber(scale) + " is not a finite number; it stays " + LogNumber(C().scale));
    return;
  }
  if (scale > maximumTimeScale()) {
    LogError("time scale " + LogNumber(scale) + " is beyond the fastest the game runs; using " +
             LogNumber(maximumTimeScale()));
    scale = maximumTimeScale();
  }
  C().scale = std::max(0.0f, scale);
}
int Time::frameCount() { return C().frames; }
bool Time::inFixedStep() { return C().inFixed; }

void Time::BeginFrame(float realDelta) {
  Clock& c = C();
  realDelta = std::max(0.0f, realDelta);
  // A stall must not explode the physics: the scaled clock never jumps more than this.
  float clamped = std::min(realDelta, maximumDeltaTime());
  c.unscaledDelta = realDelta;
  c.delta = clamped * c.scale;
  c.time += c.delta;
  c.unscaledTime += realDelta;
  c.realtime += realDelta;
  // Steps beyond the bound are dropped, not owed: the physics then runs slower than the
  // scaled clock instead of stalling the frame.
  c.accumulator = std::min(c.accumulator + c.delta, double{kMaxFixedStepsPerFrame} * fixedDeltaTime());
  ++c.frames;
}

bool Time::NextFixedStep() {
  Clock& c = C();
  // A hair of tolerance so 0.02 accumulated from float frame times is not lost.
  if (c.accumulator + 1e-7 < fixedDeltaTime()) {
    c.inFixed = false;
    return false;
  }
  // The remainder stays banked: 0.05 gives two steps and leaves about 0.01 for the next frame.
  c.accumulator -= fixedDeltaTime();
  c.fixedTime += fixedDeltaTime();
  c.inFixed = true;
  return true;
}

void Time::EndFixedSteps() { C().inFixed = false; }

void Time::Reset() { C() = Clock{}; }

}  // namespace vz
