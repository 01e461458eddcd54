/*
 * Lists the four settings under their names in one table, built on the first call and shared by
 * later ones; a member not added here is absent from it.
 */
#include "services/startup/Settings.h"

namespace Obrix {

const vz::FieldTable<Settings>& Settings::Fields() {
  static const auto table = vz::FieldTable<Settings>()
                                .Add("gameId", &Settings::gameId)
                                .Add("verboseLogging", &Settings::verboseLogging)
                                .Add("attributionToken", &Settings::attributionToken)
                                .Add("debugMode", &Settings::debugMode);
  return table;
}

}  // namespace Obrix
