#pragma once

#include "traveler/models/core/KOZDeeplinkable.h"

#include <optional>
#include <string>
#include <string_view>

// A page of the in-app web view: a given address with an optional title
// (customUrl) or the built-in deep-link test page.
struct WebLinkPage {
    enum class Case { customUrl, testForDeeplink };
    Case kind = Case::customUrl;
    std::string urlString;
    std::optional<std::string> title;

    static WebLinkPage customUrl(std::string url, std::optional<std::string> title = std::nullopt) {
        return {Case::customUrl, std::move(url), std::move(title)};
    }
    static WebLinkPage testForDeeplink() { return {Case::testForDeeplink, {}, std::nullopt}; }
};

// The link of the in-app web view, "koz://web", with the page's address and
// title as the query items "url" and "title" (encoded). The page itself also
// travels inside the route object, which the navigator hands on as the
// context.
class KOZWebLink : public KOZDeeplinkable {
public:
    static constexpr std::string_view deeplinkPattern = "koz://web";

    explicit KOZWebLink(WebLinkPage type) : type_(std::move(type)) {}

    const WebLinkPage& type() const { return type_; }
    std::string deeplink() const override;

private:
    WebLinkPage type_;
};
