/*
 * Drives the picture's alpha from two sets of events: hub events for the level's start and end,
 * and pointer events joined only once the level has started. Start runs a routine that hides the
 * picture, spends the stored flag and joins the hub when the saved level index is 0; otherwise no
 * handler is added and the picture stays at alpha 0. The fades share _colorA, which FadeTo seeds
 * from the image and ShowAlpha writes at each step. Flags guard both subscriptions, so OnDisable
 * can drop them at whatever stage.
 */
#include "interface/tutorial/TutorialImageController.h"

#include <cmath>

#include "gameplay/core/SaveKeys.h"
#include "gameplay/core/ZervEvents.h"
#include "gameplay/input/InputHandler.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/storage/prefs.h"
#include "platform/ui/image.h"

void TutorialImageController::Start() { StartCoroutine(StartRoutine()); }

vz::Routine TutorialImageController::StartRoutine() {
  co_await vz::next_frame();
  tutorialImage = tutorialImageGO ? vz::Ref<vz::Image>(tutorialImageGO->GetComponent<vz::Image>()) : nullptr;
  if (!tutorialImage) vz::LogError("TutorialImageController: tutorialImageGO has no image; nothing to show");
  ShowAlpha(0.0f);
  if (vz::PlayerPrefs::GetInt(pfPlayedOneTime) > 0) co_return;
  // Written before the level check, so a first run on a later level uses the tutorial up too: with
  // a stored level index of 3, a later return to level 0 shows nothing.
  vz::PlayerPrefs::SetInt(pfPlayedOneTime, 1);
  if (vz::PlayerPrefs::GetInt(save_keys::kLevelIndex) != 0) co_return;
  SubscribeHub();
}

void TutorialImageController::OnDisable() {
  UnsubscribeHub();
  UnsubscribePointer();
}

void TutorialImageController::OnGameStart() { StartCoroutine(DelayedGameStart()); }

vz::Routine TutorialImageController::DelayedGameStart() {
  co_await vz::next_frame();
  if (hiddenForGood_) co_return;  // the level ended within the frame
  FadeTo(255.0f, incT, false);
  SubscribePointer();
}

void TutorialImageController::OnSuccess() { HideForGood(); }
void TutorialImageController::OnFail() { HideForGood(); }

void TutorialImageController::HideForGood() {
  // Stops a DelayedGameStart still waiting for its frame, which would otherwise start a fade and
  // join the pointer events after the level's end.
  hiddenForGood_ = true;
  if (tutorialImageGO) tutorialImageGO->SetActive(false);
  _tween.Kill(false);
  UnsubscribePointer();
}

void TutorialImageController::OnPointerPressed(vz::Vector3) { FadeTo(0.0f, decT, true); }
void TutorialImageController::OnPointerRemoved(vz::Vector3) { FadeTo(255.0f, incT, true); }

void TutorialImageController::FadeTo(float target, float duration, bool killRunning) {
  if (killRunning) _tween.Kill(false);
  // Starts from the alpha on screen: a release when the image is at 0.4 climbs from 102 to 255,
  // still taking the whole of incT.
  _colorA = tutorialImage ? tutorialImage->color.a * 255.0f : 0.0f;
  _tween =
      vz::Tween::To([this] { return _colorA; }, [this](float a) { ShowAlpha(a); }, target, duration).SetTarget(*this);
}

void TutorialImageController::ShowAlpha(float colorA) {
  _colorA = colorA;
  // The tween's float is cut to a whole step, so 127.6 gives 127/255. The tint is overwritten with
  // white each time.
  if (tutorialImage) tutorialImage->color = vz::Color(1.0f, 1.0f, 1.0f, std::floor(colorA) / 255.0f);
}

void TutorialImageController::SubscribeHub() {
  if (hubSubscribed_) return;
  hubSubscribed_ = true;
  ZervEvents::GameStart.Add(this, &TutorialImageController::OnGameStart);
  ZervEvents::GameSuccess.Add(this, &TutorialImageController::OnSuccess);
  ZervEvents::GameFail.Add(this, &TutorialImageController::OnFail);
}

void TutorialImageController::UnsubscribeHub() {
  if (!hubSubscribed_) return;
  hubSubscribed_ = false;
  ZervEvents::GameStart.Remove(this, &TutorialImageController::OnGameStart);
  ZervEvents::GameSuccess.Remove(this, &TutorialImageController::OnSuccess);
  ZervEvents::GameFail.Remove(this, &TutorialImageController::OnFail);
}

void TutorialImageController::SubscribePointer() {
  if (pointerSubscribed_) return;
  pointerSubscribed_ = true;
  InputHandler::PointerPressed.Add(this, &TutorialImageController::OnPointerPressed);
  InputHandler::PointerRemoved.Add(this, &TutorialImageController::OnPointerRemoved);
  // A press an advertisement took away ends as a release would, for the picture.
  InputHandler::PointerCancelled.Add(this, &TutorialImageController::OnPointerRemoved);
}

void TutorialImageController::UnsubscribePointer() {
  if (!pointerSubscribed_) return;
  pointerSubscribed_ = false;
  InputHandler::PointerPressed.Remove(this, &TutorialImageController::OnPointerPressed);
  InputHandler::PointerRemoved.Remove(this, &TutorialImageController::OnPointerRemoved);
  InputHandler::PointerCancelled.Remove(this, &TutorialImageController::OnPointerRemoved);
}
