#pragma once
// The clocks of the frame loop. Scaled time follows timeScale; unscaled and real time
// follow the frame time the loop is given (measured, or fixed in headless runs).
namespace vz {

class Time {
 public:
  static float deltaTime();  // the fixed step inside a physics step
  static float unscaledDeltaTime();
  static float time();  // scaled seconds since start
  static float unscaledTime();
  static float realtimeSinceStartup();
  static float fixedDeltaTime() { return 0.02f; }
  static float fixedTime();
  static float maximumDeltaTime() { return 0.1f; }
  // A frame runs at most this many fixed steps, whatever the time scale.
  static constexpr int kMaxFixedStepsPerFrame = 8;
  static float maximumTimeScale() { return 100.0f; }
  static float timeScale();
  // Negative is taken as 0 and above maximumTimeScale as that; a value that is not a
  // number is refused (logged), the scale stays.
  static void set_timeScale(float scale);
  static int frameCount();
  static bool inFixedStep();

  // Driven by the frame loop.
  static void BeginFrame(float realDelta);
  // How many fixed steps this frame owes; each BeginFixedStep/EndFixedStep pair is one.
  static bool NextFixedStep();
  static void EndFixedSteps();
  static void Reset();
};

}  // namespace vz
