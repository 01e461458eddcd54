/*
 * Reads the stored points only on enabling, so later changes show at the next one.
 */
#include "shop/items/ScoreHolderShop.h"

#include <string>

#include "gameplay/core/SaveKeys.h"
#include "platform/storage/prefs.h"
#include "platform/ui/text.h"

void ScoreHolderShop::OnEnable() {
  if (scoreTMP) scoreTMP->text = "$" + std::to_string(vz::PlayerPrefs::GetInt(save_keys::kPoint));
}
