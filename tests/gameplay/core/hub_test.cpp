/*
 * Checks the static events of ZervEvents, the lifetime of a Singleton and the starting values of
 * Globals. The scene registered by Hub holds small components that subscribe in their start step,
 * so a test loads it and runs a frame before raising anything. Handlers append to g_calls, and
 * comparing the whole list shows who was called, in what order, and that nobody else was. The
 * events and g_calls outlive a test, so SetUp clears the list, and creating a hub in a scene
 * empties the events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/core/Globals.h"
#include "gameplay/core/Singleton.h"
#include "gameplay/core/ZervEvents.h"
#include "platform/core/frame_loop.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/time/time.h"
#include "tests/support/game_state.h"

using namespace vz;

namespace {

std::vector<std::string> g_calls;

// Subscribes in Start and never unsubscribes, so its handlers go away only if the reload drops
// them. The id tells which load it belongs to.
struct Subscriber : Component {
  std::string id;
  void Start() override {
    ZervEvents::GameSuccess.Add(this, &Subscriber::OnSuccess);
    ZervEvents::OnHammerThrowed.Add(this, &Subscriber::OnThrow);
  }
  void OnSuccess() { g_calls.push_back(id + ".success"); }
  void OnThrow(int count) { g_calls.push_back(id + ".throw" + std::to_string(count)); }
};

// Unsubscribes itself inside the raise, like the level flow does on a win.
struct Leaver : Component {
  void Start() override { ZervEvents::GameSuccess.Add(this, &Leaver::OnSuccess); }
  void OnSuccess() {
    g_calls.push_back("leaver.success");
    // Removing a handler while its event is being raised must not skip the handlers after it.
    ZervEvents::GameSuccess.Remove(this, &Leaver::OnSuccess);
  }
};

struct Manager : Singleton<Manager> {
  int load = 0;
};

// Reads the manager at its start step, as the scene's managers are used.
struct ManagerUser : Component {
  int seenLoad = -1;
  // The result separates three cases: -1 means that Start never ran, 0 that no manager was found,
  // and a positive number names the load whose manager was seen.
  void Start() override { seenLoad = Manager::Instance() ? Manager::Instance()->load : 0; }
};

// A plain object and no component, so no scene owns it and its handler is not tied to the life of
// any game object.
struct FrameCounter {
  int frames = 0;
  void OnUpdate() { ++frames; }
};

class Hub : public test_support::GameFixture<> {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    g_calls.clear();
    SceneManager::Register(1, "Game", [this] {
      // Counts the loads, so objects of the first scene carry 1 and those of the second carry 2.
      ++loads;
      CreateGameObject("hub").AddComponent<ZervEvents>();
      // Created before the subscriber so that its handler is registered first; the self-removal
      // then happens while another handler is still waiting in the same raise.
      CreateGameObject("leaver").AddComponent<Leaver>();
      // The id can be set after AddComponent because it is read only when an event is raised.
      CreateGameObject("sub").AddComponent<Subscriber>().id = "sub" + std::to_string(loads);
      // Placed before the manager: its start step still finds this scene's manager.
      user = &CreateGameObject("user").AddComponent<ManagerUser>();
      CreateGameObject("manager").AddComponent<Manager>().load = loads;
    });
  }
  int loads = 0;
  ManagerUser* user = nullptr;
};

TEST_F(Hub, ASelfRemovingHandlerDoesNotStopTheOthersOfTheSameRaise) {
  SceneManager::LoadSceneNow(1);
  Frames(1);
  ZervEvents::GameSuccess.Raise();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"leaver.success", "sub1.success"}));
  g_calls.clear();
  // The second raise shows that the removal took effect: only sub1 is left.
  ZervEvents::GameSuccess.Raise();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"sub1.success"}));
}

TEST_F(Hub, AReloadLeavesNoHandlerOfThePreviousScene) {
  SceneManager::LoadSceneNow(1);
  Frames(1);
  // A handler its owner never removes, and one of an object that outlives the scene.
  FrameCounter stray;
  ZervEvents::GameUpdate.Add(&stray, &FrameCounter::OnUpdate);
  // Unlike LoadSceneNow, this load takes place in the frames that follow. The two frames cover the
  // change of scene and the start step in which sub2 subscribes.
  SceneManager::LoadScene(1);
  Frames(2);
  // The events are static, so a hub outside any scene can raise them. Constructing it does not
  // empty them, or sub2 would be missing from the calls below.
  ZervEvents hub;
  hub.GameSuccessEvent();
  hub.HammerThrowedEvent(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"leaver.success", "sub2.success", "sub2.throw1"}));
  // Zero also shows that the old scene's hub raised no further GameUpdate between the request and
  // the reload.
  EXPECT_EQ(stray.frames, 0);
}

TEST_F(Hub, GameUpdateIsRaisedOncePerFrame) {
  SceneManager::LoadSceneNow(1);
  Frames(1);
  FrameCounter counter;
  ZervEvents::GameUpdate.Add(&counter, &FrameCounter::OnUpdate);
  Frames(5);
  EXPECT_EQ(counter.frames, 5);
  // The counter is a local, so its handler must go before the test returns and leaves a dangling
  // pointer behind.
  ZervEvents::GameUpdate.Remove(&counter, &FrameCounter::OnUpdate);
}

TEST_F(Hub, EachLoadsManagerIsTheInstanceFromItsCreationAndNothingOnceItsSceneIsGone) {
  EXPECT_EQ(Manager::Instance(), nullptr);
  for (int load = 1; load <= 2; ++load) {
    SceneManager::LoadSceneNow(1);
    // Checked before any frame has run: the instance is there from creation and does not wait for
    // a start step.
    ASSERT_NE(Manager::Instance(), nullptr);
    EXPECT_EQ(Manager::Instance()->load, load);
    Frames(1);
    // The scene function sets user again at each load, so this reads the component of the current
    // scene.
    EXPECT_EQ(user->seenLoad, load) << "a start step earlier in the scene's order";
  }
  World::Reset();
  EXPECT_EQ(Manager::Instance(), nullptr);
}

// The 29 events with a raise operation, as the hub declares them; GameUpdate is raised by
// the hub itself.
struct Raised {
  const char* name;
  ZervEvents::Event* event;
  // A pointer to a member function without parameters, called on a hub with the .* operator.
  // HammerThrowedEvent takes an int and does not fit this type.
  void (ZervEvents::*raise)();
};
// These are 28 of the 29 events; the last, OnHammerThrowed, passes a count and is handled
// separately wherever the table is used. A new event without parameters needs a row here to be
// covered by the tests below.
const Raised kRaised[] = {
    {"GameStart", &ZervEvents::GameStart, &ZervEvents::GameStartEvent},
    {"GameTimeOut", &ZervEvents::GameTimeOut, &ZervEvents::GameTimeOutEvent},
    {"GameSuccess", &ZervEvents::GameSuccess, &ZervEvents::GameSuccessEvent},
    {"GameFail", &ZervEvents::GameFail, &ZervEvents::GameFailEvent},
    {"PopProgressPanel", &ZervEvents::PopProgressPanel, &ZervEvents::PopProgressPanelEvent},
    {"OnHammerScaleChanged", &ZervEvents::OnHammerScaleChanged, &ZervEvents::HammerScaleChangedEvent},
    {"OnHammerPowerChanged", &ZervEvents::OnHammerPowerChanged, &ZervEvents::HammerPowerChangedEvent},
    {"CheckAffordMoney", &ZervEvents::CheckAffordMoney, &ZervEvents::CheckAffordMoneyEvent},
    {"EndlessStaminaAdPopped", &ZervEvents::EndlessStaminaAdPopped, &ZervEvents::EndlessStaminaAdPoppedEvent},
    {"EndlessStaminaPanelClosed", &ZervEvents::EndlessStaminaPanelClosed, &ZervEvents::EndlessStaminaPanelClosedEvent},
    {"EndlessStaminaAdWatched", &ZervEvents::EndlessStaminaAdWatched, &ZervEvents::EndlessStaminaAdWatchedEvent},
    {"EndlessStaminaTimeEnd", &ZervEvents::EndlessStaminaTimeEnd, &ZervEvents::EndlessStaminaTimeEndEvent},
    {"GoldenHammerAdPopped", &ZervEvents::GoldenHammerAdPopped, &ZervEvents::GoldenHammerAdPoppedEvent},
    {"GoldenHammerPanelClosed", &ZervEvents::GoldenHammerPanelClosed, &ZervEvents::GoldenHammerPanelClosedEvent},
    {"GoldenHammerAdWatched", &ZervEvents::GoldenHammerAdWatched, &ZervEvents::GoldenHammerAdWatchedEvent},
    {"GoldenHammerTimeEnd", &ZervEvents::GoldenHammerTimeEnd, &ZervEvents::GoldenHammerTimeEndEvent},
    {"EndlessStaminaAdCancelled", &ZervEvents::EndlessStaminaAdCancelled, &ZervEvents::EndlessStaminaAdCancelledEvent},
    {"GoldenHammerAdCancelled", &ZervEvents::GoldenHammerAdCancelled, &ZervEvents::GoldenHammerAdCancelledEvent},
    {"NoThanksButtonClicked", &ZervEvents::NoThanksButtonClicked, &ZervEvents::NoThanksButtonClickedEvent},
    {"OutOfStaminaPanelPopped", &ZervEvents::OutOfStaminaPanelPopped, &ZervEvents::OutOfStaminaPoppedEvent},
    {"OutOfStaminaPanelClosed", &ZervEvents::OutOfStaminaPanelClosed, &ZervEvents::OutOfStaminaPanelClosedEvent},
    {"OutOfStaminaPanelAdWatched", &ZervEvents::OutOfStaminaPanelAdWatched, &ZervEvents::OutofStaminaAdWatchEvent},
    {"HammerCollisionActivate", &ZervEvents::HammerCollisionActivate, &ZervEvents::HammerCollisionActivateEvent},
    {"VibrationButtonClick", &ZervEvents::VibrationButtonClick, &ZervEvents::VibrationButtonClickEvent},
    {"StaminaUp", &ZervEvents::StaminaUp, &ZervEvents::StaminaUpEvent},
    {"PowerUp", &ZervEvents::PowerUp, &ZervEvents::PowerUpEvent},
    {"LeaderboardOpened", &ZervEvents::LeaderboardOpened, &ZervEvents::LeaderboardOpenedEvent},
    {"OnRewardedAdCancelled", &ZervEvents::OnRewardedAdCancelled, &ZervEvents::OnRewadedAdCancelledEvent},
};

void Record() {}  // only its identity is used

// A recording handler on each of the thirty events.
void ListenToAll() {
  // Handlers are registered under an owner and an operation. The lambdas have neither, so they
  // share a null owner and this one key, which serves because each event gets a single handler.
  const OperationKey key = OperationKey::Of(&Record);
  // The name is copied into the lambda because r is gone once the loop has ended, long before the
  // handler runs.
  for (const Raised& r : kRaised) r.event->Add(nullptr, key, [name = r.name] { g_calls.push_back(name); });
  ZervEvents::GameUpdate.Add(nullptr, key, [] { g_calls.push_back("GameUpdate"); });
  ZervEvents::OnHammerThrowed.Add(nullptr, key,
                                  [](int count) { g_calls.push_back("OnHammerThrowed " + std::to_string(count)); });
}

TEST_F(Hub, TheHubsCreationEmptiesAllThirtyEvents) {
  ListenToAll();
  {
    BuildScope scope;
    CreateGameObject("hub").AddComponent<ZervEvents>();
  }
  // ListenToAll put a handler on each event, so an event that the hub's creation missed would not
  // be empty here.
  for (const Raised& r : kRaised) EXPECT_TRUE(r.event->Empty()) << r.name;
  EXPECT_TRUE(ZervEvents::GameUpdate.Empty());
  EXPECT_TRUE(ZervEvents::OnHammerThrowed.Empty());
}

TEST_F(Hub, EachRaiseOperationRaisesItsOwnEventOnly) {
  ListenToAll();
  ZervEvents hub;
  for (const Raised& r : kRaised) {
    g_calls.clear();
    (hub.*r.raise)();
    // Comparing the full list catches a raise that reaches the wrong event and also one that
    // reaches a second event besides its own.
    EXPECT_EQ(g_calls, std::vector<std::string>{r.name});
  }
  g_calls.clear();
  hub.HammerThrowedEvent(1);
  EXPECT_EQ(g_calls, std::vector<std::string>{"OnHammerThrowed 1"});
}

// All fourteen fields, by name, as one text.
std::string GlobalsText() {
  std::string text;
  // std::to_string writes the flags as 0 or 1 and the float with six decimals, which is why the
  // expected text has generalTimeScale=0.000000.
  auto add = [&](const char* name, auto value) { text += std::string(name) + "=" + std::to_string(value) + " "; };
  add("levelIndex", Globals::levelIndex);
  add("currentLevelBrickCount", Globals::currentLevelBrickCount);
  add("activatedBrickCount", Globals::activatedBrickCount);
  add("adWatched", Globals::adWatched);
  add("generalTimeScale", Globals::generalTimeScale);
  add("endlessStaminaAdClicked", Globals::endlessStaminaAdClicked);
  add("goldenHammerAdClicked", Globals::goldenHammerAdClicked);
  add("outOfStaminaAdClicked", Globals::outOfStaminaAdClicked);
  add("isVibrationEnable", Globals::isVibrationEnable);
  add("isSoundEnable", Globals::isSoundEnable);
  add("vibrationButtonClicked", Globals::vibrationButtonClicked);
  add("isLastBonusLevelLoaded", Globals::isLastBonusLevelLoaded);
  add("goldenHammerBuff", Globals::goldenHammerBuff);
  add("forRateUs", Globals::forRateUs);
  return text;
}

// Taken while the program is initialised, before any test has written the shared state.
const std::string kAtProgramStart = GlobalsText();

TEST(GlobalsDefaults, ARunStartsFromTheInitialValuesAndTheTestResetReturnsToThem) {
  const std::string initial =
      "levelIndex=0 currentLevelBrickCount=0 activatedBrickCount=0 adWatched=0 generalTimeScale=0.000000 "
      "endlessStaminaAdClicked=0 goldenHammerAdClicked=0 outOfStaminaAdClicked=0 isVibrationEnable=0 "
      "isSoundEnable=0 vibrationButtonClicked=0 isLastBonusLevelLoaded=0 goldenHammerBuff=3 forRateUs=0 ";
  // Compares the text saved during initialisation and not the present values, which earlier tests
  // may have changed.
  EXPECT_EQ(kAtProgramStart, initial);
  // All fourteen fields get a value other than their initial one: five integers become 7, the time
  // scale 0.5 and eight flags true. A field that the reset forgets therefore shows up in the final
  // comparison. A new field has to be added here, in GlobalsText and in the expected text.
  Globals::levelIndex = Globals::currentLevelBrickCount = Globals::activatedBrickCount = 7;
  Globals::goldenHammerBuff = Globals::forRateUs = 7;
  Globals::generalTimeScale = 0.5f;
  for (bool* flag : {&Globals::adWatched, &Globals::endlessStaminaAdClicked, &Globals::goldenHammerAdClicked,
                     &Globals::outOfStaminaAdClicked, &Globals::isVibrationEnable, &Globals::isSoundEnable,
                     &Globals::vibrationButtonClicked, &Globals::isLastBonusLevelLoaded}) {
    *flag = true;
  }
  Globals::ResetForTests();
  EXPECT_EQ(GlobalsText(), initial);
}

}  // namespace
