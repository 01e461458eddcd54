/*
 * Runs one banner unit, id "ban", against the simulated service and checks when its strip is
 * shown, withheld or asked for again. The unit is enabled before the service starts, and that
 * start alone is enough to bring the banner up; a banner object placed in the world or in a scene
 * is the second way to ask for the same unit. Tests let simulated time pass, then read the
 * service's state, the captured log or the static instance.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/scene.h"
#include "platform/ui/image.h"
#include "services/ads/BannerAdUnit.h"
#include "services/ads/BannerGameObject.h"
#include "tests/services/ads/ads_fixture.h"

namespace {

using Obrix::Ads::BannerGameObject;
using vz::ads::AdService;

class BannerTest : public ads_test::AdsRun {
 protected:
  void SetUp() override {
    AdsRun::SetUp();
    settings.name = "BannerSettings";
    unit.name = "BannerAdUnit";
    unit.adUnitId = "ban";
    unit.backgroundColor = vz::Color(0.1f, 0.2f, 0.3f, 1);
    unit.settings = &settings;
    // Comes after the id, colour and settings are in place and before any test starts the service.
    // A test can still change the settings afterwards, as the disabled one does.
    unit.OnEnable();
  }
  void TearDown() override {
    AdsRun::TearDown();
    // The instance is static, so without this it would carry over into the next test's empty
    // world.
    BannerGameObject::_instance = nullptr;
  }
  BannerGameObject& AddBannerObject(bool persist) {
    vz::BuildScope scope;
    auto& banner = vz::CreateGameObject("BannerGameObject").AddComponent<BannerGameObject>();
    banner.adUnit = &unit;
    banner.persist = persist;
    return banner;
  }
  static int Occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    // Resuming one character after each match also counts overlapping ones: "aa" in "aaa" gives 2.
    for (auto p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
  }

  Obrix::Ads::BannerSettings settings;
  Obrix::Ads::BannerAdUnit unit;
};

TEST_F(BannerTest, TheServiceStartPutsTheBannerAtTheBottomInItsColour) {
  StartService();
  Seconds(0.3f);
  ASSERT_TRUE(AdService::IsBannerShowing("ban"));
  vz::GameObject* strip = vz::GameObject::Find("Strip");
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->GetComponent<vz::Image>()->color, vz::Color(0.1f, 0.2f, 0.3f, 1));
  EXPECT_EQ(strip->GetComponent<vz::RectTransform>()->anchorMin().y, 0.0f);
}

TEST_F(BannerTest, ADisabledBannerIsNeverCreatedNorShown) {
  settings.disabled = true;
  StartService();
  // This object makes a show request of its own, which accounts for the second log line.
  AddBannerObject(true);
  Seconds(0.5f);
  EXPECT_FALSE(AdService::IsBannerShowing("ban"));
  EXPECT_EQ(Occurrences(vz::TakeCapturedLog(), "Banner Disabled"), 2) << "one for the creation, one for the show";
}

TEST_F(BannerTest, AFailedBannerIsLoggedAndNotAskedForAgain) {
  SetFillRate(0);
  int failures = 0;
  struct Owner : vz::Object {
  } owner;
  AdService::BannerReports().loadFailed.Add(&owner, vz::OperationKey::Of(1),
                                            [&](const std::string&, const vz::ads::AdError&) { ++failures; });
  StartService();
  // A load takes 0.1 s here, so 100 s leaves ample room for a second attempt to raise the count.
  Seconds(100);
  EXPECT_EQ(failures, 1);
  EXPECT_NE(vz::TakeCapturedLog().find("FAILED TO LOAD BANNER: No Fill (code 204)"), std::string::npos);
}

TEST_F(BannerTest, ABannerObjectWithoutPersistAsksAgainAtEachLoad) {
  vz::SceneManager::Register(1, "Game", [this] { AddBannerObject(false); });
  StartService();
  Seconds(0.3f);
  for (int load = 0; load < 2; ++load) {
    // Hidden first, so that a showing banner proves this load asked again.
    AdService::HideBanner("ban");
    vz::SceneManager::LoadScene(1);
    Frame();
    Frame();
    EXPECT_TRUE(AdService::IsBannerShowing("ban")) << load;
  }
}

TEST_F(BannerTest, APersistentBannerObjectIsOnePerRun) {
  vz::SceneManager::Register(1, "Game", [this] { AddBannerObject(true); });
  vz::SceneManager::LoadSceneNow(1);
  BannerGameObject* first = BannerGameObject::_instance.get();
  ASSERT_NE(first, nullptr);
  vz::SceneManager::LoadScene(1);
  Frame();
  Frame();
  // The second load builds another object; the same pointer and a count of one show that the
  // newcomer goes and the first stays.
  EXPECT_EQ(BannerGameObject::_instance.get(), first);
  EXPECT_EQ(vz::FindObjectsOfType<BannerGameObject>().size(), 1u);
}

}  // namespace
