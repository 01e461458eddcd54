#include "services/social/Sceeneloadscript.h"

#include "platform/core/log.h"
#include "platform/services/product_analytics.h"
#include "platform/services/social_service.h"

using vz::services::SocialService;

void Sceeneloadscript::Start() {
  if (SocialService::IsInitialized()) {
    SocialService::ActivateApp();
  } else {
    // The service answers after this object may be gone (a reload): only a live one acts.
    vz::Ref<Sceeneloadscript> self(this);
    SocialService::Init([self] {
      if (self) self->OnInitComplete();
    });
  }
  vz::services::ProductAnalytics::Initialize();
}

void Sceeneloadscript::OnInitComplete() {
  if (SocialService::IsInitialized()) {
    SocialService::ActivateApp();
    SocialService::LogAppEvent("fb_mobile_activate_app");
  } else {
    vz::Log("OnInitComplete Failed");
  }
}
