#pragma once
// Reads of the stamina table for the meter and the warning: throws allowed at a level
// and the table's largest entry, which is the meter's full length.
class VarovazuSettings;

namespace stamina_table {

// The last entry of `staminas`; 1, logged, when there is no table to read.
int MaxStamina(const VarovazuSettings* s, const char* reader);
// The entry at `index`, clamped to the table and logged when outside it.
int StaminaAt(const VarovazuSettings* s, int index, const char* reader);
// The last index of `staminas` (0 for an empty table).
int LastIndex(const VarovazuSettings* s);
// The stamina level the upgrade buttons stored.
int StoredStaminaIndex();

}  // namespace stamina_table
