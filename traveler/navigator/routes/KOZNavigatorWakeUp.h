#pragma once

#include "traveler/models/core/KOZDeeplinkable.h"

#include <string_view>

// The route of the dormant-account wake-up screen, "koz://wakeup".
class KOZNavigatorWakeUp : public KOZDeeplinkable {
public:
    static constexpr std::string_view deeplinkPattern = "koz://wakeup";
    std::string deeplink() const override { return std::string(deeplinkPattern); }
};
