/*
 * Builds shop slots, a paging panel, tabs and a point label from bare scene objects, then checks
 * which parts show, what is stored and which events arrive. ItemsTest sets up the event hubs and
 * the two cosmetics controllers; a test then makes its slots with Slot and its items with Item,
 * and feeds an item to a slot directly. PagingTest leaves that feeding to an inserter and reads
 * the result back as one string. Objects are made and wired inside a BuildScope that closes before
 * frames run. The last suite needs no scene and loads the shipped assets.
 */
#include <memory>
#include <string>
#include <vector>

#include "platform/storage/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop/cosmetics/CharacterColorController.h"
#include "shop/cosmetics/HammerModelController.h"
#include "shop/items/CharacterColorButton.h"
#include "shop/items/HammerModelButton.h"
#include "shop/items/InfoInserter.h"
#include "shop/items/MenuButton.h"
#include "shop/items/ScoreHolderShop.h"
#include "shop/items/ShopButton_Info.h"
#include "shop_fixture.h"

using namespace vz;
using namespace Zerv::ShopButtons;

namespace {

// Everything a selection announces, in the order it arrives.
class Recorder : public Component {
 public:
  // One list serves all the handlers, so comparing it checks the order across different events as
  // well as their arguments.
  std::vector<std::string> heard;
  void Colour(std::string name) { heard.push_back("colour " + name); }
  void Weapon(std::string name) { heard.push_back("weapon " + name); }
  void Clicked(GameObject* go) { heard.push_back("clicked " + go->name()); }
  void PowerUp() { heard.push_back("power-up"); }
};

class ItemsTest : public shop_test::ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    // Registered before the hammer controller is made, so that the template for hammer "1", the
    // one worn with a fresh store, is there when the controller looks for it.
    RegisterModel("Buttons/Hammer Models/", "1");
    BuildScope scope;
    CreateGameObject("hub").AddComponent<ZervEvents>();
    CreateGameObject("events").AddComponent<ShopButtonEvents>();
    CreateGameObject("Vuvi").AddComponent<CharacterColorController>();
    CreateGameObject("Hammer").AddComponent<HammerModelController>();
    // The recorder hears nothing yet; a test has to call Listen to subscribe it.
    recorder_ = &CreateGameObject("recorder").AddComponent<Recorder>();
  }

  // Makes an item that infos_ owns, so the returned pointer stays good for the whole test. With
  // the default adress, which already ends in a slash, the stored key gets two: "Icons//Color 5".
  template <class Info>
  const Info* Item(const std::string& name, int adsNeeded, const std::string& adress = "Icons/") {
    auto info = std::make_shared<Info>();
    info->name = name;
    info->adress = adress;
    // The reward is the last character of the name: "Color 5" gives "5". Names must therefore be
    // non-empty and end in a single digit.
    info->rewardNameAsNumber = name.substr(name.size() - 1);
    info->numberOfAdsForReward = adsNeeded;
    infos_.push_back(info);
    return info.get();
  }

  // Makes a button of the given kind with the parts a slot switches on and off, as children named
  // after their role. Call it inside an open BuildScope, so the fields are set before frames run.
  template <class Kind>
  Kind& Slot(const std::string& name) {
    GameObject& go = CreateGameObject(name);
    Kind& kind = go.AddComponent<Kind>();
    ShopButtonAbstract& slot = kind;
    auto part = [&](const char* partName) { return &CreateGameObject(partName, &go.transform()); };
    slot.imgGO = part("img");
    slot.img = &slot.imgGO->AddComponent<Image>();
    slot.highlightedImgGO = part("highlight");
    slot.grayImgGO = part("gray");
    slot.selectImgGO = part("select");
    slot.selectImg = &slot.selectImgGO->AddComponent<Image>();
    slot.adButtonHolder = part("ad");
    // The count sits under the advertisement holder, so hiding the holder hides it too; its text
    // can still be read then.
    slot.remainingAdTMP = &CreateGameObject("count", &slot.adButtonHolder->transform()).AddComponent<Text>();
    return kind;
  }

  // The look of a slot: which of its parts show.
  static std::string Look(const ShopButtonAbstract& s) {
    // Words come in a fixed order, each with a trailing space, so an unowned slot reads "gray ad
    // ". The flags are the parts' own and ignore whether a parent is hidden.
    std::string look;
    if (s.highlightedImgGO->activeSelf()) look += "highlight ";
    if (s.grayImgGO->activeSelf()) look += "gray ";
    if (s.selectImgGO->activeSelf()) look += "select ";
    if (s.adButtonHolder->activeSelf()) look += "ad ";
    return look;
  }

  // A started colour slot that has looked up the shop events.
  CharacterColorButton& OneSlot() {
    CharacterColorButton* slot;
    {
      BuildScope scope;
      slot = &Slot<CharacterColorButton>("Slot");
    }
    // Runs after the inner block has closed the scope.
    Frames(2);
    return *slot;
  }

  // Call this after the slots have started, so that heard holds just what the test itself causes.
  // Both click events share one handler, so a "clicked" entry tells the button's name but not its
  // kind.
  void Listen() {
    ShopButtonEvents::CharacterMaterialChange.Add(recorder_, &Recorder::Colour);
    ShopButtonEvents::WeaponChange.Add(recorder_, &Recorder::Weapon);
    ShopButtonEvents::CharacterMaterialButtonClicked.Add(recorder_, &Recorder::Clicked);
    ShopButtonEvents::WeaponModelButtonClicked.Add(recorder_, &Recorder::Clicked);
    ZervEvents::PowerUp.Add(recorder_, &Recorder::PowerUp);
  }

  Recorder* recorder_ = nullptr;
  // Keeps the items alive while slots and inserters hold plain pointers to them.
  std::vector<std::shared_ptr<ShopButton_Info>> infos_;
};

// Adds a panel whose inserter deals items to colour slots, a page at a time.
class PagingTest : public ItemsTest {
 protected:
  // Appends to slots_, so a second call in one test needs the world reset and slots_ cleared
  // first. The right arrow gets its state before the inserter first runs, which lets a test see
  // whether the inserter changes it.
  void Build(int items, int slots, bool rightArrowAtFirst) {
    {
      BuildScope scope;
      GameObject& panel = CreateGameObject("Colors Panel");
      inserter_ = &panel.AddComponent<InfoInserter>();
      for (int i = 0; i < items; ++i) {
        // Needing no advertisements makes each item owned from the start, so a filled slot shows
        // its select part.
        inserter_->buttonInfos.push_back(Item<CharacterColor_Info>("Color " + std::to_string(i), 0));
      }
      for (int i = 0; i < slots; ++i) {
        slots_.push_back(&Slot<CharacterColorButton>("Slot " + std::to_string(i)));
        inserter_->shopButtons.emplace_back(slots_.back());
      }
      inserter_->leftArrow = &CreateGameObject("Left").AddComponent<Button>();
      inserter_->rightArrow = &CreateGameObject("Right").AddComponent<Button>();
      inserter_->rightArrow->set_interactable(rightArrowAtFirst);
    }
    Frames(2);
  }
  // The item each slot shows ("-" for the empty look), then the arrows.
  std::string Page() const {
    std::string page;
    for (const ShopButtonAbstract* s : slots_) {
      // The look decides, not info, because an emptied slot can still point at the item it showed
      // before. An owned item shows select and an unowned one shows ad, so neither means empty.
      const bool empty = !s->adButtonHolder->activeSelf() && !s->selectImgGO->activeSelf();
      // Dropping the six characters of "Color " leaves the number: "Color 3" becomes "3".
      page += empty ? "- " : s->info->name.substr(6) + " ";
    }
    page += inserter_->leftArrow->interactable() ? "<" : ".";
    page += inserter_->rightArrow->interactable() ? ">" : ".";
    return page;
  }

  InfoInserter* inserter_ = nullptr;
  std::vector<ShopButtonAbstract*> slots_;
};

TEST_F(PagingTest, SevenItemsOnThreeSlotsPageForwardAndBack) {
  // Seven items make pages of three, three and one, so the last page has two empty slots and no
  // way right.
  Build(7, 3, false);
  EXPECT_EQ(Page(), "0 1 2 .>");
  const struct {
    bool right;
    const char* page;
  } steps[] = {{true, "3 4 5 <>"}, {true, "6 - - <."}, {false, "3 4 5 <>"}, {false, "0 1 2 .>"}};
  for (const auto& step : steps) {
    (step.right ? inserter_->rightArrow : inserter_->leftArrow)->Press();
    EXPECT_EQ(Page(), step.page) << (step.right ? "right" : "left");
  }
}

TEST_F(PagingTest, AFullSinglePageLeavesTheRightArrowAsTheSceneSetIt) {
  for (bool right : {false, true}) {
    Build(3, 3, right);
    EXPECT_EQ(Page(), right ? "0 1 2 .>" : "0 1 2 ..");
    World::Reset();
    // These point into the world just reset; left in place, Page would read them before the new
    // slots.
    slots_.clear();
  }
}

TEST_F(PagingTest, ReenablingThePanelShowsPageOneAgain) {
  Build(7, 3, false);
  // Moves to "3 4 5 <>", so page one afterwards can come only from switching the panel off and on.
  inserter_->rightArrow->Press();
  inserter_->gameObject().SetActive(false);
  inserter_->gameObject().SetActive(true);
  Frames(1);
  EXPECT_EQ(Page(), "0 1 2 .>");
}

TEST_F(ItemsTest, WatchingTheLastAdvertisementOwnsAndSelectsTheItem) {
  CharacterColorButton* slot = &OneSlot();
  Listen();
  slot->GetInfoFromInserter(Item<CharacterColor_Info>("Color 5", 3));
  EXPECT_EQ(slot->remainingAdTMP->text, "0/3");
  EXPECT_EQ(Look(*slot), "gray ad ");
  slot->OnAdWatched();
  slot->OnAdWatched();
  EXPECT_EQ(slot->remainingAdTMP->text, "2/3");
  EXPECT_EQ(Look(*slot), "gray ad ");
  // Two of three advertisements change the count alone; nothing is worn or announced yet.
  EXPECT_TRUE(recorder_->heard.empty());
  slot->OnAdWatched();
  EXPECT_EQ(PlayerPrefs::GetInt("Icons//Color 5"), 3);
  EXPECT_EQ(slot->remainingAdTMP->text, "3/3");
  EXPECT_EQ(Look(*slot), "highlight select ");
  EXPECT_EQ(recorder_->heard, (std::vector<std::string>{"colour 5", "clicked Slot", "power-up"}));
}

TEST_F(ItemsTest, OwnershipFollowsTheStoredCountUnderAdressSlashName) {
  struct Case {
    const char* adress;
    int stored, needed;
    const char* key;
    const char* count;
    bool owned;
  };
  // Owned means stored >= needed: 0 of 0 is owned, 1 of 2 is not, and 4 of 3 is owned and shown
  // uncapped as "4/3".
  const Case cases[] = {
      {"Icons/", 0, 0, "Icons//Color 1", "0/0", true},
      {"Icons", 1, 2, "Icons/Color 1", "1/2", false},
      {"A/", 4, 3, "A//Color 1", "4/3", true},
  };
  CharacterColorButton* slot = &OneSlot();
  for (const Case& c : cases) {
    // Stored first, because the slot reads the count as it takes the item. One slot serves all the
    // cases, so it must also switch from owned to unowned and back.
    PlayerPrefs::SetInt(c.key, c.stored);
    slot->GetInfoFromInserter(Item<CharacterColor_Info>("Color 1", c.needed, c.adress));
    EXPECT_EQ(slot->remainingAdTMP->text, c.count) << c.key;
    EXPECT_EQ(slot->selectImgGO->activeSelf(), c.owned) << c.key;
    EXPECT_EQ(slot->adButtonHolder->activeSelf(), !c.owned) << c.key;
  }
}

TEST_F(ItemsTest, SelectingHighlightsOneButtonOfItsKindOnly) {
  std::vector<CharacterColorButton*> colours;
  HammerModelButton* hammer;
  {
    BuildScope scope;
    for (const char* name : {"Color A", "Color B", "Color C"}) colours.push_back(&Slot<CharacterColorButton>(name));
    hammer = &Slot<HammerModelButton>("Hammer A");
  }
  Frames(2);
  for (std::size_t i = 0; i < colours.size(); ++i) {
    // Adding 2 gives colours 2, 3 and 4, which keeps them clear of the worn "1".
    colours[i]->GetInfoFromInserter(Item<CharacterColor_Info>("Color " + std::to_string(i + 2), 0));
  }
  hammer->GetInfoFromInserter(Item<HammerModel_Info>("Hammer 1", 0));
  // The worn colour "1" is none of these; the worn hammer "1" is.
  EXPECT_EQ(Look(*hammer), "highlight select ");
  // Selecting B and then C must move the highlight; A is never selected, and the hammer belongs to
  // another kind.
  colours[1]->OnSelected();
  colours[2]->OnSelected();
  EXPECT_EQ(Look(*colours[0]), "select ");
  EXPECT_EQ(Look(*colours[1]), "select ");
  EXPECT_EQ(Look(*colours[2]), "highlight select ");
  EXPECT_EQ(Look(*hammer), "highlight select ");
}

TEST_F(ItemsTest, TabsShowTheirOwnPanelOnly) {
  std::vector<MenuButton*> tabs;
  {
    BuildScope scope;
    CreateGameObject("menu").AddComponent<ShopMenuController>();
    for (const char* name : {"Colors", "Hammers", "Equipment"}) {
      MenuButton& tab = CreateGameObject(std::string(name) + " Tab").AddComponent<MenuButton>();
      tab.itemPanelGO = &CreateGameObject(std::string(name) + " Panel");
      tabs.push_back(&tab);
    }
  }
  Frames(1);
  // The middle tab is used so that a panel on either side has to hide.
  tabs[1]->OnClick();
  EXPECT_FALSE(tabs[0]->itemPanelGO->activeSelf());
  EXPECT_TRUE(tabs[1]->itemPanelGO->activeSelf());
  EXPECT_FALSE(tabs[2]->itemPanelGO->activeSelf());
}

TEST_F(ItemsTest, PointLabelShowsTheStoredTotalWhenShown) {
  ScoreHolderShop* holder;
  {
    BuildScope scope;
    holder = &CreateGameObject("score").AddComponent<ScoreHolderShop>();
    holder->scoreTMP = &CreateGameObject("label").AddComponent<Text>();
  }
  EXPECT_EQ(holder->scoreTMP->text, "$0");
  PlayerPrefs::SetInt("point", 1250);
  // No frame runs between here and the check, so the label must refresh during the enabling
  // itself.
  holder->gameObject().SetActive(false);
  holder->gameObject().SetActive(true);
  EXPECT_EQ(holder->scoreTMP->text, "$1250");
}

// The shipped items: each loads, has its icon, and names a look that exists.
TEST(ShopAssetsTest, EveryShippedItemHasItsIconAndItsLook) {
  struct Shelf {
    const char* folder;
    const char* look;  // where the item's name must name an asset; "" for none
    int count;
  };
  const Shelf shelves[] = {{"Shop Items/Character Colors/Color ", "Buttons/Character Colors/", 7},
                           {"Shop Items/Hammer Models/Hammer ", "Buttons/Hammer Models/", 7}};
  for (const Shelf& shelf : shelves) {
    for (int i = 1; i <= shelf.count; ++i) {
      const std::string path = shelf.folder + std::to_string(i);
      // Both shelves load through one info type; the checks need just its icon path and reward
      // number.
      const auto* info = Resources::Load<CharacterColor_Info>(path);
      ASSERT_NE(info, nullptr) << path;
      EXPECT_TRUE(Resources::Exists(info->IconPath())) << path;
      EXPECT_TRUE(Resources::Exists(shelf.look + info->rewardNameAsNumber)) << path;
    }
  }
  // The golden hammer's model has no item on the shelf, so the loop above does not reach it.
  EXPECT_TRUE(Resources::Exists("Buttons/Hammer Models/-1"));
  const auto* hat = Resources::Load<EquipmentButton_Info>("Shop Items/Equipment/Top Hat 2");
  ASSERT_NE(hat, nullptr);
  EXPECT_EQ(hat->equipment.hat, "2");
  EXPECT_TRUE(Resources::Exists(hat->IconPath()));
}

}  // namespace
