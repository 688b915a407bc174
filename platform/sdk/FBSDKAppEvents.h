#pragma once

#include "platform/foundation/values/Variant.h"

#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view FBSDKAppEventNameAddedToCart = "fb_mobile_add_to_cart";
inline constexpr std::string_view FBSDKAppEventNamePurchased = "fb_mobile_purchase";
inline constexpr std::string_view FBSDKAppEventParameterNameCurrency = "fb_currency";
inline constexpr std::string_view FBSDKAppEventParameterNameContentType = "fb_content_type";
inline constexpr std::string_view FBSDKAppEventParameterNameContentID = "fb_content_id";

// The Facebook app-events stand-in: every logged event is recorded in order;
// nothing leaves the process. Main thread only.
class FBSDKAppEvents {
public:
    struct Logged {
        std::string name;
        double valueToSum = 0;
        Variant::Map parameters;
    };

    static void logEvent(const std::string& name, double valueToSum, const Variant::Map& parameters);
    // A purchase: recorded as the event "fb_mobile_purchase" with the amount
    // as its value to sum and the currency (an ISO 4217 code) under
    // "fb_currency", which replaces one the parameters may carry.
    static void logPurchase(double purchaseAmount, const std::string& currency, const Variant::Map& parameters);

    // The application became active.
    static void activateApp();
    static int activationsForTesting();
    static const std::vector<Logged>& loggedForTesting();
    static void resetForTesting();
};
