/*
 * Reads the search URL templates and suggested keywords from the answer on each call. Both
 * template sets are built as the same class from different keys, and choosing between them is left
 * to the caller.
 */
#include "traveler/models/search/KOZSearchForPath.h"

std::optional<std::string> KOZPathTemplateProtocol::all() const { return json()["all"].optString(); }
std::optional<std::string> KOZPathTemplateProtocol::offers() const { return json()["offers"].optString(); }
std::optional<std::string> KOZPathTemplateProtocol::reviews() const { return json()["reviews"].optString(); }
std::optional<std::string> KOZPathTemplateProtocol::photoReviews() const {
    return json()["photo_reviews"].optString();
}

std::shared_ptr<KOZPathTemplateProtocol> KOZSearchForPathProtocol::paths() const {
    return makeModel<KOZPathTemplate>(json()["paths_template"]);
}
std::shared_ptr<KOZPathTemplateProtocol> KOZSearchForPathProtocol::fallbackPath() const {
    return makeModel<KOZPathTemplate>(json()["fallback_paths_template"]);
}
// Keeps the server's order, with repeats and empty texts included, so the result is as long as the
// array.
std::vector<std::string> KOZSearchForPathProtocol::recommendedKeywords() const {
    std::vector<std::string> keywords;
    for (const JSON& element : json()["recommended_keyword"].arrayValue()) {
        keywords.push_back(element.stringValue());
    }
    return keywords;
}
