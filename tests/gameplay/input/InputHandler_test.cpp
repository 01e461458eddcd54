#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/core/Globals.h"
#include "gameplay/core/ZervEvents.h"
#include "gameplay/input/InputHandler.h"
#include "platform/core/frame_loop.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"
#include "platform/time/time.h"
#include "tests/support/game_state.h"

using namespace vz;

namespace {

struct Recorder {
  std::vector<std::string> seen;
  void Pressed(Vector3 p) { seen.push_back("pressed " + Text(p)); }
  void Pressing(Vector3 d) { seen.push_back("pressing " + Text(d)); }
  void Moved(Vector3 d) { seen.push_back("moved " + Text(d)); }
  void Removed(Vector3 p) { seen.push_back("removed " + Text(p)); }
  void Cancelled(Vector3 p) { seen.push_back("cancelled " + Text(p)); }
  static std::string Text(Vector3 v) {
    return std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y));
  }
};

class PointerInput : public test_support::GameFixture<> {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    input::Initialize();
    {
      BuildScope scope;
      CreateGameObject("hub").AddComponent<ZervEvents>();
      handler = &CreateGameObject("input").AddComponent<InputHandler>();
    }
    InputHandler::PointerPressed.Add(&rec, &Recorder::Pressed);
    InputHandler::PointerPressing.Add(&rec, &Recorder::Pressing);
    InputHandler::PointerMoved.Add(&rec, &Recorder::Moved);
    InputHandler::PointerRemoved.Add(&rec, &Recorder::Removed);
    InputHandler::PointerCancelled.Add(&rec, &Recorder::Cancelled);
    Frames(1);
  }
  void Run(const input::Script& s) {
    input::Play(s);
    Frames(input::pendingScriptFrames() + 1);
  }
  InputHandler* handler = nullptr;
  Recorder rec;
};

TEST_F(PointerInput, NothingIsReportedBeforeGameStart) {
  Run(input::Script().Press({100, 100}).Wait().Release());
  EXPECT_TRUE(rec.seen.empty());
}

TEST_F(PointerInput, AGestureRaisesPressHoldMoveAndRelease) {
  ZervEvents::GameStart.Raise();
  Run(input::Script().Press({100, 200}).Wait().MoveTo({110, 230}).Wait().Wait().Release());
  std::vector<std::string> expected = {"pressed 100,200", "pressing 0,0",  // the press frame holds too
                                       "pressing 10,30",  "moved 10,30",   // the drag
                                       "pressing 0,0",                     // held still: no move
                                       "removed 110,230"};
  EXPECT_EQ(rec.seen, expected);
}

// A press the guard silenced stays silent to its end, also when its release comes after
// the guard lifted (the tap that closes the settings panel); an accepted press released
// over a guarded button ends without a release.
TEST_F(PointerInput, TheGuardSilencesAPressToItsEndAndTurnsAReleaseOverItIntoACancel) {
  ZervEvents::GameStart.Raise();
  Run(input::Script().Press({1, 1}).Wait().Release());  // the first accepted press
  rec.seen.clear();
  Globals::vibrationButtonClicked = true;
  input::Play(input::Script().Press({5, 5}).Wait());
  Frames(2);
  EXPECT_TRUE(rec.seen.empty());
  Globals::vibrationButtonClicked = false;
  Run(input::Script().MoveTo({6, 6}).Wait().Release());
  EXPECT_TRUE(rec.seen.empty());

  Run(input::Script().Press({7, 7}).Wait());
  rec.seen.clear();
  Globals::vibrationButtonClicked = true;
  Run(input::Script().Release());
  EXPECT_EQ(rec.seen, (std::vector<std::string>{"cancelled 7,7"}));
  Globals::vibrationButtonClicked = false;
}

// The cover of a full-screen advertisement takes an accepted press: it is cancelled once
// the cover lifts, and nothing of it is reported before.
TEST_F(PointerInput, APressTakenByACoverIsCancelledWhenTheCoverLifts) {
  ZervEvents::GameStart.Raise();
  Run(input::Script().Press({8, 8}).Wait());
  rec.seen.clear();
  input::SetCovered(true);
  Run(input::Script().MoveTo({20, 20}).Wait().Release());
  EXPECT_TRUE(rec.seen.empty());
  input::SetCovered(false);
  Frames(2);
  EXPECT_EQ(rec.seen, (std::vector<std::string>{"cancelled 20,20"}));
}

TEST_F(PointerInput, HoldsAndReleasesWaitForTheFirstAcceptedPress) {
  // The start tap's release is not reported: polling began after its press.
  input::Play(input::Script().Press({3, 3}));
  // The press is used up in this frame, before GameStart, so the handler has accepted none when
  // the release arrives. In the test above an earlier accepted press made the difference.
  Frames(1);
  ZervEvents::GameStart.Raise();
  Run(input::Script().Wait().Release());
  EXPECT_TRUE(rec.seen.empty());
}

TEST_F(PointerInput, TimeOutAndDisablingStopThePolling) {
  ZervEvents::GameStart.Raise();
  ZervEvents::GameTimeOut.Raise();
  Run(input::Script().Press({1, 1}).Wait().Release());
  EXPECT_TRUE(rec.seen.empty());
  // Raised again because after the time-out alone a second silence would prove nothing about
  // disabling.
  ZervEvents::GameStart.Raise();
  handler->set_enabled(false);
  Run(input::Script().Press({1, 1}).Wait().Release());
  EXPECT_TRUE(rec.seen.empty());
}

}  // namespace
