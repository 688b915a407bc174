#pragma once

#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZBannerInOffersProtocol;
class KOZImageUrlsProtocol;
class KOZMainV2CityProtocol;
class KOZOfferProtocol;

// One titled group of offers of the tour-and-ticket home.
class KOZOffersGroupProtocol : public virtual KOZResponseProtocol {
public:
    // "title", text (empty).
    virtual std::string title() const;
    // "offers", list of KOZOffer at the detail depth.
    virtual std::vector<std::shared_ptr<KOZOfferProtocol>> offers() const;
};

class KOZOffersGroup final : public KOZResponse, public virtual KOZOffersGroupProtocol {};

// The cover image of the tour-and-ticket home.
class KOZMainCoverProtocol : public virtual KOZResponseProtocol {
public:
    // "placeholder", text or none.
    virtual std::optional<std::string> placeholder() const;
    // "urls", a KOZImageUrls.
    virtual std::shared_ptr<KOZImageUrlsProtocol> urls() const;
};

class KOZMainCover final : public KOZResponse, public virtual KOZMainCoverProtocol {};

// The tour-and-ticket home (GET /experiences): cover, popular cities, event
// banners, themes and titled offer groups, with cities and themes.
class KOZExperienceProtocol : public virtual UseCities, public virtual UseThemes {
public:
    // "popular_cities", list of KOZMainV2City.
    virtual std::vector<std::shared_ptr<KOZMainV2CityProtocol>> popularCities() const;
    // "event_banners", list of KOZBannerInOffers, or none when no array.
    virtual std::optional<std::vector<std::shared_ptr<KOZBannerInOffersProtocol>>> eventsBanners() const;
    // "experiences", list of KOZOffersGroup, or none when no array.
    virtual std::optional<std::vector<std::shared_ptr<KOZOffersGroupProtocol>>> experiences() const;
    // "experience_featured_themes" and "main_themes", lists of KOZTheme.
    virtual std::vector<std::shared_ptr<KOZThemeProtocol>> experienceFeaturedThemes() const;
    virtual std::vector<std::shared_ptr<KOZThemeProtocol>> mainThemes() const;
    // "main_cover", a KOZMainCover.
    virtual std::shared_ptr<KOZMainCoverProtocol> mainCover() const;
    // "offers_total_count", text (empty).
    virtual std::string offersTotalCount() const;
};

// Building replaces the wished offer ids with "wished_offer_ids" only when
// the answer carries that key as an array (null elements read 0); otherwise
// they are left as they are. An empty value, or none, builds nothing.
class KOZExperience final : public KOZResponse,
                            public virtual KOZExperienceProtocol,
                            public virtual UseCities,
                            public virtual UseThemes {
public:
    bool init(const JSON& value) override;
};
