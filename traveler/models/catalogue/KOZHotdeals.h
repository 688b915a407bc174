#pragma once

#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZBannerInOffersProtocol;

// One area the hot-deal list can be narrowed to: a name and a code.
class KOZHotdealArea final : public KOZResponse, public virtual KOZNameCodeProtocol {
public:
    // {"name": name, "code": code}; never nullptr.
    static std::shared_ptr<KOZHotdealArea> make(const std::string& name, const std::string& code);
};

// One page of GET /offers/hot-deal: the offers on sale (their hot-deal
// fields read at the detail tier), the areas, banners and filter categories.
// Building one replaces the wished offer ids only when "wished_offer_ids" is
// an array (an empty array empties them); without it, or with a value of
// another kind, the wished ids stay as they were.
class KOZHotdealsProtocol : public virtual UseOffers, public virtual UsePaging {
public:
    // "parent_area", a KOZHotdealArea.
    virtual std::shared_ptr<KOZNameCodeProtocol> parentArea() const;
    // "child_areas", list of KOZHotdealArea, or none.
    virtual std::optional<std::vector<std::shared_ptr<KOZNameCodeProtocol>>> childAreas() const;
    // "root_areas", list of KOZHotdealArea, or none.
    virtual std::optional<std::vector<std::shared_ptr<KOZNameCodeProtocol>>> rootAreas() const;
    // "banners", list of KOZBannerInOffers, or none.
    virtual std::optional<std::vector<std::shared_ptr<KOZBannerInOffersProtocol>>> banners() const;
    // "categories", list of KOZClassification, or none.
    virtual std::optional<std::vector<std::shared_ptr<KOZClassificationProtocol>>> categories() const;
};

class KOZHotdeals final : public KOZResponse,
                          public virtual KOZHotdealsProtocol,
                          public virtual UseOffers,
                          public virtual UsePaging {
public:
    bool init(const JSON& value) override;
};
