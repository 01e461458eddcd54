#pragma once
// The continue-by-advertisement button: locked once the level's continue was watched.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace vz {
class Button;
}

class ContinueButton : public vz::Component {
 public:
  vz::Ref<vz::Button> continueButton;

  void OnEnable() override;
};
