#pragma once

#include "platform/foundation/values/Variant.h"

#include <optional>
#include <string>
#include <vector>

// The product-analytics service stand-in. Nothing leaves the process: every
// logged event and every user-id change is recorded in order, where a test
// reads it. Main thread only.
class FIRAnalytics {
public:
    struct LoggedEvent {
        std::string name;
        Variant::Map parameters;
    };

    static void logEvent(const std::string& name, const Variant::Map& parameters = {});
    static void setUserID(const std::optional<std::string>& userID);

    static const std::optional<std::string>& userIDForTesting();
    static const std::vector<LoggedEvent>& loggedEvents();
    static void resetForTesting();
};
