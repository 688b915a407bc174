#pragma once

#include "platform/sdk/FIRAnalytics.h"

#include <string>
#include <vector>

// The second-generation screen views sent so far ("koz_screen_view"), by
// screen name, in order; "?" for one without a name. Reset with
// FIRAnalytics::resetForTesting().
inline std::vector<std::string> sentScreenViews() {
    std::vector<std::string> views;
    for (const auto& event : FIRAnalytics::loggedEvents()) {
        if (event.name != "koz_screen_view") continue;
        const auto* name = event.parameters.at("screen_name").text();
        views.push_back(name ? *name : "?");
    }
    return views;
}
