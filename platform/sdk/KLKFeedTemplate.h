#pragma once

#include "platform/foundation/url/URL.h"

#include <optional>
#include <string>
#include <vector>

// Where a tap on a KakaoTalk message leads. Only the mobile web address is
// used by the application; absent leaves the link empty.
struct KLKLinkObject {
    std::optional<URL> mobileWebURL;

    friend bool operator==(const KLKLinkObject&, const KLKLinkObject&) = default;
};

// The card of a feed message: a title, an optional description and image,
// and the link the card opens.
struct KLKContentObject {
    std::string title;
    std::optional<std::string> desc;
    std::optional<URL> imageURL;
    KLKLinkObject link;

    friend bool operator==(const KLKContentObject&, const KLKContentObject&) = default;
};

// A button under the card: its title and the link it opens.
struct KLKButtonObject {
    std::string title;
    KLKLinkObject link;

    friend bool operator==(const KLKButtonObject&, const KLKButtonObject&) = default;
};

// A KakaoTalk feed message as KLKTalkLinkCenter sends it: one content card
// and its buttons, in order. A plain value; the builder of the real service
// is an aggregate here.
struct KLKFeedTemplate {
    KLKContentObject content;
    std::vector<KLKButtonObject> buttons;

    friend bool operator==(const KLKFeedTemplate&, const KLKFeedTemplate&) = default;
};
