/*
 * Checks which handlers an Event calls, how often and in what order, when its list holds
 * duplicates, changes during a raise or names a destroyed target. Handlers on Listener components
 * append their id and name to the shared g_calls log, and the tests compare that log after a
 * Raise. The log is global and outlives a test, so the fixture empties it during set-up.
 */
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "tests/support/engine_fixture.h"

using namespace vz;

namespace {

std::vector<std::string> g_calls;

struct Listener : Component {
  std::string id;
  // Lets RemoveSelf and AddB change the list from inside a raise. It stays null until Make points
  // it at the fixture's event.
  Event<>* event = nullptr;
  void OnA() { g_calls.push_back(id + ".A"); }
  void OnB() { g_calls.push_back(id + ".B"); }
  void RemoveSelf() {
    g_calls.push_back(id + ".RemoveSelf");
    event->Remove(this, &Listener::RemoveSelf);
  }
  void AddB() {
    g_calls.push_back(id + ".AddB");
    event->Add(this, &Listener::OnB);
  }
};

class Events : public test_support::EngineTest {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    g_calls.clear();
  }
  Listener& Make(const std::string& id) {
    Listener& l = CreateGameObject(id).AddComponent<Listener>();
    l.id = id;
    l.event = &event;
    return l;
  }
  Event<> event;
};

TEST_F(Events, SameHandlerTwiceRunsTwiceAndNeedsTwoRemovals) {
  Listener& a = Make("a");
  event.Add(&a, &Listener::OnA);
  event.Add(&a, &Listener::OnA);
  event.Raise();
  EXPECT_EQ(g_calls.size(), 2u);
  // Two entries gave two calls. One removal leaves one entry, so the total goes 2 + 1 = 3 and
  // stays at 3 once the second is gone.
  event.Remove(&a, &Listener::OnA);
  event.Raise();
  EXPECT_EQ(g_calls.size(), 3u);
  event.Remove(&a, &Listener::OnA);
  event.Raise();
  EXPECT_EQ(g_calls.size(), 3u);
}

TEST_F(Events, RemoveTakesTheLastEqualHandlerOnly) {
  Listener& a = Make("a");
  Listener& b = Make("b");
  event.Add(&a, &Listener::OnA);
  event.Add(&b, &Listener::OnA);
  event.Add(&a, &Listener::OnB);
  event.Add(&a, &Listener::OnA);
  // The list is a.A, b.A, a.B, a.A. Taking the first match instead of the last would leave b.A,
  // a.B, a.A.
  event.Remove(&a, &Listener::OnA);
  event.Remove(&b, &Listener::OnB);  // not subscribed: nothing changes
  event.Raise();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.A", "b.A", "a.B"}));
}

TEST_F(Events, ARaiseCallsTheListAsItStoodWhenItBegan) {
  Listener& a = Make("a");
  Listener& b = Make("b");
  event.Add(&a, &Listener::RemoveSelf);
  event.Add(&b, &Listener::AddB);
  event.Add(&b, &Listener::OnA);
  // Both edits happen while the list is being walked: b.A must not be skipped when a's entry goes,
  // and the added b.B waits for the next raise.
  event.Raise();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.RemoveSelf", "b.AddB", "b.A"}));
  g_calls.clear();
  event.Raise();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"b.AddB", "b.A", "b.B"}));
}

TEST_F(Events, HandlerOfADestroyedTargetIsSkippedAndDropped) {
  Listener& a = Make("a");
  Listener& b = Make("b");
  event.Add(&a, &Listener::OnA);
  event.Add(&b, &Listener::OnA);
  Destroy(&a.gameObject());
  // Destroy is deferred to the end of a frame, so a frame has to pass before the target is gone.
  Frames(1);
  event.Raise();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"b.A"}));
  EXPECT_EQ(event.Count(), 1u);
}

TEST_F(Events, EmptyEventAndClear) {
  event.Raise();
  Listener& a = Make("a");
  event.Add(&a, &Listener::OnA);
  event.Clear();
  event.Raise();
  EXPECT_TRUE(g_calls.empty());
}

TEST(EventArguments, HandlersReceiveTheArgument) {
  // A plain struct with no engine base, so an Event must also accept targets that are not
  // components.
  struct Counter {
    int last = 0;
    void On(int v) { last = v; }
  } counter;
  Event<int> e;
  e.Add(&counter, &Counter::On);
  e.Raise(7);
  EXPECT_EQ(counter.last, 7);
}

}  // namespace
