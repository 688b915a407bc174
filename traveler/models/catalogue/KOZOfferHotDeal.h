#pragma once

#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZImageUrlsProtocol;

// One size of a descriptive image. The detail screen sizes an image row by
// the first dimension's height over its width.
class KOZDimensionProtocol : public virtual KOZResponseProtocol {
public:
    // "name", text (empty).
    virtual std::string name() const;
    // "width", integer (0).
    virtual std::int64_t width() const;
    // "height", integer (0).
    virtual std::int64_t height() const;
};

class KOZDimension final : public KOZResponse, public virtual KOZDimensionProtocol {};

// A picture that describes the product, with its sizes and URLs.
class KOZDescriptiveImageProtocol : public virtual UseDescription {
public:
    // "offer_id", integer (0).
    virtual std::int64_t offerID() const;
    // "position", integer (0).
    virtual std::int64_t position() const;
    // "dimensions", list of KOZDimension.
    virtual std::vector<std::shared_ptr<KOZDimensionProtocol>> dimensions() const;
    // "urls", a KOZImageUrls.
    virtual std::shared_ptr<KOZImageUrlsProtocol> urls() const;
};

class KOZDescriptiveImage final : public KOZResponse,
                                  public virtual KOZDescriptiveImageProtocol,
                                  public virtual UseDescription {};

// The period in which an offer is on sale; the bounds as the server writes them.
class KOZOnsalePeriodProtocol : public virtual KOZResponseProtocol {
public:
    // "min", text or none.
    virtual std::optional<std::string> min() const;
    // "max", text or none.
    virtual std::optional<std::string> max() const;
};

class KOZOnsalePeriod final : public KOZResponse, public virtual KOZOnsalePeriodProtocol {};

// What a full-depth offer carries besides its detail fields, read from the
// offer object itself. KOZOffer is its only adopter.
class KOZOfferHotDealProtocol : public virtual KOZResponseProtocol {
public:
    // "descriptive_images", list of KOZDescriptiveImage, in answer order.
    virtual std::vector<std::shared_ptr<KOZDescriptiveImageProtocol>> descriptiveImages() const;
    // "type_message", text or none.
    virtual std::optional<std::string> typeMessage() const;
    // "onsale_period", a KOZOnsalePeriod.
    virtual std::shared_ptr<KOZOnsalePeriodProtocol> onsalePeriod() const;
    // "happycall", flag (false).
    virtual bool happycall() const;
};
