/*
 * Activates the social service at once when it is ready, or from its initialisation callback when
 * it is not, and starts product analytics in either case.
 */
#include "services/social/Sceeneloadscript.h"

#include "platform/core/log.h"
#include "platform/services/product_analytics.h"
#include "platform/services/social_service.h"

using vz::services::SocialService;

void Sceeneloadscript::Start() {
  if (SocialService::IsInitialized()) {
    SocialService::ActivateApp();
  } else {
    SocialService::Init(&Sceeneloadscript::AfterInit);
  }
  vz::services::ProductAnalytics::Initialize();
}

void Sceeneloadscript::OnInitComplete() { AfterInit(); }

void Sceeneloadscript::AfterInit() {
  // Checked again: the callback alone does not prove that initialisation succeeded.
  if (SocialService::IsInitialized()) {
    SocialService::ActivateApp();
    SocialService::LogAppEvent("fb_mobile_activate_app");
  } else {
    vz::Log("OnInitComplete Failed");
  }
}
