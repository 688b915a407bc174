#pragma once

#include "platform/foundation/url/URL.h"

#include <optional>
#include <string>

// A hashtag attached to a Facebook post, as the user would type it ("#코주나").
struct FBSDKHashtag {
    std::string stringRepresentation;

    friend bool operator==(const FBSDKHashtag&, const FBSDKHashtag&) = default;
};

// A link to share on Facebook: the page address (absent when the caller's text
// was not an address) and an optional hashtag. A plain value.
struct FBSDKShareLinkContent {
    std::optional<URL> contentURL;
    std::optional<FBSDKHashtag> hashtag;

    friend bool operator==(const FBSDKShareLinkContent&, const FBSDKShareLinkContent&) = default;
};
