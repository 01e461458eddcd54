// The developer's keys in the real game: dead for a player, alive with --debug-keys.
#include <optional>

#include "gameplay/hero/RagdollToggle.h"
#include "interface/wallet/PointPopUpManager.h"
#include "platform/input/key_code.h"
#include "platform/storage/prefs.h"
#include "tests/support/game_state.h"
#include "tests/support/scenario.h"

namespace {

// Makes the same presses in two launches and checks the same four effects, so the second pass
// shows that the first one's silence is not just presses that go nowhere.
TEST(ScenarioDebugKeys, TheDevelopersKeysAnswerOnlyWhenTheGameWasStartedWithThem) {
  for (bool on : {false, true}) {
    SCOPED_TRACE(on ? "--debug-keys" : "a player's game");
    scenario::Game game;
    std::optional<test_support::DebugKeysOn> keys;
    // The optional keeps the switch on for the rest of the pass; a plain object declared inside
    // the if would be destroyed on this very line.
    if (on) keys.emplace();
    ASSERT_TRUE(game.WaitForLevel());
    auto* ragdoll = game.Get<RagdollToggle>();
    ASSERT_NE(ragdoll, nullptr);
    // Compared with its own earlier value, so the check holds whichever state the ragdoll starts
    // in.
    const bool ragdollBefore = ragdoll->_active;
    for (vz::KeyCode key : {vz::KeyCode::Space, vz::KeyCode::Alpha3, vz::KeyCode::R}) game.PressKey(key);
    game.Frames(2);
    EXPECT_EQ(game.Get<PointPopUpManager>()->point, on ? 99999 : 0);
    EXPECT_EQ(game.Stored("levelIndex"), on ? 1 : 0);
    EXPECT_EQ(vz::PlayerPrefs::GetString("characterMaterialIndex") == "3", on);
    EXPECT_EQ(ragdoll->_active != ragdollBefore, on);
  }
}

}  // namespace
