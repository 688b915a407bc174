#pragma once

#include "traveler/models/core/KOZResponse.h"

#include <optional>
#include <string>

// The friend-invitation event, the answer of the invitation endpoints. Its
// fields (banner and message images, event page, button title) come with the
// invitation screen; the invitation report only needs the answer to exist.
class KOZInviteEventProtocol : public virtual KOZResponseProtocol {
public:
    // "event_url", text or none: the event page the banner opens.
    virtual std::optional<std::string> eventUrl() const;
    // "main_banner_image", text or none: the banner at the top of the screen.
    virtual std::optional<std::string> mainBannerImage() const;
    // "message_image", text or none: the image of the shared message.
    virtual std::optional<std::string> messageImage() const;
    // "event_button_title", text or none: the shared message's button.
    virtual std::optional<std::string> eventButtonTitle() const;
};

class KOZInviteEvent final : public KOZResponse, public virtual KOZInviteEventProtocol {};
