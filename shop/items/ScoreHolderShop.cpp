/*
 * Reads the stored "point" value on each enabling and writes it to the label behind a "$".
 */
#include "shop/items/ScoreHolderShop.h"

#include <string>

#include "platform/storage/prefs.h"
#include "platform/ui/text.h"

void ScoreHolderShop::OnEnable() {
  if (scoreTMP) scoreTMP->text = "$" + std::to_string(vz::PlayerPrefs::GetInt("point"));
}
