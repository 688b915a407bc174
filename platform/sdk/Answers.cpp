#include "platform/sdk/Answers.h"

namespace {

// Never destroyed: a screen a static still holds at exit (the application's
// window) posts as it goes, after a static of this file would be gone.
std::vector<Answers::Call>& calls() {
    static auto* const recorded = new std::vector<Answers::Call>();
    return *recorded;
}

void record(std::string method, Variant::Map arguments, Answers::Attributes attributes) {
    calls().push_back({std::move(method), std::move(arguments), std::move(attributes)});
}

void putOptional(Variant::Map& arguments, const char* name, const std::optional<std::string>& value) {
    if (value) arguments[name] = Variant(*value);
}

}  // namespace

void Answers::logSignUp(const std::string& method, bool success, Attributes attributes) {
    record("logSignUp", {{"method", method}, {"success", success}}, std::move(attributes));
}

void Answers::logLogin(const std::string& method, bool success, Attributes attributes) {
    record("logLogin", {{"method", method}, {"success", success}}, std::move(attributes));
}

void Answers::logAddToCart(double price, const std::string& currency, const std::string& itemName,
                           const std::string& itemType, const std::string& itemId, Attributes attributes) {
    record("logAddToCart",
           {{"price", price}, {"currency", currency}, {"itemName", itemName}, {"itemType", itemType}, {"itemId", itemId}},
           std::move(attributes));
}

void Answers::logPurchase(double price, const std::string& currency, bool success, const std::string& itemName,
                          const std::string& itemType, const std::string& itemId, Attributes attributes) {
    record("logPurchase",
           {{"price", price},
            {"currency", currency},
            {"success", success},
            {"itemName", itemName},
            {"itemType", itemType},
            {"itemId", itemId}},
           std::move(attributes));
}

void Answers::logShare(const std::string& method, const std::string& contentName, const std::string& contentType,
                       const std::string& contentId, Attributes attributes) {
    record("logShare",
           {{"method", method}, {"contentName", contentName}, {"contentType", contentType}, {"contentId", contentId}},
           std::move(attributes));
}

void Answers::logSearch(const std::optional<std::string>& query, Attributes attributes) {
    Variant::Map arguments;
    putOptional(arguments, "query", query);
    record("logSearch", std::move(arguments), std::move(attributes));
}

void Answers::logContentView(const std::string& contentName, const std::optional<std::string>& contentType,
                             const std::optional<std::string>& contentId, Attributes attributes) {
    Variant::Map arguments{{"contentName", contentName}};
    putOptional(arguments, "contentType", contentType);
    putOptional(arguments, "contentId", contentId);
    record("logContentView", std::move(arguments), std::move(attributes));
}

void Answers::logRating(std::int64_t rating, const std::string& contentName, const std::string& contentType,
                        const std::optional<std::string>& contentId, Attributes attributes) {
    Variant::Map arguments{{"rating", rating}, {"contentName", contentName}, {"contentType", contentType}};
    putOptional(arguments, "contentId", contentId);
    record("logRating", std::move(arguments), std::move(attributes));
}

void Answers::logInvite(const std::string& method, Attributes attributes) {
    record("logInvite", {{"method", method}}, std::move(attributes));
}

void Answers::logCustomEvent(const std::string& name, Attributes attributes) {
    record("logCustomEvent", {{"name", name}}, std::move(attributes));
}

const std::vector<Answers::Call>& Answers::loggedCalls() { return calls(); }

void Answers::resetForTesting() { calls().clear(); }
