/*
 * Turns the stored stamina level and the settings table into numbers for the meter and the
 * warning, keeping the maximum at 1 or more because callers divide by it.
 */
#include "interface/stamina/StaminaTable.h"

#include <string>

#include "gameplay/core/SaveKeys.h"
#include "gameplay/hammer/HammerTables.h"
#include "gameplay/settings/VarovazuSettings.h"
#include "platform/core/log.h"
#include "platform/storage/prefs.h"

namespace stamina_table {

// The last entry is taken as the largest without a search, so the table has to rise: {3, 5, 8}
// gives 8.
int MaxStamina(const VarovazuSettings* s, const char* reader) {
  if (!s || s->staminas.empty()) {
    vz::LogError(std::string(reader) + ": VarovazuSettings has no \"staminas\" table; the meter counts one throw");
    return 1;
  }
  // A zero or negative maximum would divide the meter by nothing.
  const int last = s->staminas.back();
  if (last > 0) return last;
  vz::LogError(std::string(reader) + ": the last entry of \"staminas\" is " + std::to_string(last) + "; 1 is used");
  return 1;
}

int StaminaAt(const VarovazuSettings* s, int index, const char* reader) {
  // Silent here, since MaxStamina already logs missing settings.
  if (!s) return 1;
  return hammer_tables::At(s->staminas, index, "staminas", std::string(reader) + ": stored \"staminaIndex\"", 1);
}

int LastIndex(const VarovazuSettings* s) {
  return s && !s->staminas.empty() ? static_cast<int>(s->staminas.size()) - 1 : 0;
}

int StoredStaminaIndex() { return vz::PlayerPrefs::GetInt(save_keys::kStaminaIndex); }

}  // namespace stamina_table
