/*
 * Sorts an address first by scheme, then host, then path, and cuts the follow-up address out of
 * the query for the two kinds that carry one. A combination that matches none of these steps comes
 * back as other, without an address.
 */
#include "traveler/features/booking/KOZWebReturnLink.h"

#include "platform/foundation/url/URL.h"
#include "traveler/config/vocabulary/Constants.h"

namespace {

std::optional<std::string> textAfterLast(const std::optional<std::string>& query, const std::string& mark) {
    if (!query) return std::nullopt;
    const auto at = query->rfind(mark);
    if (at == std::string::npos) return *query;
    return query->substr(at + mark.size());
}

}  // namespace

KOZWebReturnLink KOZWebReturnLink::classify(const URL& url) {
    using enum Kind;
    if (url.scheme() != std::optional<std::string>(std::string(KOZUNA_SCHEME))) return {other, std::nullopt};
    const std::string host = url.host().value_or("");
    const std::string path = url.percentEncodedPath();
    if (host == "reservation") {
        if (path == "/complete") return {complete, std::nullopt};
        if (path == "/cancel") return {cancel, std::nullopt};
        if (path == "/insurance") return {insurance, textAfterLast(url.query(), "url=")};
        if (path == "/promotion") return {promotion, textAfterLast(url.query(), "=")};
        return {other, std::nullopt};
    }
    if (host == "signup") return {signup, std::nullopt};
    if (host == "signin") return {signin, std::nullopt};
    if (host == "verification") return {verification, std::nullopt};
    return {other, std::nullopt};
}
