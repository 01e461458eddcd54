// The offers in the real game scene, drawn off screen: a big offer popped by the first
// low-stamina warning after enough lost levels, and the out-of-stamina panel with its
// continue button. The PNGs are kept under the build's screenshots/.
#include <filesystem>

#include "gameplay/flow/GameManager.h"
#include "interface/stamina/ContinueButton.h"
#include "interface/stamina/WarningImageController.h"
#include "platform/core/prefab.h"
#include "platform/render/renderer.h"
#include "platform/storage/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/window/window.h"
#include "scenes/parts/offers.h"
#include "scenes/scenes.h"
#include "tests/gameplay/hammer/throw_rig.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace hammer_test {
namespace {

class OfferShots : public HammerWorld {
 protected:
  static void SetUpTestSuite() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();  // Mesa's context keeps allocations LeakSanitizer cannot trace
#endif
    vz::WindowOptions options;
    options.offscreen = true;
    gpu_ = vz::Window::Open(options);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
  }
  static void TearDownTestSuite() { vz::Window::Close(); }

  void SetUp() override {
    HammerWorld::SetUp();
    if (!gpu_) GTEST_SKIP() << "no OpenGL context on this machine";
    vz::Screen::SetSize(540, 960);
    // Three lost levels open the golden offer.
    vz::PlayerPrefs::SetInt("goldenHammerInt", 3);
    vz::Sprite::ClearLoaded();  // a suite before may have cleared the resources under them
    scenes::RegisterAll();
    vz::SceneManager::LoadSceneNow(scenes::kGameScene);
    Seconds(0.5f);
    movement = vz::FindObjectOfType<VarovazuMovement>();
    warning = vz::FindObjectOfType<WarningImageController>();
    manager = vz::FindObjectOfType<GameManager>();
    ASSERT_TRUE(movement && warning && manager);
    manager->StartPanelClicked();
    Seconds(1.2f);
  }
  void TearDown() override {
    HammerWorld::TearDown();
    vz::Prefabs::Clear();
    // Loaded sprites point into the resource cache without owning it.
    vz::Sprite::ClearLoaded();
    vz::Resources::ClearCache();
  }
  void Shot(const char* name) const {
    std::filesystem::create_directories(VZ_SHOT_DIR);
    EXPECT_TRUE(vz::Renderer::SaveScreenshot(std::filesystem::path(VZ_SHOT_DIR) / name));
  }

  static inline bool gpu_ = false;
  VarovazuMovement* movement = nullptr;
  WarningImageController* warning = nullptr;
  GameManager* manager = nullptr;
};

TEST_F(OfferShots, TheGoldenOfferPopsOverThePlayAndItsDeclineGivesThePlayBack) {
  // The camera rig and the tutorial follow the pointer too.
  const std::size_t listeners = InputHandler::PointerPressed.Count();
  const int stamina = movement->_s->staminas.at(static_cast<std::size_t>(movement->_s->staminaIndex));
  ZervEvents::OnHammerThrowed.Raise(stamina - 1);
  ASSERT_TRUE(warning->bigGoldenHammerPanel->activeSelf());
  EXPECT_EQ(InputHandler::PointerPressed.Count(), listeners - 1);
  Seconds(1.2f);  // the card's pop-in
  Shot("offer_golden_hammer.png");
  vz::Transform* decline = warning->bigGoldenHammerPanel->transform().Find(scenes::kOfferCard)->Find(scenes::kOfferDecline);
  ASSERT_NE(decline, nullptr);
  decline->gameObject().GetComponent<vz::Button>()->Press();
  Frames(2);
  EXPECT_FALSE(warning->bigGoldenHammerPanel->activeSelf());
  EXPECT_EQ(InputHandler::PointerPressed.Count(), listeners);
  EXPECT_FALSE(warning->goldenHammerAdButtonHolder->activeSelf()) << "the small button waits for the next warning";
}

TEST_F(OfferShots, TheOutOfStaminaPanelOffersTheContinue) {
  ZervEvents::OutOfStaminaPanelPopped.Raise();
  Seconds(1.6f);
  ASSERT_TRUE(manager->failPanelWithAd->activeInHierarchy());
  ContinueButton* button = vz::FindObjectOfType<ContinueButton>();
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->gameObject().activeInHierarchy());
  Shot("offer_continue.png");
}

TEST_F(OfferShots, TheEndlessBoostCountsDownOnTheDimmedMeter) {
  warning->EndlessStaminaAdWatchedEvent();
  Seconds(2.05f);
  EXPECT_EQ(warning->staminaCountdownTMP->text, "00:13");
  EXPECT_TRUE(warning->infinityImage->activeInHierarchy());
  EXPECT_FALSE(warning->staminaBatteryImageGO->activeInHierarchy());
  Shot("offer_endless_countdown.png");
}

}  // namespace
}  // namespace hammer_test
