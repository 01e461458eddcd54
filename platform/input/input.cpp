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

// Held persists across frames, while down and up are edges that BeginFrame clears. A press and
// release applied in the same frame leave held false with both edges true.
struct Flags {
  bool held = false, down = false, up = false;
};

struct InputState {
  std::array<Flags, Input::kMouseButtons> buttons;
  bool covered = false;
  // The button's present press is not the game's: it began under a cover, or a cover
  // took it away.
  std::array<bool, Input::kMouseButtons> coverOwned{};
  // Presses a cover took from the game: reported once the cover lifts, for one frame.
  std::array<bool, Input::kMouseButtons> cancelOwed{}, cancelNextFrame{}, cancelled{};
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

// A second press of something already held raises no new down edge, so repeated or overlapping
// sources can't fake another click.
void Press(Flags& f) {
  if (f.held) return;
  f.held = true;
  f.down = true;
}

// Releasing something that isn't held raises no up edge, which is what lets ReleaseAll run over
// every entry.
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
    case RawInput::Kind::ButtonDown:
      if (!button) break;
      if (!s.buttons[raw.code].held) s.coverOwned[raw.code] = s.covered;
      Press(s.buttons[raw.code]);
      break;
    case RawInput::Kind::ButtonUp:
      if (button) Release(s.buttons[raw.code]);
      break;
    case RawInput::Kind::KeyDown:
      if (key) Press(s.keys[raw.code]);
      break;
    case RawInput::Kind::KeyUp:
      if (key) Release(s.keys[raw.code]);
      break;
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

// Unlike a bad button, an out-of-range key isn't logged; the queries simply answer false.
const Flags* KeyFlags(KeyCode key) {
  const int code = static_cast<int>(key);
  return code > 0 && code < kKeyCodeCount ? &S().keys[code] : nullptr;
}

// The button as the game sees it: nothing while a cover owns its press.
const Flags* GameButtonFlags(int button) {
  const Flags* f = ButtonFlags(button);
  if (!f || S().covered || S().coverOwned[static_cast<std::size_t>(button)]) return nullptr;
  return f;
}

}  // namespace

bool Input::GetMouseButtonDown(int button) {
  const Flags* f = GameButtonFlags(button);
  return f && f->down;
}
bool Input::GetMouseButton(int button) {
  const Flags* f = GameButtonFlags(button);
  return f && f->held;
}
bool Input::GetMouseButtonUp(int button) {
  const Flags* f = GameButtonFlags(button);
  return f && f->up;
}
bool Input::GetMouseButtonCancelled(int button) {
  return ButtonFlags(button) && S().cancelled[static_cast<std::size_t>(button)];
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

void Initialize() {
  FrameLoop::AddHook(FramePhase::Input, "input", [] { BeginFrame(); });
}

void BeginFrame() {
  InputState& s = S();
  ClearEdges(s.buttons);
  ClearEdges(s.keys);
  s.cancelled = s.cancelNextFrame;
  s.cancelNextFrame = {};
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

void SetCovered(bool covered) {
  InputState& s = S();
  if (covered == s.covered) return;
  s.covered = covered;
  // A release earlier in this frame (the tap whose click brought the cover up) is taken
  // too: the game would have read it after the cover came.
  for (std::size_t b = 0; b < s.buttons.size(); ++b) {
    if (covered && (s.buttons[b].held || s.buttons[b].up) && !s.coverOwned[b]) {
      s.coverOwned[b] = true;
      s.cancelOwed[b] = true;
    } else if (!covered && s.cancelOwed[b]) {
      s.cancelOwed[b] = false;
      s.cancelNextFrame[b] = true;
    }
  }
}

bool covered() { return S().covered; }

DevicePointer PrimaryDevicePointer() {
  const Flags& f = S().buttons[0];
  return {S().position, f.down, f.held, f.up};
}

void Queue(const RawInput& raw) {
  auto& pending = S().pending;
  // Only neighbouring moves merge. In move, press, move, the press still separates the two, so
  // it's applied at the position it was made.
  if (raw.kind == RawInput::Kind::Move && !pending.empty() && pending.back().kind == RawInput::Kind::Move) {
    pending.back() = raw;
    return;
  }
  // When full, the oldest event is dropped to make room for the newest.
  if (pending.size() >= kMaxPending) pending.erase(pending.begin());
  pending.push_back(raw);
}

void QueueFrames(const std::vector<RawFrame>& frames) {
  S().frames.insert(S().frames.end(), frames.begin(), frames.end());
}
std::size_t queuedFrames() { return S().frames.size(); }
void ClearQueuedFrames() { S().frames.clear(); }

}  // namespace input
}  // namespace vz
