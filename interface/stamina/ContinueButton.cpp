#include "interface/stamina/ContinueButton.h"

#include "gameplay/core/SaveKeys.h"
#include "platform/storage/prefs.h"
#include "platform/ui/button.h"

// Nothing here unlocks it again: the scene reload brings a fresh button.
void ContinueButton::OnEnable() {
  if (continueButton && vz::PlayerPrefs::GetInt(save_keys::kContinueAdWatched) == 1) {
    continueButton->set_interactable(false);
  }
}
