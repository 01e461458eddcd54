/*
 * Checks the order in which components receive their lifecycle calls through scene loads,
 * activation, cloning, disabling and destruction. Probe components append "id.Callback" to the
 * shared g_log, frames are advanced by hand with Frames, and the tests then compare the log or the
 * positions of entries in it. Because the log is global, the fixture clears it before a test
 * begins. Outside a BuildScope a new component awakens at once; inside one, that waits until the
 * scope closes.
 */
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/prefab.h"
#include "tests/support/engine_fixture.h"

using namespace vz;

namespace {

std::vector<std::string> g_log;

struct Probe : Component {
  std::string id;
  explicit Probe(std::string i) : id(std::move(i)) {}
  void Awake() override { g_log.push_back(id + ".Awake"); }
  void OnEnable() override { g_log.push_back(id + ".OnEnable"); }
  void Start() override { g_log.push_back(id + ".Start"); }
  void Update() override { g_log.push_back(id + ".Update"); }
  void LateUpdate() override { g_log.push_back(id + ".LateUpdate"); }
  void OnDisable() override { g_log.push_back(id + ".OnDisable"); }
  void OnDestroy() override { g_log.push_back(id + ".OnDestroy"); }
};

// Spawns a clone during its first Update.
struct Spawner : Component {
  Prefab prefab;
  bool done = false;
  void Update() override {
    if (done) return;
    // Set before the spawn, so later frames add no further clones and the log holds the calls of a
    // single one.
    done = true;
    Instantiate(prefab);
  }
};

// Gives the position of the first matching entry, or -1 if it was never logged; later repeats,
// such as the Update of each frame, do not count.
int Index(const std::string& entry) {
  for (std::size_t i = 0; i < g_log.size(); ++i) {
    if (g_log[i] == entry) return static_cast<int>(i);
  }
  return -1;
}

class Lifecycle : public test_support::EngineTest {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    g_log.clear();
  }
};

TEST_F(Lifecycle, SceneLoadCreatesEveryObjectThenEnablesThenStarts) {
  SceneManager::Register(0, "Game", [] {
    CreateGameObject("a").AddComponent<Probe>("a");
    CreateGameObject("b").AddComponent<Probe>("b");
  });
  SceneManager::LoadScene(0);
  Frames(1);
  // The calls are grouped by phase, not by object: b is awake before a is enabled, so an OnEnable
  // or Start may rely on the other objects of the scene.
  std::vector<std::string> expected = {"a.Awake", "b.Awake",  "a.OnEnable", "b.OnEnable",   "a.Start",
                                       "b.Start", "a.Update", "b.Update",   "a.LateUpdate", "b.LateUpdate"};
  EXPECT_EQ(g_log, expected);
}

TEST_F(Lifecycle, InactiveObjectAwakensOnFirstActivation) {
  GameObject* panel = nullptr;
  {
    // Holds Awake back until the block ends, when the panel is already inactive. Without it
    // AddComponent would awaken the probe before SetActive(false) is reached.
    BuildScope scope;
    panel = &CreateGameObject("panel");
    panel->AddComponent<Probe>("p");
    panel->SetActive(false);
  }
  Frames(2);
  EXPECT_TRUE(g_log.empty());
  panel->SetActive(true);
  // Awake and OnEnable run inside SetActive itself, before it returns; Start waits for the next
  // frame and so becomes the third entry.
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  Frames(1);
  EXPECT_EQ(g_log[2], "p.Start");
}

TEST_F(Lifecycle, CloneMadeDuringUpdateStartsBeforeItsFirstUpdate) {
  Prefab clone{"Clone", [](Transform* parent) -> GameObject& {
                 GameObject& go = CreateGameObject("clone", parent);
                 go.AddComponent<Probe>("c");
                 return go;
               }};
  {
    BuildScope scope;
    CreateGameObject("spawner").AddComponent<Spawner>().prefab = clone;
  }
  Frames(3);
  int start = Index("c.Start");
  int update = Index("c.Update");
  // A missing entry gives -1, which is less than any real position, so both are checked for
  // presence before their order is compared.
  ASSERT_GE(start, 0);
  ASSERT_GE(update, 0);
  EXPECT_LT(start, update);
  EXPECT_LT(Index("c.Awake"), Index("c.OnEnable"));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndRefsThenReadNull) {
  GameObject* go = &CreateGameObject("doomed");
  Probe& p = go->AddComponent<Probe>("d");
  Ref<Probe> ref(&p);
  Ref<GameObject> goRef(go);
  Frames(1);
  Destroy(go);
  // Destroy only schedules the removal. The object stays usable, and handles to it valid, until
  // the next frame has run.
  EXPECT_TRUE(ref);  // still there until the frame ends
  EXPECT_TRUE(goRef.RefersTo(go));
  Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(goRef);
  EXPECT_FALSE(goRef.RefersTo(go)) << "a handle whose target is gone refers to nothing, whatever it held";
  EXPECT_LT(Index("d.OnDisable"), Index("d.OnDestroy"));
}

TEST_F(Lifecycle, DisablingAComponentStopsItsUpdatesButNotItsObject) {
  GameObject& go = CreateGameObject("x");
  Probe& p = go.AddComponent<Probe>("x");
  Frames(1);
  p.set_enabled(false);
  // Drops the entries of the first frame and the OnDisable that set_enabled has just logged, so
  // that anything found below came from the disabled component.
  g_log.clear();
  Frames(2);
  EXPECT_TRUE(g_log.empty());
  p.set_enabled(true);
  // Enabling again calls OnEnable at once but does not repeat Awake.
  EXPECT_EQ(g_log, (std::vector<std::string>{"x.OnEnable"}));
}

TEST_F(Lifecycle, SceneReloadDestroysOldObjectsNotifiesAndKeepsPersistentOnes) {
  int builds = 0;
  SceneManager::Register(1, "Game", [&] {
    ++builds;
    // The build count goes into the id, so level1 is the object of the first load and level2 its
    // replacement after the reload.
    CreateGameObject("level").AddComponent<Probe>("level" + std::to_string(builds));
    // The keeper survives the reload, so building it again would leave two of them.
    if (builds == 1) {
      GameObject& keeper = CreateGameObject("keeper");
      keeper.AddComponent<Probe>("keeper");
      DontDestroyOnLoad(keeper);
    }
  });
  std::vector<std::string> unloaded;
  struct Listener : Object {
    std::vector<std::string>* out;
    void OnUnloaded(int index, const std::string& name) { out->push_back(std::to_string(index) + ":" + name); }
  } listener;
  listener.out = &unloaded;
  SceneManager::sceneUnloaded().Add(&listener, &Listener::OnUnloaded);

  SceneManager::LoadSceneNow(1);
  Frames(1);
  SceneManager::LoadScene(1);
  Frames(1);
  // The listener and its output vector are locals while the event belongs to SceneManager, so the
  // handler comes off before they go out of scope.
  SceneManager::sceneUnloaded().Remove(&listener, &Listener::OnUnloaded);

  // One entry for two loads: only the reload had a registered scene to unload.
  EXPECT_EQ(unloaded, (std::vector<std::string>{"1:Game"}));
  EXPECT_GE(Index("level1.OnDestroy"), 0);
  EXPECT_LT(Index("level1.OnDisable"), Index("level1.OnDestroy"));
  // The old scene is torn down completely before the new one is built, so the two levels never
  // overlap.
  EXPECT_LT(Index("level1.OnDestroy"), Index("level2.Awake"));
  EXPECT_EQ(Index("keeper.OnDestroy"), -1);
  EXPECT_NE(GameObject::Find("keeper"), nullptr);
}

TEST_F(Lifecycle, FindingSkipsInactiveObjects) {
  GameObject& a = CreateGameObject("a");
  a.set_tag("Ground");
  a.AddComponent<Probe>("a");
  EXPECT_EQ(GameObject::FindWithTag("Ground"), &a);
  EXPECT_NE(FindObjectOfType<Probe>(), nullptr);
  // Both searches stop finding the object as soon as it is inactive, with no frame in between.
  a.SetActive(false);
  EXPECT_EQ(GameObject::FindWithTag("Ground"), nullptr);
  EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
}

TEST_F(Lifecycle, ChildrenFollowTheirParentsActiveFlag) {
  GameObject& parent = CreateGameObject("parent");
  GameObject& child = CreateGameObject("child", &parent.transform());
  child.AddComponent<Probe>("child");
  parent.SetActive(false);
  // activeSelf is the child's own flag, which the parent leaves alone; activeInHierarchy also
  // needs the ancestors to be active. The callbacks follow the second.
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_EQ(g_log.back(), "child.OnDisable");
  parent.SetActive(true);
  EXPECT_EQ(g_log.back(), "child.OnEnable");
}

}  // namespace
