#pragma once

#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <cstdint>
#include <memory>

class KOZImageUrlsProtocol;

// A picture with its sized URLs and caption (`desc`). Built wherever an
// answer nests a photo; an empty member builds none. A photo without "urls"
// reads urls() none; without "descriptive_image" it reads false.
class KOZPhotoProtocol : public virtual UseDescription {
public:
    // "offer_id", integer (0): the offer the picture belongs to.
    virtual std::int64_t offerID() const;
    // "urls", a KOZImageUrls.
    virtual std::shared_ptr<KOZImageUrlsProtocol> urls() const;
    // "descriptive_image", flag (false).
    virtual bool descriptiveImage() const;
};

class KOZPhoto final : public KOZResponse, public virtual KOZPhotoProtocol, public virtual UseDescription {};
