#pragma once
// The user-attributed event: the attribution JSON text, published as it is.
#include <string>

#include "services/analytics/Event.h"

namespace Obrix::Analytics {

class UserAttributedEvent : public Event<std::string> {
 public:
  static const vz::FieldTable<UserAttributedEvent>& Fields() {
    static const auto table = FieldsOf<UserAttributedEvent>();
    return table;
  }
};

}  // namespace Obrix::Analytics
