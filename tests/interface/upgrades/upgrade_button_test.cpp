/*
 * Checks the three upgrade buttons through the scene that UpgradeTest builds: prices and labels at
 * the start, paid and advertisement upgrades, the badge, the reset on a win and broken settings. A
 * test fills the store or the fixture's settings first, since the start step run by Build reads
 * them, then presses a button or raises a hub event. It compares the live field, the stored level,
 * the wallet and the texts and images in Look, which have to agree. Happened empties the recorded
 * timeline, so each expected list covers what came after the previous call.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/input/input_script.h"
#include "tests/support/game_state.h"
#include "upgrade_world.h"

using upgrades_test::Track;
using upgrades_test::UpgradeTest;
using Strings = std::vector<std::string>;

namespace {

constexpr Track kTracks[] = {Track::Power, Track::Radius, Track::Stamina};

std::string Name(Track t) {
  static const char* names[] = {"power", "radius", "stamina"};
  return names[static_cast<int>(t)];
}

// --- prices and the start step --------------------------------------------------------

// The first level (stored "levelIndex" 0 or less) prices from Level1Costs, later levels
// from the hammer settings; the price is the entry at the track's current level.
TEST_F(UpgradeTest, EachTrackPricesFromItsOwnTableOfTheLevel) {
  struct Case {
    int levelIndex;
    int storedLevel;
    const char* power;
    const char* radius;
    const char* stamina;
  };
  // Each text is the table entry at the stored level: level index 0 with stored level 2 reads
  // entry 2 of Level1Costs, and level index 4 with stored level 3 reads entry 3 of the settings.
  // Both stored levels lie below their row's bound (3 and 5), so a price shows instead of MAX.
  const Case cases[] = {
      {0, 0, "10$", "20$", "30$"},    {-1, 0, "10$", "20$", "30$"},   {0, 2, "12$", "22$", "32$"},
      {1, 0, "100$", "200$", "300$"}, {4, 3, "130$", "230$", "330$"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("levelIndex " + std::to_string(c.levelIndex) + ", stored level " + std::to_string(c.storedLevel));
    for (Track t : kTracks) vz::PlayerPrefs::SetInt(Key(t), c.storedLevel);
    Build(c.levelIndex, 0);
    EXPECT_EQ(Of(Track::Power).cost->text, c.power);
    EXPECT_EQ(Of(Track::Radius).cost->text, c.radius);
    EXPECT_EQ(Of(Track::Stamina).cost->text, c.stamina);
    // The store outlives the reset, so the next case overwrites all three levels and Build creates
    // a fresh hub and wallet.
    vz::World::Reset();
  }
}

// No staminaIndex is stored, so the start step reads 0 and replaces the 4. Labels count from one
// while fields count from zero: index 2 shows lvl.3, and its percentages run from 10 * (2 + 1) to
// ten more.
TEST_F(UpgradeTest, StartCopiesTheStoredLevelsIntoTheSettingsAndShowsThem) {
  vz::PlayerPrefs::SetInt("expPowerIndex", 2);
  vz::PlayerPrefs::SetInt("expRadAndScaleIndex", 1);
  settings_.staminaIndex = 4;  // left over from an earlier scene: the store wins
  Build(1, 0);
  EXPECT_EQ(settings_.expPowerIndex, 2);
  EXPECT_EQ(settings_.expRadAndScaleIndex, 1);
  EXPECT_EQ(settings_.staminaIndex, 0);
  EXPECT_EQ(Of(Track::Power).level->text, "lvl.3");
  EXPECT_EQ(Of(Track::Power).percentage->text, "%30->%40");
  EXPECT_EQ(Of(Track::Stamina).level->text, "lvl.1");
  EXPECT_EQ(Of(Track::Stamina).percentage->text, "%10->%20");
  EXPECT_FALSE(power()._max);
}

// Row 0 allows level 3: a track stored at its bound starts in the MAX look.
TEST_F(UpgradeTest, ATrackStoredAtItsBoundStartsAtMax) {
  vz::PlayerPrefs::SetInt("expRadAndScaleIndex", 3);
  // 1000 points cover any radius price, so the gray look here comes from the bound and not from
  // the wallet. The price table has six entries, so MAX at index 3 is likewise the bound's doing.
  Build(0, 1000);
  const upgrades_test::Look& look = Of(Track::Radius);
  EXPECT_TRUE(radius()._max);
  EXPECT_EQ(look.cost->text, "MAX");
  EXPECT_EQ(look.percentage->text, "");
  EXPECT_EQ(look.level->text, "lvl.4");
  EXPECT_TRUE(look.gray->activeSelf());
  EXPECT_FALSE(look.face->enabled());
  EXPECT_FALSE(look.badge->activeSelf());
  EXPECT_FALSE(power()._max);
  EXPECT_TRUE(Of(Track::Power).face->enabled()) << "1000 points afford the power track";
}

// --- paid upgrades ---------------------------------------------------------------------

TEST_F(UpgradeTest, APaidUpgradeSpendsThePriceAndRaisesTheTracksLevel) {
  for (Track t : kTracks) {
    SCOPED_TRACE(Name(t));
    Build(1, 1000);
    // The first entry of each track's settings table; neighbouring entries differ by 10, hence
    // price + 10 on the label after one upgrade.
    const int price = t == Track::Power ? 100 : (t == Track::Radius ? 200 : 300);
    Paid(t);
    EXPECT_EQ(wallet_->point, 1000 - price);
    EXPECT_EQ(Stored("point"), 1000 - price);
    EXPECT_EQ(wallet_->pointTMP->text, "$" + std::to_string(1000 - price));
    EXPECT_EQ(Field(t), 1);
    EXPECT_EQ(Stored(Key(t)), 1);
    EXPECT_EQ(Of(t).level->text, "lvl.2");
    EXPECT_EQ(Of(t).cost->text, std::to_string(price + 10) + "$");
    EXPECT_EQ(Of(t).percentage->text, "%20->%30");
    ASSERT_TRUE(vz::Haptics::LastRequest().has_value());
    EXPECT_EQ(vz::Haptics::LastRequest()->milliseconds, 70);
    EXPECT_EQ(vz::Haptics::LastRequest()->amplitude, 70);
    EXPECT_TRUE(vz::Haptics::LastRequest()->cancel);
    for (Track other : kTracks) {
      if (other != t) {
        EXPECT_EQ(Stored(Key(other)), 0) << Name(other);
      }
    }
    vz::World::Reset();
    // Without this the level stored for one track would still be 1 in the next round and fail its
    // check of the other tracks.
    vz::PlayerPrefs::DeleteAll();
  }
}

// The change event comes right after the level is stored, except the stamina track's,
// which comes after the sound, just before PowerUp.
TEST_F(UpgradeTest, APaidUpgradeAnnouncesItselfInTheTracksOrder) {
  Build(1, 10000);
  power().UpdatePower();
  EXPECT_EQ(Happened(), (Strings{"OnHammerPowerChanged", "sound PowerUpgrade", "PowerUp", "CheckAffordMoney"}));
  radius().UpdateRadius();
  EXPECT_EQ(Happened(), (Strings{"OnHammerScaleChanged", "sound ScaleUpgrade", "PowerUp", "CheckAffordMoney"}));
  stamina().UpdateStamina();
  EXPECT_EQ(Happened(), (Strings{"sound StaminaUpgrade", "StaminaUp", "PowerUp", "CheckAffordMoney"}));
}

TEST_F(UpgradeTest, TooFewPointsChangeNothing) {
  // One point less than the cheapest price, 100, so all three are refused. The key check is
  // stricter than reading 0: a refused upgrade must not write the level at all.
  Build(1, 99);
  for (Track t : kTracks) Paid(t);
  EXPECT_EQ(wallet_->point, 99);
  EXPECT_EQ(Stored("point"), 99);
  for (Track t : kTracks) {
    EXPECT_EQ(Field(t), 0) << Name(t);
    EXPECT_FALSE(vz::PlayerPrefs::HasKey(Key(t))) << Name(t);
  }
  EXPECT_TRUE(Happened().empty());
  EXPECT_EQ(vz::Haptics::requestCount(), 0);
}

// Exactly the price is enough: the wallet may reach 0.
TEST_F(UpgradeTest, ThePriceItselfIsAffordable) {
  Build(1, 100);
  EXPECT_TRUE(power().CanAfford());
  EXPECT_FALSE(radius().CanAfford());
  power().UpdatePower();
  EXPECT_EQ(wallet_->point, 0);
  EXPECT_EQ(settings_.expPowerIndex, 1);
}

// Going from 2 to 3 reaches the bound, so the NoUpgrade sound takes the place of StaminaUpgrade
// while the events stay as in an ordinary upgrade. The price is entry 2 of Level1Costs, 32, which
// the wallet covers.
TEST_F(UpgradeTest, APaidUpgradeThatReachesTheBoundStillAnnouncesItself) {
  vz::PlayerPrefs::SetInt("staminaIndex", 2);
  Build(0, 1000);  // row 0: bound 3
  stamina().UpdateStamina();
  EXPECT_EQ(settings_.staminaIndex, 3);
  EXPECT_EQ(Happened(), (Strings{"sound NoUpgrade", "StaminaUp", "PowerUp", "CheckAffordMoney"}));
  EXPECT_NE(vz::TakeCapturedLog().find("Stamina On Limit"), std::string::npos);
  EXPECT_TRUE(stamina()._max);
  EXPECT_EQ(Of(Track::Stamina).cost->text, "MAX");
  EXPECT_EQ(Of(Track::Stamina).level->text, "lvl.4");
  EXPECT_TRUE(Of(Track::Stamina).gray->activeSelf());
}

// The next price, 13, would be affordable, so the refusal comes from the bound. Unlike the upgrade
// that reaches it, this press raises no event and asks for no vibration.
TEST_F(UpgradeTest, APaidUpgradeAtTheBoundOnlySaysNo) {
  vz::PlayerPrefs::SetInt("expPowerIndex", 3);
  Build(0, 1000);
  power().UpdatePower();
  EXPECT_EQ(settings_.expPowerIndex, 3);
  EXPECT_EQ(wallet_->point, 1000);
  EXPECT_EQ(Happened(), (Strings{"sound NoUpgrade"}));
  EXPECT_EQ(vz::Haptics::requestCount(), 0);
}

// The golden hammer may lift a live field above the stored level for a while: the
// button acts on what the field holds.
TEST_F(UpgradeTest, TheButtonActsOnTheLiveField) {
  Build(1, 1000);
  // Set after Build, because the start step would overwrite it with the stored level. The price is
  // then entry 2, 120, and the raised live level 3 is what goes to the store.
  settings_.expPowerIndex = 2;
  power().UpdatePower();
  EXPECT_EQ(settings_.expPowerIndex, 3);
  EXPECT_EQ(Stored("expPowerIndex"), 3);
  EXPECT_EQ(wallet_->point, 1000 - 120);
}

// --- the advertisement upgrade -----------------------------------------------------------

TEST_F(UpgradeTest, AnAdvertisementGivesTwoLevelsButNeverPassesTheBound) {
  struct Case {
    // `max` is the MAX look after the upgrade; `announced` is whether it raises its events, which
    // it does when the level changed. From 3 the two levels just fit, from 4 one of them is cut
    // off, and from 5 there is nothing to give.
    int from, to;
    bool max, announced;
  };
  // Row 1: bound 5.
  const Case cases[] = {{0, 2, false, true}, {3, 5, true, true}, {4, 5, true, true}, {5, 5, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("from " + std::to_string(c.from));
    vz::PlayerPrefs::SetInt("expRadAndScaleIndex", c.from);
    Build(1, 0);
    (void)vz::TakeCapturedLog();
    radius().UpdateRadiusADV();
    EXPECT_EQ(settings_.expRadAndScaleIndex, c.to);
    EXPECT_EQ(Stored("expRadAndScaleIndex"), c.to);
    EXPECT_EQ(radius()._max, c.max);
    EXPECT_EQ(Of(Track::Radius).cost->text, c.max ? "MAX" : "220$");
    const bool limitLogged = vz::TakeCapturedLog().find("Radius and Scale On Limit") != std::string::npos;
    // The limit is logged on reaching the bound, not when the track already stood there.
    EXPECT_EQ(limitLogged, c.max && c.announced);
    const Strings expected = c.announced ? Strings{"OnHammerScaleChanged", "CheckAffordMoney"} : Strings{};
    EXPECT_EQ(Happened(), expected) << "no price, no sound, no PowerUp";
    EXPECT_EQ(wallet_->point, 0);
    EXPECT_EQ(vz::Haptics::requestCount(), 0);
    vz::World::Reset();
  }
}

TEST_F(UpgradeTest, TheStaminaAdvertisementAnnouncesStaminaUp) {
  Build(1, 0);
  stamina().UpdateStaminaADV();
  EXPECT_EQ(settings_.staminaIndex, 2);
  EXPECT_EQ(Happened(), (Strings{"StaminaUp", "CheckAffordMoney"}));
}

// --- the badge -------------------------------------------------------------------------

// The first check of a run that finds a button unaffordable arms its badge; the next
// shows it, until an advertisement upgrade is taken in this scene.
TEST_F(UpgradeTest, TheBadgeShowsFromTheSecondUnaffordableCheck) {
  Build(1, 150);  // affords power only
  // The start step in Build makes the first check, so the badge is armed but still hidden. Power
  // is affordable at 150 and leaves first2 unwritten.
  EXPECT_FALSE(Of(Track::Radius).badge->activeSelf());
  EXPECT_EQ(Stored("first1"), 1);
  EXPECT_EQ(Stored("first0"), 1);
  EXPECT_FALSE(vz::PlayerPrefs::HasKey("first2"));
  EXPECT_TRUE(Of(Track::Radius).gray->activeSelf());
  EXPECT_FALSE(Of(Track::Radius).face->enabled());
  EXPECT_FALSE(Of(Track::Power).gray->activeSelf());
  EXPECT_TRUE(Of(Track::Power).face->enabled());

  ZervEvents::CheckAffordMoney.Raise();
  EXPECT_TRUE(Of(Track::Radius).badge->activeSelf());
  EXPECT_TRUE(Of(Track::Stamina).badge->activeSelf());
  EXPECT_FALSE(Of(Track::Power).badge->activeSelf());

  // One advertisement taken on stamina clears the badge on radius too, although 150 points still
  // do not buy it at 200.
  stamina().UpdateStaminaADV();
  for (Track t : kTracks) EXPECT_FALSE(Of(t).badge->activeSelf()) << Name(t);
  EXPECT_TRUE(Globals::adWatched);
}

// A paid upgrade re-checks all three against the reduced wallet.
TEST_F(UpgradeTest, SpendingGreysOutWhatIsNoLongerAffordable) {
  // 320 covers each price on its own (100, 200, 300). After the 100 is spent, 220 still covers
  // radius but not stamina, without a press on either button.
  Build(1, 320);
  EXPECT_TRUE(Of(Track::Stamina).face->enabled());
  power().UpdatePower();  // 220 left
  EXPECT_FALSE(Of(Track::Stamina).face->enabled());
  EXPECT_TRUE(Of(Track::Stamina).gray->activeSelf());
  EXPECT_TRUE(Of(Track::Radius).face->enabled());
}

TEST_F(UpgradeTest, TheDebugMoneyKeyMakesEveryButtonAffordable) {
  test_support::DebugKeysOn debugKeys;
  Build(1, 0);
  Play(vz::input::Script().KeyPress(vz::KeyCode::Space).Wait());
  EXPECT_EQ(wallet_->point, 99999);
  for (Track t : kTracks) {
    EXPECT_TRUE(Of(t).face->enabled()) << Name(t);
    EXPECT_FALSE(Of(t).gray->activeSelf()) << Name(t);
  }
}

TEST_F(UpgradeTest, QuittingTheApplicationRearmsTheBadges) {
  // The start step is the first unaffordable check and the raised event the second, so the badges
  // are showing before the quit.
  Build(1, 0);
  ZervEvents::CheckAffordMoney.Raise();
  ASSERT_TRUE(Of(Track::Power).badge->activeSelf());
  vz::World::RunApplicationQuit();
  for (Track t : kTracks) EXPECT_EQ(Stored(BadgeKey(t)), 0) << Name(t);
  // The next run's first unaffordable check holds the badge back again.
  vz::World::Reset();
  Build(1, 0);
  EXPECT_FALSE(Of(Track::Power).badge->activeSelf());
}

// --- the win ---------------------------------------------------------------------------

TEST_F(UpgradeTest, AWinReturnsEveryTrackToZero) {
  Build(1, 10000);
  for (Track t : kTracks) {
    Paid(t);
    Paid(t);
  }
  ZervEvents::GameSuccess.Raise();
  for (Track t : kTracks) {
    EXPECT_EQ(Stored(Key(t)), 0) << Name(t);
    EXPECT_EQ(Field(t), 0) << Name(t);
    EXPECT_EQ(Of(t).percentage->text, "%10->%20") << Name(t);
  }
  EXPECT_EQ(Of(Track::Power).cost->text, "100$");
  EXPECT_EQ(Of(Track::Stamina).cost->text, "300$");
}

// --- broken settings -------------------------------------------------------------------

TEST_F(UpgradeTest, AMissingPriceTableIsLoggedAndNothingIsGivenAway) {
  settings_.expPowerCosts.clear();
  settings_.staminaCosts = {300};  // too short for level 2
  vz::PlayerPrefs::SetInt("staminaIndex", 2);
  Build(1, 1000);
  const std::string log = vz::TakeCapturedLog();
  EXPECT_NE(log.find("expPowerCosts"), std::string::npos) << log;
  EXPECT_NE(log.find("staminaCosts"), std::string::npos) << log;
  // An unusable table means refusing the upgrade, even with 1000 points, because treating the
  // missing price as 0 would give the level away.
  power().UpdatePower();
  EXPECT_EQ(settings_.expPowerIndex, 0);
  EXPECT_EQ(wallet_->point, 1000);
  EXPECT_FALSE(Of(Track::Power).face->enabled());
  // The table has no entry for index 2, so the display falls back to the last one there is.
  EXPECT_EQ(Of(Track::Stamina).cost->text, "300$") << "the nearest price";
}

// Remote prices and an edited store can hold anything: a full wallet paying a negative
// price stays full, and a level stored at the int's limit shows as it is.
TEST_F(UpgradeTest, ExtremePricesAndStoredLevelsSaturateInsteadOfWrapping) {
  constexpr int kMost = std::numeric_limits<int>::max();
  settings_.expPowerCosts = {-50, -50};
  vz::PlayerPrefs::SetInt("staminaIndex", kMost);
  // With the bound equally high, stamina starts at MAX. Its label is the index plus one,
  // 2147483648, which a 32-bit int cannot hold.
  settings_.levelBounds = {kMost, kMost};
  Build(1, kMost);
  power().UpdatePower();
  EXPECT_EQ(wallet_->point, kMost);
  EXPECT_EQ(Stored("point"), kMost);
  EXPECT_EQ(Field(Track::Power), 1);
  EXPECT_EQ(Of(Track::Stamina).level->text, "lvl.2147483648");
  EXPECT_EQ(Of(Track::Stamina).cost->text, "MAX");
  stamina().UpdateStaminaADV();
  EXPECT_EQ(Field(Track::Stamina), kMost);
}

// Built by hand because Build would connect the settings. The hub and the wallet exist and 1000
// points are stored, so a press or a check that went through would show in the store.
TEST_F(UpgradeTest, AButtonWithoutSettingsStaysIdle) {
  vz::PlayerPrefs::SetInt("point", 1000);
  PowerButton* button = nullptr;
  {
    vz::BuildScope scope;
    vz::CreateGameObject("hub").AddComponent<ZervEvents>();
    vz::CreateGameObject("wallet").AddComponent<PointPopUpManager>();
    button = &vz::CreateGameObject("Power Button").AddComponent<PowerButton>();
  }
  Frames(1);
  EXPECT_NE(vz::TakeCapturedLog().find("Power Button"), std::string::npos);
  button->UpdatePower();
  button->UpdatePowerADV();
  ZervEvents::CheckAffordMoney.Raise();
  EXPECT_EQ(vz::PlayerPrefs::GetInt("point"), 1000);
  EXPECT_FALSE(vz::PlayerPrefs::HasKey("expPowerIndex"));
}

}  // namespace
