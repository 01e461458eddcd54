/*
 * Lays out the settings interface in two steps, because what is built later on the canvas lies
 * over what came before. BuildSettingsButtons puts up the buttons that the level's panels should
 * cover; its result goes into the options for BuildSettingsUi, which adds the panels on top. The
 * panels are children of the canvas, while the components that run them sit on a separate holder
 * object and reach the panels through pointers filled in here. Both steps need a canvas with a
 * RectTransform, as neither tests for null.
 */
#include "scenes/parts/settings.h"

#include <string>

#include "interface/effects/ColorGradient_UI.h"
#include "interface/effects/FPSDisplay.h"
#include "interface/effects/ImageScaleIncreaseUI.h"
#include "interface/effects/TapToPlay.h"
#include "interface/effects/UIElementBoing.h"
#include "interface/settings/InternetCheck.h"
#include "interface/settings/RateUsPanelController.h"
#include "interface/settings/SettingsManager.h"
#include "interface/settings/VibButton.h"
#include "interface/settings/VibrationController.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/renderer.h"
#include "platform/services/screen_capture.h"
#include "platform/ui/ui_object.h"
#include "scenes/parts/drawn_sprites.h"
#include "scenes/parts/palette.h"
#include "scenes/parts/settings_art.h"
#include "scenes/parts/ui_kit.h"

namespace scenes {
namespace {

using ui::Place;
using vz::Color;
using namespace palette;

const Color kPlate = Color(0.0f, 0.0f, 0.0f, 0.35f);

// Seconds of play between two looks at the network.
constexpr float kInternetCheckPeriod = 1.0f;

vz::RectTransform& RectOf(vz::GameObject& go) { return *go.GetComponent<vz::RectTransform>(); }

vz::Image& Icon(const std::string& name, vz::RectTransform& parent, const Place& place,
                std::shared_ptr<vz::Sprite> sprite, Color color) {
  vz::Image& icon = ui::Panel(name, parent, place, color);
  icon.sprite = std::move(sprite);
  icon.raycastTarget = false;
  return icon;
}

// A full-screen shade that also keeps taps on it from reaching the throw.
vz::RectTransform& Modal(const std::string& name, vz::RectTransform& root, Color shade) {
  vz::Image& image = ui::FullScreenShade(name, root, shade);
  image.gameObject().AddComponent<VibButton>();
  return image.rectTransform();
}

vz::RectTransform& Card(vz::RectTransform& parent, const Place& place) {
  return ui::Round(ui::Panel("Card", parent, place, kCard), 60.0f).rectTransform();
}

// A round icon button on a dark plate, guarded against becoming a throw.
vz::Button& HudButton(const std::string& name, vz::RectTransform& parent, const Place& place,
                      std::shared_ptr<vz::Sprite> icon) {
  // No VibButton is added here: the caller puts one on the button or on an object around it.
  vz::Image& plate = ui::Panel(name, parent, place, kPlate);
  plate.sprite = sprites::Disc();
  Icon("Icon", plate.rectTransform(), {ui::kCentre, {0, 0}, place.size * 0.72f}, std::move(icon), Color::White());
  return plate.gameObject().AddComponent<vz::Button>();
}

// --- settings ----------------------------------------------------------------------

struct Pair {
  vz::GameObject* on;
  vz::GameObject* off;
};

// A row with its name and a switch: "ON" shown while on, "OFF" while off; a tap on the
// one shown turns the setting the other way.
Pair SettingRow(vz::RectTransform& card, const char* title, float y, SettingsManager& m,
                void (SettingsManager::*turnOn)(), void (SettingsManager::*turnOff)()) {
  vz::RectTransform& row = ui::Rect(std::string(title) + " Row", card, {ui::kCentre, {0, y}, {700, 140}});
  ui::Label("Name", row, {{0.0f, 0.5f}, {20, 0}, {380, 120}}, title, 62, kInk, vz::TextAlignment::Left);
  // Both faces take the same place, so just one of them should be active at a time; the manager
  // gets both objects to swap them.
  const Place place{{1.0f, 0.5f}, {-10, 0}, {240, 110}};
  vz::Button& on = ui::RoundedButton(std::string(title) + " On", row, place, kGreen, "ON", 54, 0.45f);
  vz::Button& off = ui::RoundedButton(std::string(title) + " Off", row, place, kGrey, "OFF", 54, 0.45f);
  // The face names the present state, so its click calls the opposite: ON turns the setting off
  // and OFF turns it on. Both method pointers have the same type, so the compiler does not notice
  // a call that passes them in the wrong order.
  on.onClick.Add(&m, turnOff);
  off.onClick.Add(&m, turnOn);
  return {&on.gameObject(), &off.gameObject()};
}

// Builds the panel and binds it to its manager, which sits on the holder so that it is not
// switched off along with the panel.
SettingsManager& SettingsPanel(vz::RectTransform& root, vz::GameObject& holder) {
  SettingsManager& m = holder.AddComponent<SettingsManager>();
  vz::RectTransform& panel = Modal("Settings Panel", root, kShade);
  vz::RectTransform& card = Card(panel, {ui::kCentre, {0, 40}, {860, 960}});
  ui::Title("Title", card, {ui::kCentre, {0, 360}, {800, 130}}, "SETTINGS", 96, kGold, kGoldDeep);
  // Rows step down by 160, which leaves 20 between rows 140 high. A fourth would land at -310 and
  // run into the close button, whose top edge is at -280.
  Pair vib = SettingRow(card, "Vibration", 170, m, &SettingsManager::VibratoOn, &SettingsManager::VibratoOf);
  Pair sound = SettingRow(card, "Sound", 10, m, &SettingsManager::SoundOn, &SettingsManager::SoundOff);
  Pair music = SettingRow(card, "Music", -150, m, &SettingsManager::MusicOn, &SettingsManager::MusicOff);
  m.ON_VibratoButton = vib.on;
  m.Off_VibratoButton = vib.off;
  m.ON_SoundButton = sound.on;
  m.Off_SoundButton = sound.off;
  m.ON_MusicButton = music.on;
  m.Off_MusicButton = music.off;
  vz::Button& close =
      ui::RoundedButton("Close", card, {ui::kCentre, {0, -350}, {460, 140}}, kGreen, "CLOSE", 64, 0.45f);
  close.onClick.Add(&m, &SettingsManager::settingsPanelOff);
  m.settingsPanel = &panel.gameObject();
  // Hidden once everything under it is in place; the settings button opens it.
  panel.gameObject().SetActive(false);
  return m;
}

// The in-game vibration switch, under the settings button: one guard over both faces.
VibrationController& VibrationSwitch(vz::RectTransform& root) {
  vz::RectTransform& area = ui::Rect("Vibration Switch", root, {ui::kTopLeft, {30, -190}, {130, 130}});
  area.gameObject().AddComponent<VibButton>();
  VibrationController& v = area.gameObject().AddComponent<VibrationController>();
  const Place place{ui::kCentre, {0, 0}, {130, 130}};
  // The picture shows the present state and the click asks for the other: the crossed phone calls
  // OpenVib, the plain one CloseVib. The two share one place, and the controller gets both to swap
  // them.
  vz::Button& open = HudButton("Vibration Off", area, place, settings_art::Phone(true));
  vz::Button& close = HudButton("Vibration On", area, place, settings_art::Phone(false));
  open.onClick.Add(&v, &VibrationController::OpenVib);
  close.onClick.Add(&v, &VibrationController::CloseVib);
  v.openButtonGO = &open.gameObject();
  v.closeButtonGO = &close.gameObject();
  return v;
}

// --- rate us -----------------------------------------------------------------------

RateUsPanelController& RateUsPopUp(vz::RectTransform& root, vz::GameObject& holder) {
  RateUsPanelController& c = holder.AddComponent<RateUsPanelController>();
  vz::RectTransform& popUp = Modal("Rate Us Pop Up", root, kShade);
  vz::RectTransform& card = Card(popUp, {ui::kCentre, {0, 40}, {860, 900}});
  ui::Title("Title", card, {ui::kCentre, {0, 320}, {800, 130}}, "ENJOYING IT?", 92, kGold, kGoldDeep);
  for (int i = 0; i < 5; ++i) {
    Icon("Star", card, {ui::kCentre, {-240.0f + 120.0f * static_cast<float>(i), 160}, {110, 110}}, settings_art::Star(),
         kGold);
  }
  ui::Label("Text", card, {ui::kCentre, {0, 10}, {760, 150}}, "Tell us with a rating in the store!", 52, kInk);
  vz::Button& rate =
      ui::RoundedButton("Rate Us", card, {ui::kCentre, {0, -170}, {520, 150}}, kGreen, "RATE US", 64, 0.45f);
  // Two handlers on one click: rating also leaves through the same exit as "later".
  rate.onClick.Add(&c, &RateUsPanelController::RateUsButton);
  rate.onClick.Add(&c, &RateUsPanelController::ExitButton);
  // The object's name is the header's constant, since the test player looks for the button by it;
  // the caption is separate and can change without breaking that.
  vz::Button& later =
      ui::RoundedButton(kRateUsLaterButton, card, {ui::kCentre, {0, -330}, {380, 110}}, kGrey, "later", 50, 0.45f);
  later.onClick.Add(&c, &RateUsPanelController::ExitButton);
  // Unlike the other two panels, this one is not switched off here; the controller receives it as
  // it is.
  c.popUpGO = &popUp.gameObject();
  return c;
}

// --- offline -----------------------------------------------------------------------

InternetCheck& OfflineNotice(vz::RectTransform& root, vz::GameObject& holder) {
  // On the holder, not on the panel: the panel is switched off at the end of this function, and
  // the check has to go on running in order to bring it back.
  InternetCheck& check = holder.AddComponent<InternetCheck>();
  check.checkPeriod = kInternetCheckPeriod;
  vz::RectTransform& panel = Modal("No Internet Panel", root, Color(0.03f, 0.04f, 0.1f, 0.75f));
  vz::RectTransform& card = Card(panel, {ui::kCentre, {0, 40}, {860, 820}});
  Icon("Signal", card, {ui::kCentre, {0, 260}, {190, 190}}, settings_art::NoSignal(), kRed);
  ui::Title("Title", card, {ui::kCentre, {0, 100}, {800, 120}}, "NO CONNECTION", 84, kRed,
            Color::FromBytes(170, 40, 50));
  ui::Label("Text", card, {ui::kCentre, {0, -40}, {760, 140}},
            "Check your internet connection.\nThe game waits for you.", 42, kInk);
  vz::Button& retry =
      ui::RoundedButton("Retry", card, {ui::kCentre, {0, -200}, {460, 130}}, kGreen, "RETRY", 60, 0.45f);
  retry.onClick.Add(&check, &InternetCheck::ReachableInternet);
  vz::Button& quit = ui::RoundedButton("Quit", card, {ui::kCentre, {0, -330}, {320, 100}}, kGrey, "quit", 46, 0.45f);
  quit.onClick.Add(&check, &InternetCheck::QuitButton);
  check.noInternetPanel = &panel.gameObject();
  panel.gameObject().SetActive(false);
  return check;
}

// On a dark chip, so that it reads over the sky and the building alike.
void FrameRateLabel(vz::RectTransform& root) {
  // Third in the left column: the settings button spans 40 to 170 from the top and the vibration
  // switch 190 to 320, so the chip starts at 335.
  vz::Image& chip = ui::RoundedPanel("FPS", root, {ui::kTopLeft, {30, -335}, {130, 44}}, kPlate, 22);
  chip.raycastTarget = false;
  vz::Text& label = ui::Label("Rate", chip.rectTransform(), {ui::kCentre, {0, 0}, {130, 44}}, "", 28, Color::White());
  label.raycastTarget = false;
  label.gameObject().AddComponent<FPSDisplay>().fpsText = &label;
}

}  // namespace

// Call it before the level's panels are built, or the buttons lie over them. It reads just the
// canvas from the options; the buttons field is filled from its result afterwards.
SettingsButtons BuildSettingsButtons(const SettingsUiOptions& options) {
  vz::RectTransform& root = RectOf(*options.canvas);
  FrameRateLabel(root);
  SettingsButtons buttons;
  buttons.vibration = &VibrationSwitch(root);
  buttons.settingsButton =
      &HudButton("Settings Button", root, {ui::kTopLeft, {30, -40}, {130, 130}}, settings_art::Gear());
  // HudButton leaves the guard out, so this button gets its own; the vibration switch has one on
  // its area.
  buttons.settingsButton->gameObject().AddComponent<VibButton>();
  return buttons;
}

SettingsUiParts BuildSettingsUi(const SettingsUiOptions& options) {
  // Screenshots are taken from this interface's code, and only a scene that renders can
  // give them a frame; headless runs keep the writer and log that no frame was drawn.
  vz::services::ScreenCapture::SetWriter([](const std::string& path) { return vz::Renderer::SaveScreenshot(path); });
  vz::RectTransform& root = RectOf(*options.canvas);
  SettingsUiParts parts;
  // Outside the interface, which goes away while the shop shows: the connectivity
  // guard's routine must keep running.
  vz::GameObject& holder = vz::CreateGameObject("Settings Interface");
  parts.vibration = options.buttons.vibration;
  parts.settings = &SettingsPanel(root, holder);
  // Without a button the panel is still built, and the log says that nothing opens it, instead of
  // a null pointer being followed.
  if (options.buttons.settingsButton) {
    options.buttons.settingsButton->onClick.Add(parts.settings, &SettingsManager::settingsPanelOn);
  } else {
    vz::LogError("BuildSettingsUi: no settings button; the settings panel cannot be opened");
  }
  // Build order is stacking order: the offline notice comes last, so it covers the settings panel
  // and the rate-us pop-up.
  parts.rateUs = &RateUsPopUp(root, holder);
  parts.internet = &OfflineNotice(root, holder);
  return parts;
}

}  // namespace scenes
