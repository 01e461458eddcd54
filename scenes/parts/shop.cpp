/*
 * Builds the shop: a hidden canvas with three tabbed pages of item cards, the button on the main
 * canvas that opens it, and the controller that both the opening and the exit button call. Each
 * page fills an InfoInserter with its loaded items, its cards and its arrows, and each card hands
 * its parts to a slot component. The cards' advertisement buttons get no click handler here; they
 * go into the rewarded list together with the reward to run. BuildShop ties this together and must
 * build the canvas before it binds the exit button.
 */
#include "scenes/parts/shop.h"

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/storage/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_object.h"
#include "scenes/parts/drawn_sprites.h"
#include "scenes/parts/palette.h"
#include "scenes/parts/shop_cosmetics.h"
#include "scenes/parts/shop_store.h"
#include "scenes/parts/ui_kit.h"
#include "shop/events/ShopButtonController.h"
#include "shop/events/ShopButtonEvents.h"
#include "shop/items/CharacterColorButton.h"
#include "shop/items/EquipmentButton.h"
#include "shop/items/HammerModelButton.h"
#include "shop/items/InfoInserter.h"
#include "shop/items/MenuButton.h"
#include "shop/items/ScoreHolderShop.h"
#include "shop/items/ShopButton_Info.h"
#include "shop/items/ShopMenuController.h"

namespace scenes {
namespace {

using namespace Zerv::ShopButtons;
using vz::Color;
using namespace palette;
using vz::Vector2;

// Cooler than the pop-up cards, to sit on the shop's blue window.
const Color kShopCard = Color::FromBytes(246, 244, 255);

constexpr Vector2 kWindowSize{980, 1060};
constexpr Vector2 kCardSize{250, 400};
constexpr float kCardGap = 22.0f;
// Three cards take 3 * 272 = 816 of the window's 980, and the arrows most of the rest. A fourth
// would need 1088, so the window or the cards must change with this number.
constexpr int kSlots = 3;

// --- one item card ----------------------------------------------------------------------

struct Card {
  ShopButtonAbstract* slot = nullptr;
  vz::Button* adButton = nullptr;
};

// Fills a card from back to front, as later children lie over earlier ones: frame, face, icon,
// gray cover, select button, advertisement holder. The slot gets pointers to the parts that
// change, among them the icon twice, plain and inside the select button.
void DressCard(ShopButtonAbstract& slot, vz::RectTransform& card) {
  // Shared by both icons, so the picture does not jump when one takes the other's place.
  const ui::Place icon{ui::kTop, {0, -24}, {180, 180}};
  // Behind the card, so it shows as a gold frame around it.
  vz::Image& frame = ui::RoundedPanel("Highlight", card, {ui::kCentre, {0, 0}, kCardSize + Vector2(26, 26)}, kGold, 46);
  frame.raycastTarget = false;
  frame.gameObject().SetActive(false);
  slot.highlightedImgGO = &frame.gameObject();
  vz::Image& face = ui::RoundedPanel("Face", card, {ui::kCentre, {0, 0}, kCardSize}, kShopCard, 36);
  face.raycastTarget = false;

  vz::Image& img = ui::Panel("Icon", card, icon, Color::White());
  img.preserveAspect = true;
  img.raycastTarget = false;
  slot.img = &img;
  slot.imgGO = &img.gameObject();

  vz::Image& gray =
      ui::RoundedPanel("Gray", card, {ui::kCentre, {0, 0}, kCardSize}, Color(0.22f, 0.24f, 0.33f, 0.55f), 36);
  gray.raycastTarget = false;
  // A child of the gray cover, so the badge shows and hides with it.
  vz::Image& badge = ui::RoundedPanel("Locked", gray.rectTransform(), {ui::kTop, {0, -172}, {176, 48}}, kInk, 24);
  badge.raycastTarget = false;
  ui::Label("Caption", badge.rectTransform(), {ui::kCentre, {0, 0}, {176, 48}}, "LOCKED", 30, Color::White());
  slot.grayImgGO = &gray.gameObject();

  // Owned: the icon itself is the button that puts the item on.
  vz::Image& select = ui::Panel("Select", card, {ui::kCentre, {0, 0}, kCardSize}, Color::Clear());
  vz::Image& selectIcon = ui::Panel("Select Icon", select.rectTransform(), icon, Color::White());
  selectIcon.preserveAspect = true;
  selectIcon.raycastTarget = false;
  vz::Image& wear = ui::RoundedPanel("Wear", select.rectTransform(), {ui::kBottom, {0, 24}, {200, 80}}, kGreen, 40);
  wear.raycastTarget = false;
  ui::Label("Caption", wear.rectTransform(), {ui::kCentre, {0, 0}, {200, 80}}, "WEAR", 40, Color::White());
  // The clear image over the whole card takes the tap; the pictures on it have raycastTarget off
  // so that they do not get in its way.
  select.gameObject().AddComponent<vz::Button>().onClick.Add(&slot, &ShopButtonAbstract::OnSelected);
  slot.selectImg = &selectIcon;
  slot.selectImgGO = &select.gameObject();

  // Comes last so that its button lies over the select button, which spans the whole card.
  // MakeCard adds that button to this same holder, so count and button hide together.
  vz::RectTransform& ad = ui::Rect("Ad Button Holder", card, {ui::kBottom, {0, 0}, {kCardSize.x, 180}});
  slot.remainingAdTMP = &ui::Label("Count", ad, {ui::kTop, {0, -14}, {240, 50}}, "0/1", 40, kInk);
  slot.adButtonHolder = &ad.gameObject();
}

template <class Kind>
Card MakeCard(vz::RectTransform& row, int index) {
  // Centred on the row: index 0, 1 and 2 give -272, 0 and 272.
  const float x = (static_cast<float>(index) - (kSlots - 1) * 0.5f) * (kCardSize.x + kCardGap);
  vz::RectTransform& card = ui::Rect("Slot " + std::to_string(index + 1), row, {ui::kCentre, {x, 0}, kCardSize});
  Kind& slot = card.gameObject().AddComponent<Kind>();
  DressCard(slot, card);
  Card made{&slot, nullptr};
  // DressCard has just set adButtonHolder, so it must run first. The word "template" is needed
  // because the type of slot depends on Kind.
  vz::RectTransform& holder = *slot.adButtonHolder->template GetComponent<vz::RectTransform>();
  made.adButton = &ui::RoundedButton("Watch Ad", holder, {ui::kBottom, {0, 24}, {200, 80}}, kViolet, "\u25B6 AD", 40);
  return made;
}

// --- one tab's page -----------------------------------------------------------------------

struct Shelf {
  const char* name;    // the tab's caption and the panel's name
  // Must end in a slash, as LoadItems joins it to the item's name with nothing between.
  const char* folder;  // where the item assets are
  std::vector<std::string> items;
};

// Returns the items in shelf order, fewer or none if loads fail. The pointers do not own the
// items, so these must outlive the page that keeps them.
template <class Info>
std::vector<const ShopButton_Info*> LoadItems(const Shelf& shelf) {
  std::vector<const ShopButton_Info*> infos;
  for (const std::string& item : shelf.items) {
    // A missing or broken item is logged by the loader and left off the page.
    if (const Info* info = vz::Resources::Load<Info>(std::string(shelf.folder) + item)) infos.push_back(info);
  }
  return infos;
}

// Kind and Info have to match, a slot and the item it shows; both are stored as base pointers, so
// a wrong pair still compiles. With a null rewarded list the page is built in full, but its
// advertisement buttons join no placement.
template <class Kind, class Info>
vz::GameObject& BuildPage(vz::RectTransform& area, const Shelf& shelf, RewardedPlacements* rewarded) {
  vz::RectTransform& page = ui::Fill(std::string(shelf.name) + " Panel", area);
  auto& inserter = page.gameObject().AddComponent<InfoInserter>();
  inserter.buttonInfos = LoadItems<Info>(shelf);
  vz::RectTransform& row = ui::Rect("Slots", page, {ui::kCentre, {0, 10}, {kSlots * (kCardSize.x + kCardGap), 420}});
  for (int i = 0; i < kSlots; ++i) {
    Card card = MakeCard<Kind>(row, i);
    inserter.shopButtons.emplace_back(card.slot);
    if (!rewarded) continue;
    // Copied into the handler, which runs after this loop is over; the test inside covers a slot
    // that is gone by then.
    vz::Ref<ShopButtonAbstract> slot = card.slot;
    // The name counts slots, not items: the first card of Colors is shop_Colors_1 whichever item
    // it shows. Renaming a shelf also renames its placements.
    rewarded->push_back({"shop_" + std::string(shelf.name) + "_" + std::to_string(i + 1), card.adButton,
                         [slot] {
                           if (slot) slot->OnAdWatched();
                         },
                         [] {}});
  }
  // Half of 816 plus 40 is 448; an arrow 72 wide then ends at 484, just inside the window's half
  // width of 490.
  const float arrowX = kSlots * (kCardSize.x + kCardGap) * 0.5f + 40.0f;
  inserter.leftArrow = &ui::RoundedButton("Left Arrow", page, {ui::kCentre, {-arrowX, 10}, {72, 140}}, kGold, "<", 64);
  inserter.rightArrow = &ui::RoundedButton("Right Arrow", page, {ui::kCentre, {arrowX, 10}, {72, 140}}, kGold, ">", 64);
  return page.gameObject();
}

// --- the window ---------------------------------------------------------------------------

const Shelf kColors{"Colors",
                    "Shop Items/Character Colors/",
                    {"Color 1", "Color 2", "Color 3", "Color 4", "Color 5", "Color 6", "Color 7"}};
const Shelf kHammers{"Hammers",
                     "Shop Items/Hammer Models/",
                     {"Hammer 1", "Hammer 2", "Hammer 3", "Hammer 4", "Hammer 5", "Hammer 6", "Hammer 7"}};
const Shelf kGear{"Gear",
                  "Shop Items/Equipment/",
                  {"Top Hat 1", "Top Hat 2", "Shades 1", "Shades 2", "Bangle 1", "Bangle 2", "Mitts 1", "Mitts 2"}};

// Page, shelf and colour are matched by index, so the three lists need the same order, and a new
// page needs an entry in each. The -1 centres three tabs: x is -300, 0 and 300, which leaves 20
// between tabs 280 wide.
void Tabs(vz::RectTransform& window, const std::vector<vz::GameObject*>& pages, const Shelf* const shelves[]) {
  const Color colors[] = {kRed, kGoldDeep, kGreen};
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const float x = (static_cast<float>(i) - 1.0f) * 300.0f;
    vz::Button& button = ui::RoundedButton(std::string(shelves[i]->name) + " Tab", window,
                                           {ui::kTop, {x, -190}, {280, 96}}, colors[i], shelves[i]->name, 44);
    auto& tab = button.gameObject().AddComponent<MenuButton>();
    tab.itemPanelGO = pages[i];
    button.onClick.Add(&tab, &MenuButton::OnClick);
  }
}

void Header(vz::RectTransform& window) {
  ui::Title("Title", window, {ui::kTop, {0, -40}, {600, 110}}, "SHOP", 96, kGold, kGoldDeep);
  vz::Image& chip = ui::RoundedPanel("Points", window, {ui::kTopLeft, {36, -48}, {230, 80}}, Color(0, 0, 0, 0.3f), 40);
  vz::Text& total = ui::Label("Total", chip.rectTransform(), {ui::kCentre, {0, 0}, {210, 80}}, "$0", 46);
  chip.gameObject().AddComponent<ScoreHolderShop>().scoreTMP = &total;
  ui::Label("Hint", window, {ui::kBottom, {0, 50}, {900, 60}}, "Watch videos to unlock new looks!", 40,
            Color(1, 1, 1, 0.85f));
}

vz::GameObject& ShopCanvas(ShopParts& parts, RewardedPlacements* rewarded) {
  vz::Canvas& canvas = vz::CreateCanvas("Shop Canvas");
  canvas.sortingOrder = 10;
  vz::GameObject& go = canvas.gameObject();
  go.AddComponent<ShopButtonEvents>();
  go.AddComponent<ShopMenuController>();
  vz::RectTransform& root = *go.GetComponent<vz::RectTransform>();
  ui::FullScreenShade("Shade", root, Color(0.05f, 0.07f, 0.15f, 0.45f));
  vz::RectTransform& window =
      ui::RoundedPanel("Window", root, {ui::kCentre, {0, -40}, kWindowSize}, kWindow, 60).rectTransform();
  Header(window);
  vz::RectTransform& area = ui::Rect("Item Panels", window, {ui::kCentre, {0, -50}, {kWindowSize.x, 560}});
  const Shelf* const shelves[] = {&kColors, &kHammers, &kGear};
  // A braced list is evaluated left to right, so the placements join the rewarded list in tab
  // order, nine in all.
  std::vector<vz::GameObject*> pages{&BuildPage<CharacterColorButton, CharacterColor_Info>(area, kColors, rewarded),
                                     &BuildPage<HammerModelButton, HammerModel_Info>(area, kHammers, rewarded),
                                     &BuildPage<EquipmentButton, EquipmentButton_Info>(area, kGear, rewarded)};
  pages[1]->SetActive(false);
  pages[2]->SetActive(false);
  Tabs(window, pages, shelves);
  BuildModelStore(root, window);
  parts.exitButton = &ui::RoundedButton("Exit", window, {ui::kTopRight, {-30, -40}, {100, 100}}, kRed, "X", 56);
  go.SetActive(false);
  return go;
}

vz::Button& ShopButton(vz::GameObject& mainCanvas) {
  vz::RectTransform& root = *mainCanvas.GetComponent<vz::RectTransform>();
  const ui::Place place{{0.0f, 0.0f}, {40, 560}, {210, 210}};
  vz::Button& button = ui::Button("Shop Button", root, place, kViolet, "", 44);
  button.GetComponent<vz::Image>()->sprite = sprites::RoundedRect(place.size, 56, sprites::kQuarterDetail);
  vz::RectTransform& face = *button.GetComponent<vz::RectTransform>();
  vz::Image& icon = ui::Panel("Icon", face, {ui::kTop, {0, -14}, {130, 130}}, Color::White());
  icon.sprite = vz::Sprite::Load("Buttons/Hammer Models/2");
  icon.preserveAspect = true;
  icon.raycastTarget = false;
  ui::Label("Caption", face, {ui::kBottom, {0, 10}, {210, 64}}, "SHOP", 48);
  return button;
}

}  // namespace

ShopParts BuildShop(const ShopOptions& options) {
  ShopParts parts;
  // Dressing needs both the hero and the hammer; with either one missing it is skipped and the
  // shop is still built.
  if (options.hero && options.hammer) DressCosmetics(*options.hero, *options.hammer);
  vz::GameObject& shopCanvas = ShopCanvas(parts, options.rewarded);
  parts.shopCanvas = &shopCanvas;

  // On an object of its own, outside both canvases, so that it stays active when one of them is
  // hidden.
  auto& controller = vz::CreateGameObject("Shop Button Controller").AddComponent<ShopButtonController>();
  controller.mainCanvasGO = options.mainCanvas;
  controller.shopCanvasGO = &shopCanvas;
  parts.exitButton->onClick.Add(&controller, &ShopButtonController::ShopExitButtonFunction);
  // Without a main canvas there is no opening button and parts.shopButton is left as it was; the
  // exit button is bound either way.
  if (options.mainCanvas) {
    vz::Button& button = ShopButton(*options.mainCanvas);
    button.onClick.Add(&controller, &ShopButtonController::ShopButtonFunction);
    controller.shopButtonGO = &button.gameObject();
    parts.shopButton = &button;
  }
  parts.controller = &controller;
  return parts;
}

}  // namespace scenes
