/*
 * Builds the stamina widgets, the low-stamina badge, the two boost offers and the continue button,
 * and hands them to the components that run them. BuildOffers puts a StaminaSliderController and a
 * WarningImageController on one holder object, and the helpers fill in their fields. Each offer
 * has a small button and a big panel whose watch button asks for the same advertisement. A press
 * goes to the throw controller, while the outcome comes back through the callbacks of a rewarded
 * placement entry. Without a canvas nothing is built; without a throw controller or a placement
 * list the widgets still appear and that part of the binding is skipped.
 */
#include "scenes/parts/offers.h"

#include <string>

#include "gameplay/flow/GameManager.h"
#include "gameplay/hammer/VarovazuMovement.h"
#include "interface/stamina/AdPanelController.h"
#include "interface/stamina/ContinueButton.h"
#include "interface/stamina/RewarededCancel.h"
#include "interface/stamina/StaminaSliderController.h"
#include "interface/stamina/WarningImageController.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/canvas.h"
#include "scenes/parts/drawn_sprites.h"
#include "scenes/parts/offers_art.h"
#include "scenes/parts/palette.h"
#include "scenes/parts/ui_kit.h"

namespace scenes {
namespace {

using vz::Color;
using namespace palette;
using ui::Place;
using vz::Vector2;

const Color kChip = Color(0.0f, 0.0f, 0.0f, 0.38f);
const Color kSky = Color::FromBytes(70, 196, 240);
const Color kSkyDeep = Color::FromBytes(40, 120, 220);

// Takes a picture out of pointer hits, so decoration can't catch a press meant for something under
// it. Returns the same image, so the call can wrap a builder.
vz::Image& Decor(vz::Image& image) {
  image.raycastTarget = false;
  return image;
}

// The callbacks of one advertisement button: the click takes the screen for the offer,
// the placement brings the reward or the failure.
void AdButton(vz::Button& button, VarovazuMovement* movement, void (VarovazuMovement::*click)(),
              RewardedPlacements* rewarded, RewardedPlacementEntry entry) {
  if (movement) button.onClick.Add(movement, click);
  // The entry comes in by value, so a caller can pass one pattern with a null button for several
  // buttons; each copy gets its own button here.
  entry.button = &button;
  if (rewarded) rewarded->push_back(std::move(entry));
}

// --- the meter -------------------------------------------------------------------------

struct MeterParts {
  vz::GameObject* holder;
  vz::RectTransform* rect;
};

// Fills both controllers together because they share widgets: the bar is the meter's slider and
// the warning's staminaSlider, and its fill is the meter's fillAreaImage and the warning's
// sliderPart1.
MeterParts Meter(vz::RectTransform& root, StaminaSliderController& meter, WarningImageController& warning,
                 VarovazuSettings* settings) {
  // Shared by the bar, its two fill sprites and the label over it, so they keep one size. Half the
  // height, 23, is the corner radius, which makes the ends full half circles.
  const Vector2 barSize{520, 46};
  vz::Image& chip = Decor(ui::Round(ui::Panel("Stamina Slider", root, {ui::kBottom, {0, 80}, {820, 120}}, kChip), 40,
                                    sprites::kFullDetail));
  vz::RectTransform& r = chip.rectTransform();
  meter._s = settings;
  meter.sliderGO = &chip.gameObject();

  // The battery and the infinity sign start at the same left edge and overlap. The warning
  // controller gets both objects; which one shows is not decided here.
  vz::Image& battery = Decor(ui::Panel("Battery", r, {{0.0f, 0.5f}, {28, 6}, {96, 64}}, kGreen));
  battery.sprite = offers_art::Battery();
  warning.staminaBatteryImageGO = &battery.gameObject();
  vz::Text& infinity = ui::Label("Infinity", r, {{0.0f, 0.5f}, {28, 8}, {96, 96}}, "\u221E", 92, kSky);
  warning.infinityImage = &infinity.gameObject();

  vz::Slider& bar = ui::Bar("Stamina Meter", r, {ui::kCentre, {-10, 8}, barSize}, Color(1, 1, 1, 0.22f), kGreen);
  vz::Image& back =
      Decor(ui::Round(*bar.gameObject().GetComponent<vz::Image>(), barSize.y * 0.5f, sprites::kFullDetail));
  vz::Image& fill = Decor(*bar.fillRect->gameObject().GetComponent<vz::Image>());
  // Both fills are drawn once, up front, at the bar's size, so going from green to gold takes a
  // change of sprite and no redraw.
  meter.greenImage = sprites::RoundedRect(barSize, barSize.y * 0.5f, sprites::kFullDetail, kGreen);
  meter.goldenImage = sprites::RoundedRect(barSize, barSize.y * 0.5f, sprites::kFullDetail, kGold);
  fill.sprite = meter.greenImage;
  // The sprites carry their own colour and the image's tint multiplies it. White leaves them as
  // drawn; the green given to the bar above would discolour the golden one.
  fill.color = Color::White();
  meter.slider = &bar;
  meter.fillAreaImage = &fill;
  // Dimmed together while endless stamina runs.
  warning.sliderPart0 = &back;
  warning.sliderPart1 = &fill;
  warning.staminaSlider = &bar;

  vz::RectTransform& barRect = *bar.gameObject().GetComponent<vz::RectTransform>();
  vz::Text& empty =
      ui::Label("No Stamina", barRect, {ui::kCentre, {0, 0}, barSize}, "NO THROWS LEFT", 36, Color::White());
  meter.noStaminaGO = &empty.gameObject();

  vz::Text& countdown = ui::Label("Countdown", r, {{1.0f, 0.5f}, {-22, 8}, {150, 80}}, "00:15", 50, kGold);
  warning.countdownGO = &countdown.gameObject();
  warning.staminaCountdownTMP = &countdown;

  // The timer's own fill is clear. The blue and golden pictures lie inside the fill's rectangle,
  // so whichever is on grows and shrinks with the slider's value.
  vz::Slider& timer =
      ui::Bar("Countdown Bar", r, {ui::kBottom, {-10, 12}, {barSize.x, 14}}, Color(1, 1, 1, 0.18f), Color::Clear());
  vz::RectTransform& timerFill = *timer.fillRect;
  vz::Image& endless = Decor(ui::FullScreenShade("Endless Picture", timerFill, kSky));
  vz::Image& golden = Decor(ui::FullScreenShade("Golden Picture", timerFill, kGold));
  warning.countdownSliderGO = &timer.gameObject();
  warning.countdownSlider = &timer;
  warning.sliderImageEndlessStamina = &endless.gameObject();
  warning.sliderImageGoldenHammer = &golden.gameObject();

  // Everything built above hangs below the chip, so this one switch hides it all.
  chip.gameObject().SetActive(false);  // until the start tap
  return {&chip.gameObject(), &r};
}

// --- the offers ------------------------------------------------------------------------

struct OfferLook {
  // Also the stem of the object names: "Golden Hammer" gives "Big Golden Hammer Panel" and "Golden
  // Hammer Ad Button", so a change here renames both.
  const char* name;
  const char* title;
  const char* text;
  // The face colour fills the title and the badge; the deep one goes with the title's face and
  // fills the small button.
  Color face, deep;
};

const OfferLook kEndless{"Endless Stamina", "ENDLESS STAMINA", "Throw as much as you like\nfor 15 seconds!", kSky,
                         kSkyDeep};
const OfferLook kGolden{"Golden Hammer", "GOLDEN HAMMER", "A bigger, stronger hammer\nfor 15 seconds!", kGold,
                        kGoldDeep};

// The buttons come back without listeners; BindOfferButtons adds them once both offers exist.
struct BigPanel {
  vz::GameObject* panel;
  vz::Button* watch;
  vz::Button* noThanks;
};

// Builds one big offer, closed. The full-screen shade is the panel to switch on and off, and the
// card with its buttons lives below it.
BigPanel BigOffer(vz::RectTransform& root, const OfferLook& look) {
  vz::Image& shade = ui::FullScreenShade(std::string("Big ") + look.name + " Panel", root, kShade);
  vz::RectTransform& panel = shade.rectTransform();
  vz::Image& card = Decor(
      ui::Round(ui::Panel(kOfferCard, panel, {ui::kCentre, {0, 40}, {860, 900}}, kCard), 60, sprites::kFullDetail));
  vz::RectTransform& c = card.rectTransform();
  ui::Title("Title", c, {ui::kTop, {0, -40}, {840, 110}}, look.title, 70, look.face, look.deep);
  // A radius of 120 on a 240 square makes the badge a circle.
  vz::Image& badge = Decor(
      ui::Round(ui::Panel("Badge", c, {ui::kCentre, {0, 150}, {240, 240}}, look.face), 120, sprites::kFullDetail));
  // The offer is told apart by address, not by content: pass kEndless itself, since a copy of it
  // would get the hammer picture.
  if (&look == &kEndless) {
    ui::Label("Sign", badge.rectTransform(), {ui::kCentre, {0, 10}, {240, 240}}, "\u221E", 200, Color::White());
  } else {
    Decor(ui::Panel("Hammer", badge.rectTransform(), {ui::kCentre, {0, 0}, {170, 170}}, Color::White())).sprite =
        offers_art::HammerHead();
  }
  ui::Label("Text", c, {ui::kCentre, {0, -50}, {800, 140}}, look.text, 46, kInk);
  vz::Button& watch = ui::RoundedButton("Watch Ad", c, {ui::kBottom, {0, 170}, {560, 140}}, kViolet, "\u25B6 WATCH AD",
                                        60, 0.5f, sprites::kFullDetail);
  vz::Button& noThanks = ui::RoundedButton(kOfferDecline, c, {ui::kBottom, {0, 50}, {360, 90}}, kGrey, "no thanks", 44,
                                           0.5f, sprites::kFullDetail);
  AdPanelController& pop = shade.gameObject().AddComponent<AdPanelController>();
  pop.bigGO = &card.gameObject();
  // Closed by the shade alone: the card's own active flag stays on, so switching the shade on
  // brings the whole offer back.
  shade.gameObject().SetActive(false);
  return {&shade.gameObject(), &watch, &noThanks};
}

vz::Button& SmallOffer(vz::RectTransform& root, const OfferLook& look, float x, const char* caption) {
  vz::Button& button =
      ui::RoundedButton(std::string(look.name) + " Ad Button", root, {ui::kBottom, {x, 240}, {300, 110}}, look.deep,
                        caption, 42, 0.5f, sprites::kFullDetail);
  return button;
}

// The two ways into one offer, kept together so both get the same click handler and the same
// placement.
struct OfferButtons {
  vz::Button* small;
  BigPanel big;
};

// Both buttons of an offer ask for its advertisement; the declines close the big panels.
void BindOfferButtons(WarningImageController& warning, const OfferButtons& endless, const OfferButtons& golden,
                      VarovazuMovement* movement, RewardedPlacements* rewarded) {
  // The placement callbacks below keep this plain pointer, so the controller has to be alive
  // whenever one of them runs.
  WarningImageController* w = &warning;
  // A pattern with no button yet. AdButton copies it for the small and the big button, so the list
  // gets two entries named "EndlessStamina", told apart by their button.
  const RewardedPlacementEntry endlessAd{"EndlessStamina", nullptr, [w] { w->EndlessStaminaAdWatchedEvent(); },
                                         [w] { w->EndlessStaminaAdCancelledEvent(); }};
  const RewardedPlacementEntry goldenAd{"GoldenHammer", nullptr, [w] { w->GoldenHammerAdWatchedEvent(); },
                                        [w] { w->GoldenHammerAdCancelledEvent(); }};
  for (vz::Button* b : {endless.small, endless.big.watch}) {
    AdButton(*b, movement, &VarovazuMovement::StaminaAdButtonClicked, rewarded, endlessAd);
  }
  for (vz::Button* b : {golden.small, golden.big.watch}) {
    AdButton(*b, movement, &VarovazuMovement::GoldenHammerAdButtonClicked, rewarded, goldenAd);
  }
  endless.big.noThanks->onClick.Add(w, &WarningImageController::NoThanksButtonClicked);
  // The golden panel's decline is a cancel: it gives pointer input back.
  vz::Button* decline = golden.big.noThanks;
  decline->gameObject().AddComponent<RewarededCancel>().button = decline;
  vz::GameObject* goldenPanel = golden.big.panel;
  // RewarededCancel is given just the button, so closing the panel takes a listener of its own.
  decline->AddListener(goldenPanel, [goldenPanel] { goldenPanel->SetActive(false); });
}

// Shares its height with the small offers and fits between them: they are 300 wide at x -370 and
// 370, so their inner edges are at -220 and 220, while this badge ends at -190 and 190. Widening
// either by more than the gap of 30 makes them touch.
vz::Image& WarningBadge(vz::RectTransform& root) {
  vz::Image& pill = Decor(
      ui::Round(ui::Panel("Warning Image", root, {ui::kBottom, {0, 214}, {380, 66}}, kRed), 33, sprites::kFullDetail));
  ui::Label("Text", pill.rectTransform(), {ui::kCentre, {0, 2}, {380, 66}}, "LOW STAMINA!", 40, Color::White());
  return pill;
}

// On the out-of-stamina panel, between its text and its retry button.
vz::Button* ContinueOffer(vz::GameObject* panel, VarovazuMovement* movement, RewardedPlacements* rewarded) {
  vz::RectTransform* rect = panel ? panel->GetComponent<vz::RectTransform>() : nullptr;
  if (!rect) {
    vz::LogError("offers: no out-of-stamina panel to put the continue button on");
    // The rest of the offers doesn't depend on this button, so a missing panel costs just the
    // button and the caller gets null.
    return nullptr;
  }
  vz::Button& button = ui::RoundedButton("Continue", *rect, {ui::kCentre, {0, 42}, {560, 130}}, kViolet,
                                         "\u25B6 CONTINUE", 58, 0.5f, sprites::kFullDetail);
  button.gameObject().AddComponent<ContinueButton>().continueButton = &button;
  // The failure callback is null: nothing is done here when the advertisement brings no reward,
  // and the panel stays as it was.
  AdButton(button, movement, &VarovazuMovement::OutOfStaminaAdButtonClicked, rewarded,
           {"Continue", nullptr,
            [movement] {
              if (movement) movement->OutOfStaminaAdWatched();
            },
            nullptr});
  return &button;
}

}  // namespace

OffersParts BuildOffers(const OffersOptions& options) {
  OffersParts parts;
  // A null canvas and one without a RectTransform end the same way: an error in the log and parts
  // whose references are all empty.
  vz::RectTransform* root = options.canvas ? options.canvas->GetComponent<vz::RectTransform>() : nullptr;
  if (!root) {
    vz::LogError("offers: no canvas; the stamina meter and the offers are left out");
    return parts;
  }
  VarovazuMovement* movement = options.movement;
  // The controllers live on an object of their own because the meter's chip starts switched off,
  // and components on an inactive object would not be updated.
  vz::GameObject& holder = vz::CreateGameObject("Stamina And Offers");
  StaminaSliderController& meter = holder.AddComponent<StaminaSliderController>();
  WarningImageController& warning = holder.AddComponent<WarningImageController>();
  warning._s = options.settings;
  Meter(*root, meter, warning, options.settings);
  warning.warningImage = &WarningBadge(*root).gameObject();

  vz::Button& smallEndless = SmallOffer(*root, kEndless, -370, "\u221E 15s \u25B6");
  vz::Button& smallGolden = SmallOffer(*root, kGolden, 370, "GOLDEN \u25B6");
  warning.staminaAdButtonHolder = &smallEndless.gameObject();
  warning.goldenHammerAdButtonHolder = &smallGolden.gameObject();
  // Made after the meter, the badge and the small buttons, so that as later children of the canvas
  // the big panels lie over them.
  BigPanel bigEndless = BigOffer(*root, kEndless);
  BigPanel bigGolden = BigOffer(*root, kGolden);
  warning.bigStaminaPanel = bigEndless.panel;
  warning.bigGoldenHammerPanel = bigGolden.panel;

  BindOfferButtons(warning, {&smallEndless, bigEndless}, {&smallGolden, bigGolden}, movement, options.rewarded);

  parts.meter = &meter;
  parts.warning = &warning;
  // No game manager and no panel both become null here, and ContinueOffer reports it.
  vz::GameObject* failPanel = options.gameManager ? options.gameManager->failPanelWithAd.get() : nullptr;
  parts.continueButton = ContinueOffer(failPanel, movement, options.rewarded);
  return parts;
}

}  // namespace scenes
