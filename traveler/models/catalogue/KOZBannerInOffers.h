#pragma once

#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZBanner.h"

#include <cstdint>

// A banner placed among the offers of a list (offer lists, the hot-deal
// page, the tour-and-ticket home, lodging pages). It opens its "link_for_ios"
// as a plain banner does.
class KOZBannerInOffersProtocol : public virtual KOZBannerProtocol {
public:
    // "first_occurrence", integer (0): its first place among the offers.
    virtual std::int64_t firstOccurrence() const;
    // "repeated", flag (false): repeated after its first occurrence.
    virtual bool repeated() const;
};

class KOZBannerInOffers final : public KOZResponse,
                                public virtual KOZBannerInOffersProtocol,
                                public virtual KOZDeeplinkable,
                                public virtual KOZBannerProtocol,
                                public virtual UseID,
                                public virtual UseTitle,
                                public virtual UsePhotos,
                                public virtual KOZMainV2SelectableItem {};
