#pragma once
// An analytics event held in a data asset: `eventType` (asset data) names it, and Raise
// publishes the payload as JSON text (JsonText.h) to the native event stream. Each kind
// of event is a small subclass, loaded as an asset, whose field table is the base's:
//
//   class LevelStartedEvent : public Obrix::Analytics::Event<LevelEventData> {
//    public:
//     static const vz::FieldTable<LevelStartedEvent>& Fields() {
//       static const auto table = FieldsOf<LevelStartedEvent>();
//       return table;
//     }
//   };
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/data_asset.h"
#include "platform/core/field_table.h"
#include "services/analytics/AndroidEventStreamProxy.h"
#include "services/analytics/INativeEventStreamProxy.h"
#include "services/analytics/JsonText.h"

namespace Obrix::Analytics {

template <class T>
class Event : public vz::DataAsset {
 public:
  std::string eventType;
  // Made with the asset; a test may put a recorder in its place.
  std::shared_ptr<INativeEventStreamProxy> eventStreamProxy = std::make_shared<AndroidEventStreamProxy>();

  // The name is `eventType`, or `eventType` "." suffix. With `isJsonString` the payload
  // is passed on unchanged and unchecked (a payload that is not text goes as absent).
  void Raise(const T& eventData, bool isJsonString = false, std::string_view eventTypeSuffix = "") const {
    std::string eventName = eventType;
    if (!eventTypeSuffix.empty()) eventName.append(".").append(eventTypeSuffix);
    if (!isJsonString) {
      eventStreamProxy->Publish(eventName, ToJsonText(eventData));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      eventStreamProxy->Publish(eventName, std::string_view(eventData));
    } else {
      eventStreamProxy->Publish(eventName, std::nullopt);
    }
  }

  static const vz::FieldTable<Event>& Fields() {
    static const auto table = vz::FieldTable<Event>().Add("eventType", &Event::eventType);
    return table;
  }

 protected:
  template <class Self>
  static vz::FieldTable<Self> FieldsOf() {
    return vz::FieldTable<Self>().Inherit(Fields());
  }
};

}  // namespace Obrix::Analytics
