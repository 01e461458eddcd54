#pragma once
// At each scene start: tells the social service the application is active (initialising
// it first when needed) and starts the product analytics.
#include "platform/core/component.h"

class Sceeneloadscript : public vz::Component {
 public:
  void Start() override;
  void OnInitComplete();
};
