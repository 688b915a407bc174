#pragma once

#include "platform/foundation/Variant.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The in-house event collector stand-in. Events are recorded in order where a
// test reads them; nothing leaves the process. Main thread only.
//
// The constant families below are the collector's vocabulary: every sender
// that names a constant uses these texts, so one table serves them all. A
// constant's text is its name in lower case, declared as
//   inline constexpr std::string_view START_APP = "start_app";
struct QxEvent {
    std::string name;
    std::optional<Variant::Map> properties;

    explicit QxEvent(std::string eventName) : name(std::move(eventName)) {}
    QxEvent(std::string eventName, Variant::Map props) : name(std::move(eventName)), properties(std::move(props)) {}
};

class Tallyra {
public:
    static void send(const QxEvent& event);
    static void setUserId(const std::optional<std::string>& userId);

    static const std::optional<std::string>& userIdForTesting();
    static const std::vector<QxEvent>& sentForTesting();
    static void resetForTesting();
};

// Event types.
namespace QxType {
}  // namespace QxType

// Property keys.
namespace QxProp {
inline constexpr std::string_view COUNTRY = "country";
}  // namespace QxProp

// Channel values.
namespace QxChannel {
}  // namespace QxChannel
