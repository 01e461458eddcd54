/*
 * Builds a small level panel in code, runs frames and reads back its labels, fill, scales and the
 * stored counter. Each test calls Build, which stores the level index and wires a new panel, and
 * then runs a frame before it checks anything. levelProgressEvent is static and outlives any one
 * panel, so the fixture clears it after each test.
 */
#include <string>
#include <vector>

#include "interface/progress/LevelPanel.h"
#include "interface_fixture.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/support/game_state.h"

using namespace vz;

namespace {

class LevelPanelTest : public interface_test::SceneTest {
 protected:
  void TearDown() override {
    LevelPanel::levelProgressEvent.Clear();
    SceneTest::TearDown();
  }
  void Build(int storedLevelIndex) {
    PlayerPrefs::SetInt("levelIndex", storedLevelIndex);
    // Lives until Build returns, so every reference below is set while the scope is still open.
    BuildScope scope;
    GameObject& root = CreateGameObject("LevelPanel");
    panel_ = &root.AddComponent<LevelPanel>();
    sliderPanel_ = &CreateGameObject("levelSliderPanel", &root.transform()).AddComponent<RectTransform>();
    progressPanel_ = &CreateGameObject("levelProgressPanel", &root.transform()).AddComponent<RectTransform>();
    // Build can run several times in one test. Without this, GroupTexts would return ten entries,
    // five of them from labels of the previous world.
    labels_.clear();
    for (int i = 0; i < 5; ++i) {
      labels_.push_back(&CreateGameObject("levelSliderText", &sliderPanel_->transform()).AddComponent<Text>());
      panel_->levelSliderText.emplace_back(labels_.back());
    }
    fill_ = &CreateGameObject("levelSlider", &sliderPanel_->transform()).AddComponent<Image>();
    levelText_ = &CreateGameObject("levelText", &root.transform()).AddComponent<Text>();
    panel_->levelSliderPanel = sliderPanel_;
    panel_->levelProgressPanel = progressPanel_;
    panel_->levelSlider = fill_;
    panel_->levelText = levelText_;
  }
  std::vector<std::string> GroupTexts() const {
    std::vector<std::string> texts;
    for (Text* t : labels_) texts.push_back(t->text);
    return texts;
  }
  static float ScaleOf(RectTransform* r) { return r->transform().localScale().x; }
  // Ends released, so playing it again in the same test counts as a new press.
  static input::Script Press() { return input::Script().Press({540, 960}).Wait().Release().Wait(); }

  LevelPanel* panel_ = nullptr;
  RectTransform* sliderPanel_ = nullptr;
  RectTransform* progressPanel_ = nullptr;
  std::vector<Text*> labels_;
  Image* fill_ = nullptr;
  Text* levelText_ = nullptr;
};

TEST_F(LevelPanelTest, ShowsTheLevelItsGroupOfFiveAndItsPlace) {
  struct Case {
    int stored;  // normal levels won
    const char* level;
    std::vector<std::string> group;
    // 0.2 per place less 0.025, except that the fifth place fills the bar: level 7 is second in
    // its group, so 0.4 - 0.025 = 0.375.
    float fill;
  };
  const std::vector<std::string> first{"1", "2", "3", "4", "5"};
  const std::vector<std::string> second{"6", "7", "8", "9", "10"};
  const Case cases[] = {
      {0, "1", first, 0.175f},
      {4, "5", first, 1.0f},
      {5, "6", second, 0.175f},
      {6, "7", second, 0.375f},
  };
  for (const Case& c : cases) {
    World::Reset();
    Build(c.stored);
    Frames(1);
    EXPECT_EQ(levelText_->text, c.level);
    EXPECT_EQ(GroupTexts(), c.group) << "level " << c.level;
    EXPECT_NEAR(fill_->fillAmount, c.fill, 1e-6f) << "level " << c.level;
    // Integer division numbers the groups from zero: level 5 gives 4 / 5 = 0, level 6 gives 5 / 5
    // = 1.
    EXPECT_EQ(panel_->levelIndexFactor, (std::stoi(c.level) - 1) / 5);
    EXPECT_EQ(PlayerPrefs::GetInt("levelIndex"), c.stored) << "the panel leaves the counter alone";
  }
}

TEST_F(LevelPanelTest, FirstPressSwapsTheGroupPanelForTheProgressPanel) {
  Build(0);
  Frames(1);
  EXPECT_EQ(ScaleOf(sliderPanel_), 1.0f);
  EXPECT_EQ(ScaleOf(progressPanel_), 0.0f);

  input::Play(Press());
  float peak = 0.0f;
  // The scale is sampled on each frame because the swell is over once it has settled at 1.
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    peak = std::max(peak, ScaleOf(progressPanel_));
  }
  EXPECT_EQ(ScaleOf(sliderPanel_), 0.0f);
  EXPECT_EQ(ScaleOf(progressPanel_), 1.0f);
  EXPECT_GT(peak, 1.15f) << "the progress panel swells on its way in";
  EXPECT_LE(peak, 1.2f);
}

TEST_F(LevelPanelTest, ASecondPressStartsNoAnimation) {
  Build(0);
  Frames(1);
  Play(Press());
  Frames(40);
  // Neither animation ends at half size, so a restarted one would show in the final scales.
  sliderPanel_->transform().set_localScale({0.5f, 0.5f, 0.5f});
  progressPanel_->transform().set_localScale({0.5f, 0.5f, 0.5f});
  Play(Press());
  Frames(40);
  EXPECT_EQ(ScaleOf(sliderPanel_), 0.5f);
  EXPECT_EQ(ScaleOf(progressPanel_), 0.5f);
}

TEST_F(LevelPanelTest, PanelOfAnUnloadedSceneLeavesTheEvent) {
  Build(0);
  Frames(1);
  World::Reset();
  Build(0);
  Frames(1);
  // A first panel that was still subscribed would make this 2.
  EXPECT_EQ(LevelPanel::levelProgressEvent.Count(), 1u);
  Play(Press());
  Frames(40);
  EXPECT_EQ(ScaleOf(progressPanel_), 1.0f);
}

TEST_F(LevelPanelTest, DebugKeySkipsALevelWithoutRedrawing) {
  test_support::DebugKeysOn debugKeys;
  Build(2);
  Frames(1);
  Play(input::Script().KeyPress(KeyCode::Space).Wait());
  EXPECT_EQ(PlayerPrefs::GetInt("levelIndex"), 3);
  // A redraw would show "4" for the stored 3.
  EXPECT_EQ(levelText_->text, "3");
}

}  // namespace
