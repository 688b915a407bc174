#pragma once

#include "traveler/models/core/KOZDeeplinkable.h"
#include "traveler/navigator/routes/WebViewType.h"

#include <string>
#include <string_view>

// The link of the in-app web view for a page kind: "koz://web?url=" followed
// by the whole text of the kind's address (never with the client token), or
// "koz://web" alone when the kind has no address. The kind itself (title,
// offer, delegate) travels inside the route object, which the navigator
// hands on as the context, so any feature can open a page by its kind.
class KOZWebLink : public KOZDeeplinkable {
public:
    static constexpr std::string_view deeplinkPattern = "koz://web";

    explicit KOZWebLink(WebViewType type) : type_(std::move(type)) {}

    const WebViewType& type() const { return type_; }
    std::string deeplink() const override;

    // The link of any kind, as above.
    static std::string deeplink(const WebViewType& type);

private:
    WebViewType type_;
};
