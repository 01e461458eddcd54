#include "platform/input/input.h"

#include <array>
#include <deque>
#include <set>
#include <string>

#include "platform/core/frame_loop.h"
#include "platform/core/log.h"
#include "platform/core/reset.h"
#include "platform/input/raw_input.h"

namespace vz {
namespace {

using input::RawFrame;
using input::RawInput;

// A burst of motion between two frames is coalesced; this only bounds a loop that
// delivers events but never runs frames.
constexpr std::size_t kMaxPending = 4096;

struct Flags {
  bool held = false, down = false, up = false;
};

struct InputState {
  std::array<Flags, Input::kMouseButtons> buttons;
  std::array<Flags, kKeyCodeCount> keys;
  Vector2 position{0, 0}, previous{0, 0};
  std::vector<RawInput> pending;
  std::deque<RawFrame> frames;
};

InputState& S() {
  static InputState state;
  return state;
}

[[maybe_unused]] const bool kReset = EngineReset::Add(ResetStage::Modules, "input", [] { input::Reset(); });

void Press(Flags& f) {
  if (f.held) return;
  f.held = true;
  f.down = true;
}

void Release(Flags& f) {
  if (!f.held) return;
  f.held = false;
  f.up = true;
}

template <std::size_t N>
void ReleaseAll(std::array<Flags, N>& all) {
  for (Flags& f : all) Release(f);
}

void Apply(const RawInput& raw) {
  InputState& s = S();
  const bool button = raw.code >= 0 && raw.code < Input::kMouseButtons;
  const bool key = raw.code > 0 && raw.code < kKeyCodeCount;
  switch (raw.kind) {
    case RawInput::Kind::Move: s.position = raw.position; break;
    case RawInput::Kind::ButtonDown: if (button) Press(s.buttons[raw.code]); break;
    case RawInput::Kind::ButtonUp: if (button) Release(s.buttons[raw.code]); break;
    case RawInput::Kind::KeyDown: if (key) Press(s.keys[raw.code]); break;
    case RawInput::Kind::KeyUp: if (key) Release(s.keys[raw.code]); break;
    case RawInput::Kind::ReleaseAll:
      ReleaseAll(s.buttons);
      ReleaseAll(s.keys);
      break;
  }
}

template <std::size_t N>
void ClearEdges(std::array<Flags, N>& all) {
  for (Flags& f : all) f.down = f.up = false;
}

// A bad index is the caller's bug: say so once per value rather than every frame.
const Flags* ButtonFlags(int button) {
  if (button >= 0 && button < Input::kMouseButtons) return &S().buttons[button];
  static std::set<int> reported;
  if (reported.insert(button).second) {
    LogError("Input: no mouse button " + std::to_string(button) + " (0 primary, 1 right, 2 middle)");
  }
  return nullptr;
}

const Flags* KeyFlags(KeyCode key) {
  const int code = static_cast<int>(key);
  return code > 0 && code < kKeyCodeCount ? &S().keys[code] : nullptr;
}

}  // namespace

bool Input::GetMouseButtonDown(int button) {
  const Flags* f = ButtonFlags(button);
  return f && f->down;
}
bool Input::GetMouseButton(int button) {
  const Flags* f = ButtonFlags(button);
  return f && f->held;
}
bool Input::GetMouseButtonUp(int button) {
  const Flags* f = ButtonFlags(button);
  return f && f->up;
}
Vector3 Input::mousePosition() { return Vector3(S().position, 0.0f); }
Vector3 Input::mouseDelta() { return Vector3(S().position - S().previous, 0.0f); }

bool Input::GetKeyDown(KeyCode key) {
  const Flags* f = KeyFlags(key);
  return f && f->down;
}
bool Input::GetKey(KeyCode key) {
  const Flags* f = KeyFlags(key);
  return f && f->held;
}
bool Input::GetKeyUp(KeyCode key) {
  const Flags* f = KeyFlags(key);
  return f && f->up;
}

namespace input {

void Initialize() { FrameLoop::AddHook(FramePhase::Input, "input", [] { BeginFrame(); }); }

void BeginFrame() {
  InputState& s = S();
  ClearEdges(s.buttons);
  ClearEdges(s.keys);
  s.previous = s.position;
  std::vector<RawInput> pending;
  pending.swap(s.pending);
  for (const RawInput& raw : pending) Apply(raw);
  if (!s.frames.empty()) {
    RawFrame frame = std::move(s.frames.front());
    s.frames.pop_front();
    for (const RawInput& raw : frame) Apply(raw);
  }
}

void Reset() { S() = InputState{}; }

void Queue(const RawInput& raw) {
  auto& pending = S().pending;
  if (raw.kind == RawInput::Kind::Move && !pending.empty() && pending.back().kind == RawInput::Kind::Move) {
    pending.back() = raw;
    return;
  }
  if (pending.size() >= kMaxPending) pending.erase(pending.begin());
  pending.push_back(raw);
}

void QueueFrames(const std::vector<RawFrame>& frames) { S().frames.insert(S().frames.end(), frames.begin(), frames.end()); }
std::size_t queuedFrames() { return S().frames.size(); }
void ClearQueuedFrames() { S().frames.clear(); }

}  // namespace input
}  // namespace vz
