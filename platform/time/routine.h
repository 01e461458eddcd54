#pragma once
// Timed routines as C++20 coroutines, owned by a component:
//   Routine PopProgressPanel() { co_await seconds(5.2f); ... }
//   StartCoroutine(PopProgressPanel());
// Waits: seconds (scaled time), realtime (unscaled), next_frame, until(pred),
// wait_while(pred), and another Routine (runs it and waits for its end).
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace vz {

struct RoutineWait {
  enum class Kind { None, Scaled, Realtime, Frame, Until, While, Child };
  Kind kind = Kind::None;
  double at = 0;  // time or frame to reach
  std::function<bool()> predicate;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::coroutine_handle<promise_type> child;  // a routine this one awaits

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  Handle Release() { return std::exchange(handle_, {}); }
  bool valid() const { return static_cast<bool>(handle_); }

  // Awaiting a routine runs it as a child of the awaiting one.
  bool await_ready() const noexcept { return !handle_; }
  void await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Advances a routine whose wait is over; true while it is still running. Children are
// advanced first. Used by the scheduler and by tests.
bool AdvanceRoutine(Routine::Handle h);
bool RoutineWaitIsOver(const RoutineWait& wait);
void DestroyRoutine(Routine::Handle h);

struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};

// A wait of scaled seconds; a named value can be kept and awaited again.
struct Seconds {
  float value;
  WaitAwaiter operator co_await() const;
};
struct Realtime {
  float value;
  WaitAwaiter operator co_await() const;
};

inline Seconds seconds(float s) { return Seconds{s}; }
inline Realtime realtime(float s) { return Realtime{s}; }
WaitAwaiter next_frame();
WaitAwaiter until(std::function<bool()> predicate);
WaitAwaiter wait_while(std::function<bool()> predicate);

}  // namespace vz
