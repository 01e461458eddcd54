// Scripted input, frame by frame, as the game's components read it.
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "tests/platform/input/input_fixture.h"

namespace vz::input_test {
namespace {

TEST_F(InputTest, ATapAndDragReadsFrameByFrame) {
  const Vector2 p{100, 200}, q{130, 160};
  input::Script script;
  // Calls between two Waits land in the same frame, and Wait(n) moves n frames on. Press is frame
  // 0, MoveTo falls in frame 3 after Wait(3), Release in frame 4, and the last Wait adds an empty
  // frame 5: six frames, matching the six rows of the table.
  script.Press(p).Wait(3).MoveTo(q).Wait().Release().Wait();
  input::Play(script);
  const PointerFrame expected[] = {
      {true, true, false, p, p},                                         // down: the pointer came from the origin
      {false, true, false, p, {0, 0}},                                   // held, still
      {false, true, false, p, {0, 0}},  {false, true, false, q, q - p},  // held, moved
      {false, false, true, q, {0, 0}},                                   // up
      {false, false, false, q, {0, 0}},                                  // nothing lingers
  };
  for (std::size_t frame = 0; frame < std::size(expected); ++frame) {
    SCOPED_TRACE(testing::Message() << "frame " << frame);
    Frame();
    ExpectPointer(ReadPointer(), expected[frame]);
  }
  // The snapshots compare only x and y, so z is checked here on its own.
  EXPECT_EQ(Input::mousePosition().z, 0.0f);
}

TEST_F(InputTest, APressAndReleaseWithinOneFrameShowBothForThatFrameOnly) {
  input::Script script;
  script.Press({5, 5}).Release().Wait().Release().Press({6, 6});
  input::Play(script);
  Frame();
  // Both edges show, yet held is false, because held tells the state after the frame's last event.
  ExpectPointer(ReadPointer(), {true, false, true, {5, 5}, {5, 5}});
  Frame();  // a release with nothing held is nothing; the press that follows is a press
  // The pointer went from (5, 5) to (6, 6), hence a delta of (1, 1).
  ExpectPointer(ReadPointer(), {true, true, false, {6, 6}, {1, 1}});
  Frame();
  ExpectPointer(ReadPointer(), {false, true, false, {6, 6}, {0, 0}});
}

TEST_F(InputTest, ButtonsAreIndependentAndABadButtonIsReportedOnce) {
  input::Script script;
  script.Press({1, 1}, 1);
  input::Play(script);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButton(2));
  SetLogCapture(true);
  EXPECT_FALSE(Input::GetMouseButton(7));
  // A different query with the same bad button: the report is shared between the two calls, not
  // made once for each.
  EXPECT_FALSE(Input::GetMouseButtonDown(7));
  const std::string log = TakeCapturedLog();
  EXPECT_NE(log.find("error: Input: no mouse button 7"), std::string::npos);
  // Searching from index 1 skips the "error" that opens the first message, so a hit would be a
  // second report. This relies on that message standing at the very start of the captured log.
  EXPECT_EQ(log.find("error", 1), std::string::npos) << "once, not on every call";
  SetLogCapture(false);
}

TEST_F(InputTest, KeysGoDownStayHeldAndComeUp) {
  input::Script script;
  script.KeyDown(KeyCode::Space).KeyPress(KeyCode::R).Wait().KeyUp(KeyCode::Space).KeyDown(KeyCode::Alpha3);
  input::Play(script);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::R)) << "pressed and released in one frame";
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::R));
  EXPECT_FALSE(Input::GetKey(KeyCode::R));
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::R));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Alpha3));
  for (KeyCode other : {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha4, KeyCode::Alpha7}) {
    EXPECT_FALSE(Input::GetKey(other));
  }
  // None and Count are enum values that a caller can pass like a key; both must read as not held.
  EXPECT_FALSE(Input::GetKey(KeyCode::None));
  EXPECT_FALSE(Input::GetKey(KeyCode::Count));
}

TEST_F(InputTest, ScriptsPlayOneAfterAnother) {
  input::Script first, second;
  first.Press({10, 10}).Wait(2).Release();  // three frames
  second.Press({20, 20});
  input::Play(first);
  input::Play(second);
  // Three frames from the first script and one from the second: the second starts on a frame of
  // its own instead of sharing the one with the first script's release.
  EXPECT_EQ(input::pendingScriptFrames(), 4);
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vector3(20, 20, 0));
  EXPECT_EQ(input::pendingScriptFrames(), 0);
}

TEST_F(InputTest, ADragMovesInEvenStepsAndReleasesOnTheLastOne) {
  input::Script script;
  script.Drag({0, 100}, {40, 20}, 4);
  // One frame for the press at the start point, then one for each of the four steps.
  EXPECT_EQ(script.frameCount(), 5);
  input::Play(script);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  for (int step = 1; step <= 4; ++step) {
    SCOPED_TRACE(step);
    Frame();
    // A quarter of the way from (0, 100) to (40, 20): 40 / 4 = 10 and -80 / 4 = -20.
    EXPECT_EQ(Vector2(Input::mouseDelta()), Vector2(10, -20));
    // The release shares the frame of the last step, so the pointer is already at the end point
    // when the button comes up.
    EXPECT_EQ(Input::GetMouseButtonUp(0), step == 4);
  }
  EXPECT_EQ(Input::mousePosition(), Vector3(40, 20, 0));
}

// The input hook runs before the components' steps, so a component sees this frame's edges.
class PointerWatcher : public Component {
 public:
  void Update() override {
    // A bool adds 0 or 1, so an edge that lingered for a second frame would raise the count.
    downs += Input::GetMouseButtonDown(0);
    ups += Input::GetMouseButtonUp(0);
    heldFrames += Input::GetMouseButton(0);
  }
  int downs = 0, ups = 0, heldFrames = 0;
};

TEST_F(InputTest, ComponentsSeeEachEdgeOnExactlyOneFrame) {
  PointerWatcher& watcher = CreateGameObject("watcher").AddComponent<PointerWatcher>();
  input::Script script;
  script.Press({1, 1}).Wait(3).Release().Wait(3).Press({2, 2}).Release();
  input::Play(script);
  // The script fills seven frames: held on 1 to 3, up on 4, down and up together on 7. The five
  // frames beyond it would reveal an edge that repeats. Frame 7 adds nothing to heldFrames, which
  // stays at 3.
  for (int i = 0; i < 12; ++i) Frame();
  EXPECT_EQ(watcher.downs, 2);
  EXPECT_EQ(watcher.ups, 2);
  EXPECT_EQ(watcher.heldFrames, 3);
}

}  // namespace
}  // namespace vz::input_test
