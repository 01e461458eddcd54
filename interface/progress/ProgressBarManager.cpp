/*
 * Drives a slider and its percentage label from three game events and from direct calls as bricks
 * are counted. Start empties and hides the bar, the start event shows it, and UpdateProgressBar
 * recomputes the share from the global counters. Success sets levelCompleted, which shuts out
 * later updates while the full bar waits to be hidden.
 */
#include "interface/progress/ProgressBarManager.h"

#include <string>

#include "gameplay/core/Globals.h"
#include "gameplay/core/ZervEvents.h"
#include "interface/progress/ProgressPercent.h"
#include "platform/core/game_object.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

void ProgressBarManager::Start() {
  if (progressBar) progressBar->set_value(0.0f);
  SetBarActive(false);
  SetText("");
  ZervEvents::GameStart.Add(this, &ProgressBarManager::GameStart);
  ZervEvents::GameTimeOut.Add(this, &ProgressBarManager::OnTimeOut);
  ZervEvents::GameSuccess.Add(this, &ProgressBarManager::OnSuccess);
}

// Mirrors the three subscriptions in Start, so the events keep no handler of a disabled bar.
void ProgressBarManager::OnDisable() {
  ZervEvents::GameStart.Remove(this, &ProgressBarManager::GameStart);
  ZervEvents::GameTimeOut.Remove(this, &ProgressBarManager::OnTimeOut);
  ZervEvents::GameSuccess.Remove(this, &ProgressBarManager::OnSuccess);
}

void ProgressBarManager::GameStart() { SetBarActive(true); }

void ProgressBarManager::UpdateProgressBar() {
  if (levelCompleted) return;
  const float share = progress_percent::Share(Globals::activatedBrickCount, Globals::currentLevelBrickCount);
  if (progressBar) progressBar->set_value(share);
  SetText(progress_percent::Text(share));
}

// The win comes ten bricks early, so the bar jumps from its last share to full.
void ProgressBarManager::OnSuccess() {
  // Set before the bar is filled: bricks counted after the win would otherwise pull it back to
  // their real share.
  levelCompleted = true;
  if (progressBar) progressBar->set_value(1.0f);
  SetText("");
  Invoke(&ProgressBarManager::CloseProgressBar, 1.0f);
}

void ProgressBarManager::CloseProgressBar() {
  SetBarActive(false);
  SetText("");
}

// levelCompleted stays as it was, so a later brick update can still replace this zero.
void ProgressBarManager::OnTimeOut() {
  if (progressBar) progressBar->set_value(0.0f);
  SetText("%0");
}

void ProgressBarManager::SetText(const std::string& text) {
  if (percentageTMP) percentageTMP->text = text;
}

void ProgressBarManager::SetBarActive(bool active) {
  if (progressBarGo) progressBarGo->SetActive(active);
}
