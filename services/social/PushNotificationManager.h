#pragma once
// Push notifications are not sent on the desktop; the component keeps its place in the scene.
#include "platform/core/component.h"

namespace Obrix::PushNotification {

class PushNotificationManager : public vz::Component {};

}  // namespace Obrix::PushNotification
