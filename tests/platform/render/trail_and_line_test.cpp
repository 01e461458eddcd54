// Trails record the object's path while emitting and forget points older than their
// time; lines hold their points in world or local space.
#include "effects_fixture.h"
#include "platform/core/log.h"
#include "platform/render/line_renderer.h"
#include "platform/render/trail_renderer.h"

namespace vz {
namespace {

// Moves objects a frame at a time and checks which points their trails keep, then checks how lines
// place theirs. MoveFrames shifts the object before each tick, so a tick sees the new position.
// MakeTrail fixes the lifetime at 0.5 s and the spacing at 0.1, which makes a step of 1 add a
// point and a step of 0.01 fall short. The line tests run no frames, because WorldPoints answers
// from the current settings.
class TrailTest : public EffectsTest {
 protected:
  TrailRenderer& MakeTrail() {
    TrailRenderer& t = CreateGameObject("Hammer").AddComponent<TrailRenderer>();
    t.time = 0.5f;
    t.minVertexDistance = 0.1f;
    return t;
  }
  void MoveFrames(TrailRenderer& t, int n, const Vector3& step) {
    for (int i = 0; i < n; ++i) {
      t.transform().set_position(t.transform().position() + step);
      Frames(1);
    }
  }
};

TEST_F(TrailTest, RecordsThePathWhileEmittingAndEndsAtTheObject) {
  TrailRenderer& t = MakeTrail();
  MoveFrames(t, 10, {1, 0, 0});
  // Ten moves give ten points, x = 1 to 10; the start at 0 is not among them, as no tick ran
  // there.
  EXPECT_EQ(t.positionCount(), 10);
  EXPECT_EQ(t.GetPosition(t.positionCount() - 1), t.transform().position());
  t.emitting = false;
  MoveFrames(t, 5, {1, 0, 0});
  EXPECT_EQ(t.positionCount(), 10) << "no new points";
  EXPECT_NE(t.GetPosition(t.positionCount() - 1), t.transform().position());
}

TEST_F(TrailTest, PointsOlderThanItsTimeFallAway) {
  TrailRenderer& t = MakeTrail();
  MoveFrames(t, 10, {1, 0, 0});
  t.emitting = false;
  Frames(30);  // the first points are now older than 0.5 s, the last ones are not
  EXPECT_LT(t.positionCount(), 10);
  EXPECT_GT(t.positionCount(), 0);
  // The newest point is now about 1 s old, twice what the trail keeps.
  Frames(30);
  EXPECT_EQ(t.positionCount(), 0);
}

TEST_F(TrailTest, SmallMovesMoveTheHeadInsteadOfAddingPoints) {
  TrailRenderer& t = MakeTrail();
  MoveFrames(t, 3, {1, 0, 0});
  MoveFrames(t, 1, {0.01f, 0, 0});  // the head left behind becomes a point of its own
  const int before = t.positionCount();
  // These steps bring the head to 0.04 from the point at x = 3, still under the 0.1 spacing.
  MoveFrames(t, 3, {0.01f, 0, 0});
  EXPECT_EQ(t.positionCount(), before);
  EXPECT_EQ(t.GetPosition(before - 1), t.transform().position());
}

TEST_F(TrailTest, ClearDropsThePathAndEmissionStartsAgainFromHere) {
  TrailRenderer& t = MakeTrail();
  MoveFrames(t, 5, {1, 0, 0});
  t.Clear();
  EXPECT_EQ(t.positionCount(), 0);
  MoveFrames(t, 2, {1, 0, 0});
  EXPECT_EQ(t.positionCount(), 2);
  // The object stood at x = 5 when the trail was cleared, so the first new point is one step on.
  EXPECT_EQ(t.GetPosition(0).x, 6.0f);
}

TEST_F(EffectsTest, LinePointsAreWorldPointsOrFollowTheObject) {
  LineRenderer& line = CreateGameObject("Aim").AddComponent<LineRenderer>();
  line.transform().set_position({10, 0, 0});
  line.set_positionCount(2);
  line.SetPosition(1, {0, 5, 0});
  EXPECT_EQ(line.WorldPoints()[1], Vector3(0, 5, 0));
  line.useWorldSpace = false;
  // The stored point (0, 5, 0) is now read as local and shifted by the object's x of 10.
  EXPECT_EQ(line.WorldPoints()[1], Vector3(10, 5, 0));
  line.loop = true;
  line.set_positionCount(3);
  EXPECT_EQ(line.WorldPoints().size(), 4u) << "the loop closes back to the first point";
}

TEST_F(EffectsTest, LineSetPositionOutOfRangeIsLoggedAndIgnored) {
  LineRenderer& line = CreateGameObject("Aim").AddComponent<LineRenderer>();
  line.set_positionCount(2);
  SetLogCapture(true);
  // With two points the valid indices are 0 and 1, so 2 is the first one out of range.
  line.SetPosition(2, {1, 1, 1});
  const std::string log = TakeCapturedLog();
  SetLogCapture(false);
  EXPECT_NE(log.find("\"Aim\""), std::string::npos) << log;
  EXPECT_EQ(line.positionCount(), 2);
}

}  // namespace
}  // namespace vz
