#pragma once

#include "traveler/models/core/KOZDeeplinkable.h"
#include "traveler/models/catalogue/KOZMainV2SelectableItem.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <string>

// A promotion that opens a link: home-feed events and banners, the
// accommodation and offer-detail banners. Its deep link is the server's
// "link_for_ios" exactly as sent (empty when missing, which opens nothing);
// no scheme is added and nothing is checked here.
class KOZBannerProtocol : public virtual KOZDeeplinkable,
                          public virtual KOZMainV2SelectableItem,
                          public virtual UseID,
                          public virtual UsePhotos,
                          public virtual UseTitle {
public:
    // "link_for_ios", text (empty).
    virtual std::string link() const;

    std::string deeplink() const override;
};

class KOZBanner final : public KOZResponse,
                        public virtual KOZDeeplinkable,
                        public virtual KOZBannerProtocol,
                        public virtual UseID,
                        public virtual UseTitle,
                        public virtual UsePhotos,
                        public virtual KOZMainV2SelectableItem {};
