/*
 * Builds the character store in code and wires its buttons to the managers that run it.
 * BuildModelStore makes the model selector and its preview camera first, then the store panel with
 * four tab pages, and at the end the close and open buttons. One colour table feeds both the
 * button portraits and the model templates, so a tab and an index name the same figure in both.
 * Opening the store turns the preview camera on and hides the shop window, and closing it does the
 * reverse. The tab builders lean on the child order that ModelButton sets up.
 */
#include "scenes/parts/shop_store.h"

#include <memory>
#include <string>
#include <vector>

#include "gameplay/core/GameLayers.h"
#include "platform/core/game_object.h"
#include "platform/core/prefab.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_object.h"
#include "scenes/parts/drawn_sprites.h"
#include "scenes/parts/layout.h"
#include "scenes/parts/palette.h"
#include "scenes/parts/reward_art.h"
#include "scenes/parts/shape_kit.h"
#include "scenes/parts/store_art.h"
#include "scenes/parts/store_effects.h"
#include "scenes/parts/ui_kit.h"
#include "shop/store/ModelScriptable.h"
#include "shop/store/ModelSelector.h"
#include "shop/store/NewPanelManager.h"
#include "shop/store/PopularPanelManager.h"
#include "shop/store/StoreManager.h"
#include "shop/store/UIModelRot.h"
#include "shop/store/starPanelManager.h"

namespace scenes {
namespace {

using vz::Color;
using namespace palette;
using vz::Vector2;
using vz::Vector3;

// The preview stands far off to the side, where only its own camera looks.
constexpr Vector3 kPreviewAt{500, 0, 0};
// Tied to the six handlers button1 to button6 and adv1 to adv6 and to the three-by-two grid. A
// larger value would leave null entries in the handler tables below, so it can't be raised alone.
constexpr int kModelsPerTab = 6;

// --- the models -----------------------------------------------------------------------

struct Figure {
  // The first colour paints trunk, head and legs, the second the patch on the front; the button
  // portraits take the same pair.
  Color body, belly;
};

// Rows are tabs in the order new, popular, star, and columns are button positions. Reordering a
// row moves portrait and model together, since both read the same entry.
const Figure kFigures[3][kModelsPerTab] = {
    {{Color::FromBytes(250, 148, 46), Color::FromBytes(255, 214, 140)},
     {Color::FromBytes(64, 158, 242), Color::FromBytes(190, 226, 255)},
     {Color::FromBytes(92, 199, 77), Color::FromBytes(210, 245, 190)},
     {Color::FromBytes(250, 115, 168), Color::FromBytes(255, 210, 228)},
     {Color::FromBytes(148, 97, 230), Color::FromBytes(222, 204, 255)},
     {Color::FromBytes(250, 217, 51), Color::FromBytes(255, 244, 190)}},
    {{Color::FromBytes(230, 70, 60), Color::FromBytes(255, 200, 190)},
     {Color::FromBytes(40, 40, 50), Color::FromBytes(200, 200, 210)},
     {Color::FromBytes(250, 250, 250), Color::FromBytes(255, 190, 200)},
     {Color::FromBytes(51, 204, 194), Color::FromBytes(200, 255, 250)},
     {Color::FromBytes(140, 90, 60), Color::FromBytes(230, 200, 170)},
     {Color::FromBytes(120, 130, 150), Color::FromBytes(220, 225, 235)}},
    {{Color::FromBytes(255, 200, 60), Color::FromBytes(255, 240, 180)},
     {Color::FromBytes(190, 200, 215), Color::FromBytes(245, 248, 255)},
     {Color::FromBytes(205, 127, 50), Color::FromBytes(245, 205, 160)},
     {Color::FromBytes(110, 60, 200), Color::FromBytes(255, 200, 60)},
     {Color::FromBytes(20, 160, 90), Color::FromBytes(255, 200, 60)},
     {Color::FromBytes(220, 40, 90), Color::FromBytes(255, 200, 60)}},
};
// Same order as the rows of kFigures; the names go into the template names, so tab 1, index 2
// becomes "Popular Model 3".
const char* const kTabNames[3] = {"New", "Popular", "Star"};

// Stacks primitives under one empty object whose origin lies near the feet. The front is towards
// -z: belly, eyes and pupils all have negative z.
vz::GameObject& BuildFigure(const std::string& name, const Figure& f, vz::Transform* parent) {
  using P = vz::PrimitiveType;
  auto body = shape::Lit(f.body);
  auto belly = shape::Lit(f.belly);
  // The eye materials are made on the first call and shared by every later figure; body and belly
  // are requested for each figure, as their colours differ.
  static const auto white = shape::Lit("Store Eye", Color(1, 1, 1));
  static const auto ink = shape::Lit("Store Pupil", Color(0.04f, 0.04f, 0.07f));
  vz::GameObject& go = vz::CreateGameObject(name, parent);
  vz::Transform& t = go.transform();
  shape::Part("Part", t, P::Sphere, {0, 0.75f, 0}, {1.1f, 1.2f, 1.0f}, body);
  shape::Part("Part", t, P::Sphere, {0, 0.7f, -0.3f}, {0.7f, 0.8f, 0.5f}, belly);
  shape::Part("Part", t, P::Sphere, {0, 1.75f, 0}, Vector3(1.0f), body);
  // One pass per side. The pupil's centre lies 0.1 further forward than the white's, so it isn't
  // buried in it, and the leg stands wider than the eye: 0.2 * 2.2 puts it at 0.44 from the
  // middle.
  for (float x : {-0.2f, 0.2f}) {
    shape::Part("Part", t, P::Sphere, {x, 1.85f, -0.42f}, {0.3f, 0.36f, 0.2f}, white);
    shape::Part("Part", t, P::Sphere, {x, 1.83f, -0.52f}, {0.15f, 0.19f, 0.08f}, ink);
    shape::Part("Part", t, P::Capsule, {x * 2.2f, 0.1f, 0}, {0.3f, 0.22f, 0.3f}, body);
  }
  return go;
}

// The selector keeps a pointer to this list, so it has to outlive the call and is static. It is
// emptied on each call, or a second scene build would leave twelve models in a tab instead of six.
// A call therefore also replaces what an earlier selector points at.
ModelScriptable& Models() {
  static ModelScriptable models;
  models = {};
  // Follows the row order of kFigures; a swap here would show one tab's portraits over another
  // tab's models.
  std::vector<vz::Prefab>* lists[3] = {&models.newModels, &models.popularModels, &models.starModels};
  for (int tab = 0; tab < 3; ++tab) {
    for (int i = 0; i < kModelsPerTab; ++i) {
      const std::string name = std::string(kTabNames[tab]) + " Model " + std::to_string(i + 1);
      const Figure figure = kFigures[tab][i];
      // The template runs long after this loop, so the lambda holds its own copies of the name and
      // the colours.
      lists[tab]->push_back(
          {name, [name, figure](vz::Transform* p) -> vz::GameObject& { return BuildFigure(name, figure, p); }});
    }
  }
  return models;
}

// Makes an empty object that only marks a place. The position is set after parenting, through
// set_position rather than a local offset.
vz::Transform& Point(const char* name, Vector3 at, vz::Transform* parent = nullptr) {
  vz::GameObject& go = vz::CreateGameObject(name, parent);
  go.transform().set_position(at);
  return go.transform();
}

// The selector, its two points and the preview camera, which shows only while the store
// does.
vz::GameObject& Selector() {
  // Two places are handed over: one in the level and one far away for the preview. The particle
  // point shares the preview's position, so the appearance effect plays where the preview camera
  // looks.
  auto& selector = vz::CreateGameObject("Model Selector").AddComponent<ModelSelector>();
  selector.playerModels = &Models();
  selector.modelCreatePoint = &Point("Model Create Point", layout::kStoreModelAt);
  vz::Transform& preview = Point("Create Point UI", kPreviewAt);
  preview.set_eulerAngles({0, 180, 0});  // the figures face -z, the camera +z
  preview.gameObject().AddComponent<UIModelRot>();
  selector.createPointUI = &preview;
  selector.particlePoint = &Point("Particle Point", kPreviewAt);
  selector.particlePrefab = ModelAppearanceEffect();

  vz::GameObject& cameraGo = vz::CreateGameObject("Preview Camera");
  // Aimed below the model, so it stands in the open top of the store's screen.
  cameraGo.transform().set_position(kPreviewAt + Vector3(0, -1.35f, -12.0f));
  // Camera and target have the same height, so the view is level and its axis passes 1.35 below
  // the model's origin. At distance 12 a 40 degree field reaches about 12 * tan(20°) = 4.4 units
  // to either side of that axis.
  cameraGo.transform().LookAt(kPreviewAt + Vector3(0, -1.35f, 0));
  auto& camera = cameraGo.AddComponent<vz::Camera>();
  // Clearing depth alone keeps the picture already drawn, so the model appears over it without a
  // background of its own. The depth of 5 puts this camera after those with lower values.
  camera.clearFlags = vz::CameraClearFlags::Depth;
  camera.depth = 5;
  camera.fieldOfView = 40;
  // The mask is a single layer bit, so a model that isn't on this layer doesn't show in the
  // preview.
  camera.cullingMask = 1 << game_layers::kModelPreview;
  // Starts off to match the closed store; the open and close listeners in BuildModelStore switch
  // it.
  cameraGo.SetActive(false);
  return cameraGo;
}

// --- the interface ----------------------------------------------------------------------

// A model button: its parent's image is the highlight frame. In the new and popular tabs
// its first child is the lock and its second the model's number; the star tab locks by
// the interactable state alone, so it has no lock child.
vz::Button& ModelButton(vz::RectTransform& grid, int tab, int i) {
  // Index to place: i % 3 - 1 gives columns at -250, 0 and 250, and the first three indices take
  // the upper row. Index 4 lands at (0, -150). The frame is 20 larger than the face, which shows
  // 10 units of gold on each side.
  const Vector2 size{200, 200};
  const float x = static_cast<float>(i % 3 - 1) * 250.0f;
  const float y = i < 3 ? 120.0f : -150.0f;
  vz::Image& frame = ui::RoundedPanel("Frame " + std::to_string(i + 1), grid,
                                      {ui::kCentre, {x, y}, size + Vector2(20, 20)}, kGold, 40);
  frame.raycastTarget = false;
  // Only the image is switched off, not the object: the face is a child of the frame and would
  // vanish with it.
  frame.set_enabled(false);
  vz::Image& face =
      ui::Panel("Model " + std::to_string(i + 1), frame.rectTransform(), {ui::kCentre, {0, 0}, size}, Color::White());
  face.sprite = store_art::Portrait(kFigures[tab][i].body, kFigures[tab][i].belly);
  vz::Button& button = face.gameObject().AddComponent<vz::Button>();
  // The lock must be made before the number to be child 0; NewTab reaches it by that index. For
  // tab 2 the number becomes child 0 instead.
  if (tab != 2) {
    vz::Image& lock =
        ui::RoundedPanel("Lock", face.rectTransform(), {ui::kCentre, {0, 0}, size}, Color(0.1f, 0.1f, 0.18f, 0.6f), 34);
    // The overlay covers the whole face, so it stays out of hit tests and leaves the tap to the
    // button beneath.
    lock.raycastTarget = false;
    ui::Label("Caption", lock.rectTransform(), {ui::kCentre, {0, 0}, size}, "LOCKED", 34);
  }
  ui::Label("Number", face.rectTransform(), {ui::kCentre, {0, 10}, {200, 80}}, "#" + std::to_string(i + 1), 60);
  return button;
}

// A template because it needs nothing from a manager but the six method names, so the managers
// need no common base for it. The list must hold at least kModelsPerTab buttons; index 0 goes to
// button1, index 5 to button6.
template <class Manager>
void BindModelButtons(Manager& manager, const std::vector<vz::Button*>& buttons) {
  void (Manager::*ops[kModelsPerTab])() = {&Manager::button1, &Manager::button2, &Manager::button3,
                                           &Manager::button4, &Manager::button5, &Manager::button6};
  for (int i = 0; i < kModelsPerTab; ++i) buttons[static_cast<std::size_t>(i)]->onClick.Add(&manager, ops[i]);
}

// Returns the buttons in index order, left to right and then the lower row. The managers' lists
// and BindModelButtons rely on that order.
std::vector<vz::Button*> Grid(vz::RectTransform& panel, int tab) {
  vz::RectTransform& grid = ui::Rect("Models", panel, {ui::kTop, {0, -40}, {760, 560}});
  std::vector<vz::Button*> buttons;
  for (int i = 0; i < kModelsPerTab; ++i) buttons.push_back(&ModelButton(grid, tab, i));
  return buttons;
}

// The coin target comes from outside because it sits on the store panel, above the tabs' window,
// while the rest of this tab lives on its page.
void NewTab(vz::RectTransform& panel, vz::GameObject& managers, vz::RectTransform& coinTarget) {
  auto& fresh = managers.AddComponent<NewPanelManager>();
  std::vector<vz::Button*> buttons = Grid(panel, 0);
  // The first model is kept apart from the list, so the list is shifted by one: newButtons[0] is
  // the button marked "#2", and the list holds five.
  fresh.newButtonsDefault = buttons[0];
  // Child 0 is the lock only because ModelButton builds it before the number.
  buttons[0]->transform().GetChild(0)->gameObject().SetActive(false);  // model 0 is free
  for (int i = 1; i < kModelsPerTab; ++i) fresh.newButtons.emplace_back(buttons[static_cast<std::size_t>(i)]);
  BindModelButtons(fresh, buttons);
  vz::Button& unlock =
      ui::RoundedButton("Unlock Model", panel, {ui::kBottom, {-190, 40}, {340, 96}}, kViolet, "UNLOCK", 42);
  fresh.unlockModelButton = &unlock;
  fresh.randomButton = unlock.GetComponent<vz::RectTransform>();
  vz::Button& free = ui::RoundedButton("Get Free", panel, {ui::kBottom, {190, 40}, {340, 96}}, kGreen, "FREE $", 42);
  free.onClick.Add(&fresh, &NewPanelManager::freeMoneyButton);
  fresh.getfreeButton = free.GetComponent<vz::RectTransform>();
  // Anchored to the left edge of the free button, so it moves with the button and marks where the
  // coin flight begins.
  vz::Image& coin = ui::Picture("Coin", *free.GetComponent<vz::RectTransform>(), {{0.0f, 0.5f}, {18, 0}, {56, 56}},
                                reward_art::Coin());
  fresh.moneyIconFirstPoint = &coin;
  fresh.moneyTargetIcon = &coinTarget;
}

// Fills two parents: the grid and gift button go on the tab's page, the claim pop-up on the wider
// canvas so that it isn't confined to the page. All six buttons enter the list here, with no
// separate first model. The manager is returned so the caller can add its tab handler.
PopularPanelManager& PopularTab(vz::RectTransform& panel, vz::RectTransform& canvas, vz::GameObject& managers) {
  auto& popular = managers.AddComponent<PopularPanelManager>();
  std::vector<vz::Button*> buttons = Grid(panel, 1);
  for (vz::Button* b : buttons) popular.popularButtons.emplace_back(b);
  BindModelButtons(popular, buttons);
  ui::RoundedButton("Gift", panel, {ui::kBottom, {0, 40}, {420, 96}}, kGoldDeep, "OPEN GIFT", 42)
      .onClick.Add(&popular, &PopularPanelManager::openModelImage);

  vz::Image& shade = ui::FullScreenShade("Claim Pop Up", canvas, Color(0.05f, 0.07f, 0.15f, 0.7f));
  vz::RectTransform& pop = shade.rectTransform();
  ui::Title("Title", pop, {ui::kCentre, {0, 420}, {900, 120}}, "A GIFT!", 96, kGold, kGoldDeep);
  popular.fillImagePanel = &shade.gameObject();
  popular.fillImagePoint = &ui::Rect("Picture Point", pop, {ui::kCentre, {0, 80}, {10, 10}}).transform();
  // The picture the pop-up copies: a wrapped gift in rays, which opens on the model.
  vz::Image& picture = ui::Picture("Gift Picture", pop, {ui::kCentre, {0, 80}, {560, 560}}, store_art::Rays());
  // The nesting is picture, then wrap, then model. The wrap and the model therefore travel with
  // the picture when it is copied.
  vz::Image& wrap =
      ui::Picture("Wrap", picture.rectTransform(), {ui::kCentre, {0, 0}, {320, 320}}, store_art::GiftBox());
  vz::Image& inside = ui::Picture("Model", wrap.rectTransform(), {ui::kCentre, {0, 0}, {300, 300}},
                                  store_art::Portrait(kFigures[1][0].body, kFigures[1][0].belly));
  // The portrait of the first popular model is only a starting picture, and it stays undrawn while
  // the gift is closed.
  inside.set_enabled(false);
  // The original is just a pattern for copies and stays hidden itself. The picture point above has
  // the same position, so a copy placed there fills the same spot.
  picture.gameObject().SetActive(false);
  popular.fillImage.emplace_back(&picture);
  popular.fillFactorImage = 1;
  // Over the gift's copy: the sparkles that open it.
  popular.fxParticlePoint = &ui::Rect("Burst Point", pop, {ui::kCentre, {0, 80}, {10, 10}}).transform();
  popular.fxParticle = GiftBurstEffect();
  vz::Button& claim = ui::RoundedButton("Claim", pop, {ui::kCentre, {0, -220}, {460, 110}}, kGreen, "CLAIM", 56);
  claim.onClick.Add(&popular, &PopularPanelManager::claimButtonAd);
  popular.claimButtonAdv = &claim.gameObject();
  vz::Button& lose =
      ui::RoundedButton("Lose", pop, {ui::kCentre, {0, -360}, {360, 80}}, Color(1, 1, 1, 0.2f), "No thanks", 40);
  lose.onClick.Add(&popular, &PopularPanelManager::loseitButton);
  popular.loseButton = &lose.gameObject();
  return popular;
}

// Each model gets two buttons: the face calls buttonN and the small one hanging from its lower
// edge calls advN. starButtons and advButtons run in parallel, so one index means the same model
// in both.
void StarTab(vz::RectTransform& panel, vz::GameObject& managers) {
  auto& star = managers.AddComponent<starPanelManager>();
  std::vector<vz::Button*> buttons = Grid(panel, 2);
  for (vz::Button* b : buttons) star.starButtons.emplace_back(b);
  BindModelButtons(star, buttons);
  void (starPanelManager::*ops[kModelsPerTab])() = {&starPanelManager::adv1, &starPanelManager::adv2,
                                                    &starPanelManager::adv3, &starPanelManager::adv4,
                                                    &starPanelManager::adv5, &starPanelManager::adv6};
  for (int i = 0; i < kModelsPerTab; ++i) {
    vz::RectTransform& face = *buttons[static_cast<std::size_t>(i)]->GetComponent<vz::RectTransform>();
    vz::Image& unlock = ui::RoundedPanel("Unlock", face, {ui::kBottom, {0, -40}, {180, 64}}, kViolet, 32);
    vz::Button& button = unlock.gameObject().AddComponent<vz::Button>();
    ui::Label("Play", unlock.rectTransform(), {{0.0f, 0.5f}, {14, 0}, {50, 60}}, "\u25B6", 36);
    // The count is the second child, after the play sign; "0/3" is its text until something else
    // sets it.
    ui::Label("Count", unlock.rectTransform(), {{1.0f, 0.5f}, {-14, 0}, {110, 60}}, "0/3", 38);
    button.onClick.Add(&star, ops[i]);
    star.advButtons.emplace_back(&button);
  }
}

// Centres four tabs around the middle: indices 0 to 3 give x = -348, -116, 116 and 348. With a
// width of 220 and a step of 232, 12 units stay free between neighbours.
vz::Button& Tab(vz::RectTransform& window, int i, const char* caption, Color color) {
  return ui::RoundedButton(std::string(caption) + " Tab", window,
                           {ui::kTop, {(static_cast<float>(i) - 1.5f) * 232.0f, -40}, {220, 88}}, color, caption, 36);
}

}  // namespace

// Call once the shop window exists, since the opening button is placed on it. Everything is built
// while the panel is active, and the panel is hidden as the last step.
void BuildModelStore(vz::RectTransform& shopCanvas, vz::RectTransform& shopWindow) {
  // Held as a Ref because the button listeners run later and test it before use.
  vz::Ref<vz::GameObject> shopWindowGo = &shopWindow.gameObject();
  vz::GameObject& previewCamera = Selector();
  // The manager has its own object outside the store panel, so it stays active while the panel is
  // hidden and can answer the open button.
  auto& store = vz::CreateGameObject("Store Manager").AddComponent<StoreManager>();

  vz::RectTransform& panel = ui::Fill("Store Panel", shopCanvas);
  // The top stays open: the preview camera shows the chosen model there.
  ui::Title("Title", panel, {ui::kTop, {0, -60}, {900, 110}}, "CHARACTERS", 88, kGold, kGoldDeep);
  vz::Image& window = ui::RoundedPanel("Window", panel, {ui::kBottom, {0, 170}, {1000, 1000}}, kWindow, 60);
  vz::RectTransform& w = window.rectTransform();
  vz::Image& coinTarget = ui::Picture("Coin Target", panel, {ui::kTopLeft, {40, -60}, {80, 80}}, reward_art::Coin());

  // The tab managers become components of the whole panel rather than of their pages, so switching
  // pages doesn't deactivate them.
  vz::GameObject& managers = panel.gameObject();
  store.storePanel = &managers;
  const char* captions[] = {"NEW", "POPULAR", "STAR", "EXCLUSIVE"};
  const Color colors[] = {kGreen, kRed, kGoldDeep, kViolet};
  vz::GameObject* pages[4];
  vz::Button* tabs[4];
  // Captions, colours, pages and handlers are matched by index alone; a new order must be applied
  // to all of them and to the page numbers used below.
  void (StoreManager::*ops[4])() = {&StoreManager::newButton, &StoreManager::popularButton, &StoreManager::starButton,
                                    &StoreManager::exclusiveButton};
  for (int i = 0; i < 4; ++i) {
    vz::RectTransform& page = ui::Rect(std::string(captions[i]) + " Panel", w, {ui::kBottom, {0, 0}, {1000, 880}});
    pages[i] = &page.gameObject();
    tabs[i] = &Tab(w, i, captions[i], colors[i]);
    // The page handler is added first; the popular tab gets a second one further down that
    // refreshes its locks.
    tabs[i]->onClick.Add(&store, ops[i]);
  }
  NewTab(*pages[0]->GetComponent<vz::RectTransform>(), managers, coinTarget.rectTransform());
  StarTab(*pages[2]->GetComponent<vz::RectTransform>(), managers);
  ui::Label("Soon", *pages[3]->GetComponent<vz::RectTransform>(), {ui::kCentre, {0, 60}, {900, 120}},
            "Exclusive looks are coming soon!", 48);
  store.newPanel = pages[0];
  store.popularPanel = pages[1];
  store.starPanel = pages[2];
  store.exclusivePanel = pages[3];
  // The pop-up goes over the whole store, so it is built last.
  PopularPanelManager& popular = PopularTab(*pages[1]->GetComponent<vz::RectTransform>(), panel, managers);
  // The popular models show their locks whenever their tab opens.
  tabs[1]->onClick.Add(&popular, &PopularPanelManager::popularPAnelActive);

  vz::Button& close = ui::RoundedButton("Close", panel, {ui::kTopRight, {-30, -50}, {100, 100}}, kRed, "X", 56);
  // Close has two handlers: the manager's own, and a listener for the camera and the shop window,
  // which aren't handed to the manager here.
  close.onClick.Add(&store, &StoreManager::closeButton);
  vz::Ref<vz::GameObject> camera = &previewCamera;
  // The shop's window gives way to the store and comes back with the close.
  close.AddListener(&store, [camera, shopWindowGo] {
    if (camera) camera->SetActive(false);
    if (shopWindowGo) shopWindowGo->SetActive(true);
  });

  vz::Button& open =
      ui::RoundedButton("Store Button", shopWindow, {ui::kBottom, {0, 120}, {460, 96}}, kViolet, "CHARACTERS", 44);
  open.onClick.Add(&store, &StoreManager::StoreButton);
  // Mirror of the close listener. Hiding the shop window also hides this button, as it is a child
  // of that window, so the way back is the close button.
  open.AddListener(&store, [camera, shopWindowGo] {
    if (camera) camera->SetActive(true);
    if (shopWindowGo) shopWindowGo->SetActive(false);
  });
  store.storeButton = &open.gameObject();
  // The closed state at start: panel and preview camera off, shop window untouched.
  panel.gameObject().SetActive(false);
}

}  // namespace scenes
