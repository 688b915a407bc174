#pragma once

#include "traveler/models/core/KOZDeeplinkable.h"

#include <string_view>

// The route of the sign-in screen, "koz://signin".
class KOZNavigatorSignin : public KOZDeeplinkable {
public:
    static constexpr std::string_view deeplinkPattern = "koz://signin";
    std::string deeplink() const override { return std::string(deeplinkPattern); }
};
