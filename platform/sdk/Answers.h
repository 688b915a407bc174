#pragma once

#include "platform/foundation/values/Variant.h"

#include <optional>
#include <string>
#include <vector>

// The answers service stand-in: its type-level log calls, each recorded in
// order as the method's name, its arguments by name (an absent optional
// argument is left out) and the custom attributes (none or a map). Nothing
// leaves the process. Main thread only.
class Answers {
public:
    using Attributes = std::optional<Variant::Map>;
    struct Call {
        std::string method;
        Variant::Map arguments;
        Attributes attributes;
    };

    static void logSignUp(const std::string& method, bool success, Attributes attributes = std::nullopt);
    static void logLogin(const std::string& method, bool success, Attributes attributes = std::nullopt);
    static void logAddToCart(double price, const std::string& currency, const std::string& itemName,
                             const std::string& itemType, const std::string& itemId,
                             Attributes attributes = std::nullopt);
    static void logPurchase(double price, const std::string& currency, bool success, const std::string& itemName,
                            const std::string& itemType, const std::string& itemId,
                            Attributes attributes = std::nullopt);
    static void logShare(const std::string& method, const std::string& contentName, const std::string& contentType,
                         const std::string& contentId, Attributes attributes = std::nullopt);
    static void logSearch(const std::optional<std::string>& query, Attributes attributes = std::nullopt);
    static void logContentView(const std::string& contentName, const std::optional<std::string>& contentType,
                               const std::optional<std::string>& contentId, Attributes attributes = std::nullopt);
    static void logRating(std::int64_t rating, const std::string& contentName, const std::string& contentType,
                          const std::optional<std::string>& contentId, Attributes attributes = std::nullopt);
    static void logInvite(const std::string& method, Attributes attributes = std::nullopt);
    static void logCustomEvent(const std::string& name, Attributes attributes = std::nullopt);

    static const std::vector<Call>& loggedCalls();
    static void resetForTesting();
};
