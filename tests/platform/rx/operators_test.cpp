/*
 * Pushes integers by hand through one subject and records what each subscriber receives, to pin
 * down the operators and the lifetime of subscriptions. Send calls OnNext directly, so the tests
 * without components can assert straight after it with no frame loop. Callbacks write to locals by
 * reference, and the subject's observer count shows which subscriptions have let go.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/rx/observable.h"
#include "platform/rx/subject.h"

namespace vz::rx {
namespace {

struct Stream {
  std::shared_ptr<Subject<int>> subject = std::make_shared<Subject<int>>();
  // Built from subject, so it must stay declared after it: members are initialised in declaration
  // order.
  Observable<int> observable = StreamOf<int>(subject);
  void Send(std::initializer_list<int> values) {
    for (int v : values) subject->OnNext(v);
  }
};

TEST(RxOperators, FilterTakeAndFirstPassTheRightValuesAndComplete) {
  Stream s;
  std::vector<int> even, firstTwo, firstBig;
  int completions = 0;
  s.observable.Filter([](int& v) { return v % 2 == 0; }).Subscribe([&](int& v) { even.push_back(v); });
  s.observable.Take(2).Subscribe([&](int& v) { firstTwo.push_back(v); }, [&] { ++completions; });
  s.observable.First([](int& v) { return v > 3; })
      .Subscribe([&](int& v) { firstBig.push_back(v); }, [&] { ++completions; });
  // Take finishes on 2 and First on 4, which gives the two completions; Filter never finishes, so
  // one observer of three remains.
  s.Send({1, 2, 3, 4, 5, 6});
  EXPECT_EQ(even, (std::vector<int>{2, 4, 6}));
  EXPECT_EQ(firstTwo, (std::vector<int>{1, 2}));
  EXPECT_EQ(firstBig, (std::vector<int>{4}));
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(s.subject->observerCount(), 1u);  // the finished ones let go
}

TEST(RxOperators, DisposingStopsTheCallsEvenDuringAnEmission) {
  Stream s;
  std::vector<int> a, b;
  // Declared before the first callback, which captures it by reference, and filled in afterwards.
  Subscription second;
  Subscription first = s.observable.Subscribe([&](int& v) {
    a.push_back(v);
    if (v == 2) second.Dispose();
  });
  second = s.observable.Subscribe([&](int& v) { b.push_back(v); });
  // Both receive 1. On 2 the earlier subscriber runs first and disposes the other before its turn,
  // so b stops at 1.
  s.Send({1, 2, 3});
  first.Dispose();
  s.Send({4});
  EXPECT_EQ(a, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(b, (std::vector<int>{1}));
  EXPECT_TRUE(first.disposed());
}

TEST(RxOperators, ASubscriberAddedDuringAnEmissionWaitsForTheNextValue) {
  Stream s;
  std::vector<int> late;
  bool added = false;
  s.observable.Subscribe([&](int&) {
    if (added) return;
    added = true;
    s.observable.Subscribe([&](int& v) { late.push_back(v); });
  });
  s.Send({1, 2});
  EXPECT_EQ(late, (std::vector<int>{2}));
}

TEST(RxOperators, CompletionReachesSubscribersOnceAndLaterOnesAtOnce) {
  Stream s;
  int done = 0;
  s.observable.Filter([](int&) { return true; }).Subscribe([](int&) {}, [&] { ++done; });
  s.subject->OnCompleted();
  s.subject->OnCompleted();
  EXPECT_EQ(done, 1);
  // Subscribing to a finished stream runs the completion callback inside Subscribe, so done goes
  // from 1 to 2 at once.
  Subscription late = s.observable.Subscribe([](int&) {}, [&] { ++done; });
  EXPECT_EQ(done, 2);
  EXPECT_TRUE(late.disposed());
}

class Owner : public Component {};

TEST(RxOperators, ASubscriptionAddedToAComponentEndsWithIt) {
  World::Reset();
  Stream s;
  std::vector<int> got;
  GameObject& go = CreateGameObject("Owner");
  Owner& owner = go.AddComponent<Owner>();
  Subscription sub = s.observable.Subscribe([&](int& v) { got.push_back(v); });
  sub.AddTo(owner);
  s.Send({1});
  Destroy(&go);
  World::FlushDestroyed();
  s.Send({2});
  EXPECT_EQ(got, (std::vector<int>{1}));
  EXPECT_TRUE(sub.disposed());
  EXPECT_EQ(s.subject->observerCount(), 0u);
  World::Reset();
}

TEST(RxOperators, AStreamWhoseSubjectIsGoneCompletesAtOnce) {
  // The lambda's Stream dies on return, and the observable does not keep the subject alive.
  // Subscribing then gives an already disposed handle and runs no callback.
  Observable<int> orphan = [] {
    Stream s;
    return s.observable;
  }();
  int done = 0;
  Subscription sub = orphan.Subscribe([](int&) {}, [&] { ++done; });
  EXPECT_TRUE(sub.disposed());
  EXPECT_EQ(done, 0);  // nothing to complete: there never was a subscription
}

}  // namespace
}  // namespace vz::rx
