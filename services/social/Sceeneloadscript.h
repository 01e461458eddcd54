#pragma once
// At each scene start: tells the social service the application is active (initialising
// it first when needed) and starts the product analytics.
#include "platform/core/component.h"

class Sceeneloadscript : public vz::Component {
 public:
  void Start() override;
  void OnInitComplete();

 private:
  // The service may answer after this object is gone (a reload in between); the answer
  // needs nothing of the object, so the activation is never lost for the run.
  static void AfterInit();
};
