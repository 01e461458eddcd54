#pragma once
// Published for each settings group after its first load of the run, with the group's
// JSON as payload and the group's asset name as the event type suffix.
#include <string>

#include "services/analytics/Event.h"

namespace Obrix::GameOps {

class VariableGroupLoadedEvent : public Analytics::Event<std::string> {
 public:
  static const vz::FieldTable<VariableGroupLoadedEvent>& Fields() {
    static const auto table = FieldsOf<VariableGroupLoadedEvent>();
    return table;
  }
};

}  // namespace Obrix::GameOps
