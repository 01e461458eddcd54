// The settings panel during play: an aim that slides onto its button ends without a
// throw, the panel pauses the game, a press on it is no throw, the frame rate reads
// true after the pause, and the play goes on when it closes.
#include <set>
#include <string>

#include "gameplay/hammer/VarovazuMovement.h"
#include "platform/render/line_renderer.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"
#include "tests/support/scenario.h"

namespace {

TEST(ScenarioSettings, TheSettingsPanelOpenedWhileAimingPausesThePlayAndTakesNoThrow) {
  scenario::Game game;
  ASSERT_TRUE(game.StartLevel());
  auto* movement = game.Get<VarovazuMovement>();
  ASSERT_NE(movement, nullptr);
  auto aiming = [&] { return movement->lineRenderer->gameObject().activeSelf(); };

  // An aim whose drag slides onto the settings button and is released there.
  const vz::Vector2 start = game.ThrowStart();
  const vz::Vector2 gear = scenario::Game::CentreOf(*game.Find("Settings Button"));
  game.Press(start);
  game.Frames(2);
  game.MoveTo((start + gear) * 0.5f);
  ASSERT_TRUE(aiming());
  game.MoveTo(gear);
  game.Release();
  game.Frames(2);
  EXPECT_FALSE(aiming()) << "the aim hangs after its release";
  EXPECT_EQ(vz::Time::timeScale(), 1.0f) << "the aim's slow motion stayed";
  EXPECT_EQ(movement->throwCount, 0);

  ASSERT_TRUE(game.Click("Settings Button"));
  EXPECT_TRUE(game.Shown("Settings Panel"));
  EXPECT_EQ(vz::Time::timeScale(), 0.0f);
  game.Drag(start, start + vz::Vector2(40.0f, 120.0f));  // a throw's gesture on the open panel
  game.RealSeconds(2.0f);
  ASSERT_TRUE(game.Click("Settings Panel/Card/Close"));
  EXPECT_EQ(vz::Time::timeScale(), 1.0f);
  // The game runs 60 frames a second all along: so the label reads after the pause.
  const vz::Text* rate = game.Get<vz::Text>("FPS/Rate");
  ASSERT_NE(rate, nullptr);
  std::set<std::string> shown;
  for (int frame = 0; frame < 150; ++frame) {
    game.Frames(1);
    shown.insert(rate->text);
  }
  shown.erase("");  // before its first refresh
  for (const std::string& text : shown) {
    const int fps = std::stoi(text);
    EXPECT_TRUE(fps >= 58 && fps <= 62) << "\"" << text << "\" after the pause";
  }
  EXPECT_EQ(movement->throwCount, 0) << "a press on the settings panel took a throw";

  ASSERT_TRUE(game.ThrowAtTheFloor());
  EXPECT_TRUE(game.RunUntil([&] { return movement->throwCount == 1; }, 2.0f)) << "no throw after the panel closed";
}

}  // namespace
